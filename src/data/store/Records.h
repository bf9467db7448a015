#pragma once

#include "data/store/ControlParams.h"
#include "shell/services/ElemList.h"

#include <optional>

/// The records of the project read model. Identifiers are decimal texts; a name that is NULL is empty.
namespace lumo {

struct InterfaceRecord {
    QString ID;
    QString nom;
    QString int_type; ///< "KNX", "URL" or "openremote"; any other kind gets no connection.
    InterfaceParams param;
};

/// A building, a floor or a room.
struct NavigationNode {
    int niveau = 0; ///< The depth: 0 building, 1 floor, 2 room.
    int level = 0;  ///< The order among its siblings; in navigation version 1.0 a floor's slot on the selector.
    QString nom;
    QString ID;
    // These three exist in navigation version 2.0 only.
    std::optional<QString> short_code;
    QString ID_ground;    ///< A building's ground floor.
    bool niv_sup = false; ///< A floor at or above the ground.
    ElemList<NavigationNode> elem;
    ControlParams param;
    ControlParams param_int;
};

/// A category of a place.
struct ThemeRecord {
    QString nom;
    QString c_type;
    QString ID;
    int themeOrder = 0;
    ControlParams param; ///< `logo` is its picture, `type` its kind of page.

    // The marks of a floor-wide category, which is a copy of the floor's first category of that type.
    bool CatGen = false;
    int CatGen_ID = 0;
    QStringList ID_list;
    QStringList name_list;
};

/// A group of a page, a function tile of that group, or a panel page of that tile.
struct PageRecord {
    QString nom;
    QString ID;
    QString c_type;
    ControlParams param;
    ControlParams param_int; ///< In navigation version 2.0 the very same map as `param`.
    ElemList<PageRecord> elem;
};

/// A group of a command panel, or a control of that group.
struct CommandNode {
    QString ID;
    ControlParams param;
    ElemList<CommandNode> elem;
};

/// The command panel of one panel page.
struct CommandModel {
    ControlParams param;
    ElemList<CommandNode> elem;
};

} // namespace lumo
