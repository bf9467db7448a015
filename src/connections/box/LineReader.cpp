#include "connections/box/LineReader.h"

namespace lumo {

QStringList LineReader::read(const QByteArray& bytes)
{
    QByteArrayList pieces = (rest_ + bytes).split('\n');
    // One byte more than a line may have is enough to know it for too long when its end comes.
    rest_ = pieces.takeLast().left(longestLine + 1);

    QStringList lines;
    for (const QByteArray& piece : std::as_const(pieces)) {
        if (!piece.isEmpty() && piece.size() <= longestLine)
            lines << QString::fromLatin1(piece);
    }
    return lines;
}

} // namespace lumo
