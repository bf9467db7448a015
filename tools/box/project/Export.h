#pragma once

#include "box/project/Project.h"

namespace lumo::box {

struct Ports {
    quint16 http = 0;
    quint16 line = 0;
};

/// A project as the SQL statements that make its database: one for each row, and no index.
struct Export {
    static Export of(const Project& project, Ports ports = {});

    /// In the order in which they have to run.
    QStringList statements() const { return drops + creates + inserts; }
    /// The document that the box sends; without `access` that element is left out.
    QByteArray xml(const QString& access = "OK") const;

    QStringList drops;
    QStringList creates;
    QStringList inserts;
};

} // namespace lumo::box
