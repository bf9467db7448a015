#pragma once

#include "data/store/ControlParams.h"

#include <map>
#include <vector>

namespace lumo {

struct XmlElement;

struct OpenRemoteButton {
    QString ID;
    double btnX = 0;
    double btnY = 0;
    bool center = false; ///< The point is the centre of a grid cell, not the button's top left corner.
    QString typ;         ///< The name of the shape that shows it; empty for a button without an image.
    /// `int_ID`, `ID`, `cmd_typ`, `hasControlCommand` ("true" or "false") and, where they apply, `dt_repeat`, `txt` or
    /// `symbol`, `nav_toScreen` and `nav_toGroup`.
    ControlParams param;
};

struct OpenRemoteScreen {
    QString nom;
    std::vector<OpenRemoteButton> buttons; ///< One for each identifier, in the order of the document.
};

struct OpenRemotePanel {
    /// From the controller's description of the panel; its buttons write through the interface `int_ID`.
    static OpenRemotePanel read(const XmlElement& root, const QString& int_ID);

    std::map<QString, QStringList> c_groups;       ///< The identifiers of its screens, by escaped group name.
    std::map<QString, OpenRemoteScreen> c_screens; ///< By identifier.
};

} // namespace lumo
