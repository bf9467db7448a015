#pragma once

#include "navigation/myNavigationFct.h"

namespace lumo {

/// The row of a room: its name and, behind it, an icon for each of its categories.
class myElemNavigation : public Node {
public:
    myElemNavigation(const QString& name, const QString& roomID);

    /// Selecting the row also picks the icon that lies under the finger.
    void setColor(State state);
    /// Highlights the icon of `Globals.ID_Theme`.
    void setCategorie();

    const std::vector<myNavigationFct*>& icons() const { return icons_; }

    const QString nom;
    const QString ID;
    bool select = false;
    /// The category that was picked when the row was last selected.
    std::optional<QString> ID_cat;

private:
    Node& fct_list;
    std::vector<myNavigationFct*> icons_;
};

} // namespace lumo
