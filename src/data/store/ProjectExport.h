#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace lumo {

/// What the box answers when it is asked for its project.
struct ProjectExport {
    /// Nothing when the bytes are no XML document. Touches no shared state.
    static std::optional<ProjectExport> parse(const QByteArray& answer);

    std::optional<QString> access;
    /// The number of statements that the box announces, or else the number that it sent.
    double nbr_requete = 0;
    /// In the order of their replay: the drops, the creates, the inserts. Each is UTF-8 and ends with a zero byte.
    QByteArray statements;
};

} // namespace lumo
