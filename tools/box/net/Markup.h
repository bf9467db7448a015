#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace lumo::box {

/// An XML element as the box reads it from a panel or writes it to one. The box keeps its own, so that a fault of the
/// app's reading or writing shows instead of being shared.
struct Markup {
    QString name; ///< Without its namespace prefix.
    std::vector<std::pair<QString, QString>> attributes;
    QString text; ///< Its own character data, without the blanks between children.
    std::vector<Markup> children;

    /// Empty when there is none.
    QString attribute(QStringView key) const;
    /// The first child of that name, or null.
    const Markup* child(QStringView childName) const;
    /// Answers the child in its new place, which is valid until the next one is added.
    Markup& add(Markup newChild);

    QByteArray write() const;
    /// Nothing unless the bytes are a well-formed document.
    static std::optional<Markup> read(const QByteArray& bytes);
};

/// The inverse of the "%XX" and "%uXXXX" escapes that a panel puts on a name. A percent sign that begins none stays.
QString unescaped(const QString& text);

} // namespace lumo::box
