#pragma once

#include <QStringList>

namespace lumo {

/// Puts lines together again from bytes that may have been split anywhere.
class LineReader {
public:
    /// A longer line is dropped whole.
    static constexpr qsizetype longestLine = 16 * 1024;

    /// The lines that these bytes complete, without their line feeds and without the empty ones. A byte is a character.
    QStringList read(const QByteArray& bytes);

private:
    QByteArray rest_;
};

} // namespace lumo
