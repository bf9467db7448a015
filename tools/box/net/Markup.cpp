/*
 * Turns XML into a tree of `Markup` and back, each way by recursion over the children, and decodes
 * percent escapes. `Markup::read` walks the document and hands the root's start to `readElement`.
 */
#include "box/net/Markup.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cctype>

namespace lumo::box {
namespace {

// Attributes have to follow the start tag directly. Text goes out before the children, so mixed
// content loses its original order.
void write(QXmlStreamWriter& out, const Markup& element)
{
    out.writeStartElement(element.name);
    for (const auto& [key, value] : element.attributes)
        out.writeAttribute(key, value);
    if (!element.text.isEmpty())
        out.writeCharacters(element.text);
    for (const Markup& child : element.children)
        write(out, child);
    out.writeEndElement();
}

// Begins on the element's start tag and stops on its end tag. Each nested call uses up its child's
// end tag, so the one that ends the loop is the element's own.
Markup readElement(QXmlStreamReader& in)
{
    Markup element{in.name().toString()};
    for (const QXmlStreamAttribute& attribute : in.attributes())
        element.attributes.emplace_back(attribute.name().toString(), attribute.value().toString());
    while (in.readNext() != QXmlStreamReader::EndElement && !in.hasError()) {
        if (in.isStartElement())
            element.children.push_back(readElement(in));
        else if (in.isCharacters())
            element.text += in.text();
    }
    // Indentation between children goes, but the blanks of a childless element stay.
    if (!element.children.empty() && element.text.trimmed().isEmpty())
        element.text.clear();
    return element;
}

} // namespace

QString Markup::attribute(QStringView key) const
{
    const auto found = std::ranges::find(attributes, key, [](const auto& each) { return QStringView(each.first); });
    return found == attributes.end() ? QString() : found->second;
}

const Markup* Markup::child(QStringView childName) const
{
    const auto found =
        std::ranges::find(children, childName, [](const Markup& each) { return QStringView(each.name); });
    return found == children.end() ? nullptr : &*found;
}

Markup& Markup::add(Markup newChild)
{
    return children.emplace_back(std::move(newChild));
}

QByteArray Markup::write() const
{
    QByteArray bytes;
    QXmlStreamWriter out(&bytes);
    // The qualifier is needed, since the member's name hides the function.
    box::write(out, *this);
    return bytes;
}

std::optional<Markup> Markup::read(const QByteArray& bytes)
{
    QXmlStreamReader in(bytes);
    std::optional<Markup> root;
    // Reads on past the root, so that garbage after it makes the whole document invalid.
    while (!in.atEnd() && !in.hasError()) {
        if (in.readNext() == QXmlStreamReader::StartElement && !root)
            root = readElement(in);
    }
    return in.hasError() ? std::nullopt : root;
}

QString unescaped(const QString& text)
{
    const auto code = [&](qsizetype from, qsizetype digits) {
        const QString hex = text.mid(from, digits);
        // `mid` can come up short at the end of the text, and `toInt` alone would accept a sign.
        const bool valid =
            hex.size() == digits && std::ranges::all_of(hex, [](QChar c) { return isxdigit(c.unicode()); });
        return valid ? std::optional(hex.toInt(nullptr, 16)) : std::nullopt;
    };
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'%') {
            result += text[i];
        } else if (const auto wide = text.mid(i + 1, 1) == u"u" ? code(i + 2, 4) : std::nullopt) {
            result += QChar(*wide);
            // The loop adds one more: 6 characters for "%u00E9", 3 for "%E9". What was decoded is
            // not read again, so "%2541" gives "%41".
            i += 5;
        } else if (const auto narrow = code(i + 1, 2)) {
            result += QChar(*narrow);
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace lumo::box
