/*
 * Converts between XML bytes and a tree of elements. Reading pulls tokens from a stream reader and
 * keeps a stack of the open elements, so that depth, element count and entities are checked before
 * the tree grows further. Writing walks the tree recursively and leaves out what XML cannot carry.
 * An element's text is one string, so its place among the children is not preserved.
 */
#include "platform/Xml.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace lumo {
namespace {

bool isXmlCharacter(char32_t code)
{
    if (code < 0x20)
        return code == '\t' || code == '\n' || code == '\r';
    return !QChar::isSurrogate(code) && code != 0xFFFE && code != 0xFFFF;
}

// Works on whole code points, so that a character made of two surrogates is judged as one and
// kept.
QString carriable(const QString& text)
{
    std::u32string codes = text.toStdU32String();
    std::erase_if(codes, std::not_fn(isXmlCharacter));
    return QString::fromStdU32String(codes);
}

void write(QXmlStreamWriter& writer, const XmlElement& element)
{
    // The element goes together with everything inside it.
    if (!isXmlName(element.name))
        return;
    writer.writeStartElement(element.name);
    QStringList written;
    for (const auto& [name, value] : element.attributes) {
        // XML forbids repeating an attribute, so the first one wins: a=1 followed by a=2 writes
        // only a=1.
        if (isXmlName(name) && !written.contains(name))
            writer.writeAttribute(name, carriable(value));
        written << name;
    }
    if (!element.text.isEmpty())
        writer.writeCharacters(carriable(element.text));
    for (const XmlElement& child : element.children)
        write(writer, child);
    writer.writeEndElement();
}

void readStartTag(const QXmlStreamReader& reader, XmlElement& element, const QString& likelyName)
{
    const QStringView qualified = reader.qualifiedName();
    // Without a colon the index is -1 and the whole name remains. Attribute names, below, keep
    // their prefix.
    const QStringView local = qualified.mid(qualified.lastIndexOf(u':') + 1);
    // Long runs of siblings share one copy of their name.
    element.name = local == likelyName ? likelyName : local.toString();
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.attributes.push_back({attribute.qualifiedName().toString(), attribute.value().toString()});
}

// Blanks count as indentation only beside children; an element without any keeps its blank text.
void dropIndentation(XmlElement& element)
{
    if (!element.children.empty() && QStringView(element.text).trimmed().isEmpty())
        element.text.clear();
}

bool readRoot(QXmlStreamReader& reader, XmlElement& root, const XmlDocument::Visitor& visit)
{
    // Pointers into growing vectors stay valid here because only the last child of each level is
    // open. When a new sibling makes a vector move its elements, those are closed already and no
    // longer on the stack.
    std::vector<XmlElement*> open;
    QString lastName;
    size_t elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // The element at depth 201 is refused, and so is the one after the two millionth.
            if (open.size() == XmlDocument::maxDepth || ++elements > XmlDocument::maxElements)
                return false;
            open.push_back(open.empty() ? &root : &open.back()->children.emplace_back());
            readStartTag(reader, *open.back(), lastName);
            lastName = open.back()->name;
            break;
        case QXmlStreamReader::EndElement:
            dropIndentation(*open.back());
            open.pop_back();
            // After the pop, a single open element means that a child of the root has just ended.
            // It is dropped after the visit, so only one such child is held at a time. Children
            // visited before a later error have been handed over even though the parse then fails.
            if (visit && open.size() == 1) {
                visit(root.children.back());
                root.children.pop_back();
            }
            break;
        case QXmlStreamReader::Characters:
            // Text can arrive in several pieces and is therefore appended. Outside the root there
            // is nothing to hold it.
            if (!open.empty())
                open.back()->text += reader.text();
            break;
        case QXmlStreamReader::DTD:
            if (!reader.entityDeclarations().isEmpty())
                return false;
            break;
        default:
            break;
        }
    }
    // The loop also ends on an error, for instance when the input stops inside an element.
    return !reader.hasError();
}

} // namespace

bool XmlElement::hasAttribute(QStringView key) const
{
    return std::ranges::find(attributes, key, &Attribute::name) != attributes.end();
}

// A missing attribute and an empty one look alike here; hasAttribute tells them apart.
QString XmlElement::attribute(QStringView key) const
{
    const auto found = std::ranges::find(attributes, key, &Attribute::name);
    return found == attributes.end() ? QString() : found->value;
}

void XmlElement::setAttribute(const QString& key, const QString& value)
{
    if (const auto found = std::ranges::find(attributes, key, &Attribute::name); found != attributes.end())
        found->value = value;
    else
        attributes.push_back({key, value});
}

// The pointer leads into the children and may become invalid when one is added.
const XmlElement* XmlElement::child(QStringView childName) const
{
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

XmlElement& XmlElement::add(XmlElement newChild)
{
    return children.emplace_back(std::move(newChild));
}

QByteArray XmlElement::serialise() const
{
    QString text;
    QXmlStreamWriter writer(&text);
    write(writer, *this);
    // A reader would turn a bare carriage return into a line feed.
    return text.replace(u'\r', "&#13;").toUtf8();
}

bool isXmlName(QStringView text)
{
    // The letters of the Latin, Greek and Cyrillic alphabets that every edition of XML allows.
    static const QString letters = R"(A-Za-z_\x{C0}-\x{D6}\x{D8}-\x{F6}\x{F8}-\x{131}\x{134}-\x{13E}\x{141}-\x{148})"
                                   R"(\x{14A}-\x{17E}\x{391}-\x{3A1}\x{3A3}-\x{3CE}\x{410}-\x{44F})";
    static const QRegularExpression name(QString(R"(\A[%1][%1.0-9-]*\z)").arg(letters));
    // Names such as a-1 and _x pass; 1a, a:b and the empty text do not. The end anchor is strict,
    // so a trailing line feed fails too.
    return name.match(text.toString()).hasMatch();
}

XmlDocument XmlDocument::parse(const QByteArray& bytes, const Visitor& visit)
{
    // This also rules out empty input, on which front below must not be called.
    if (!bytes.contains('<'))
        return {NoMarkup};

    // Server scripts often print a blank line before the declaration.
    QByteArray markup = QChar::isSpace(uchar(bytes.front())) ? bytes.trimmed() : bytes;
    // From a device the reader decodes piece by piece, not the whole at once.
    QBuffer device(&markup);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&device);
    // Prefixes are then plain parts of the names, and one that was never declared is no error.
    reader.setNamespaceProcessing(false);
    XmlDocument document{Rooted};
    // A fresh document is returned, so that no half-read tree gets out.
    if (!readRoot(reader, document.root, visit))
        return {Malformed};
    return document;
}

} // namespace lumo
