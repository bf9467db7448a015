#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace lumo {

/// An element with all that it holds, as read from an answer or built for a request:
/// `XmlElement{"scene", {{"ID", "12"}}}.add({"name", {}, "Dinner"})`.
struct XmlElement {
    struct Attribute {
        QString name;
        QString value;
        bool operator==(const Attribute&) const = default;
    };

    QString name; ///< Without its namespace prefix.
    std::vector<Attribute> attributes;
    QString text; ///< Its own character data; the indentation between children does not count.
    std::vector<XmlElement> children;

    bool hasAttribute(QStringView key) const;
    /// Empty when there is no such attribute.
    QString attribute(QStringView key) const;
    void setAttribute(const QString& key, const QString& value);

    /// The first child of that name, or null.
    const XmlElement* child(QStringView childName) const;
    /// Answers the child in its new place, which is valid until the next one is added.
    XmlElement& add(XmlElement newChild);

    /// UTF-8 without declaration or indentation, and always well-formed: characters that XML cannot carry are left out,
    /// and so are elements and attributes whose name is no XML name.
    QByteArray serialise() const;

    bool operator==(const XmlElement&) const = default;
};

/// Whether a text can name an element or an attribute. A name with a colon cannot: it would need a namespace.
bool isXmlName(QStringView text);

struct XmlDocument {
    enum Kind {
        Rooted,
        NoMarkup,  ///< Empty, or plain text.
        Malformed, ///< Also a document that is too deep or too large, or declares entities.
    };
    using Visitor = std::function<void(const XmlElement&)>;
    static constexpr size_t maxDepth = 200;
    static constexpr size_t maxElements = 2'000'000;

    /// Touches no shared state, so a large answer can be parsed in a `BackgroundJob`.
    /// With a visitor, the root's children are handed to it one by one instead of being kept.
    static XmlDocument parse(const QByteArray& bytes, const Visitor& visit = {});

    Kind kind = NoMarkup;
    XmlElement root; ///< Nameless and empty unless the document is `Rooted`.
};

} // namespace lumo
