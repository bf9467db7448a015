#pragma once

#include <QString>

namespace lumo {

class Node;

/// What the navigation asks the workspace to show.
enum class HandOver {
    init,        ///< The categories of the place, after a load; never flips.
    Categorie,   ///< The categories of a building.
    General_Cat, ///< The floor-wide categories of a floor.
    cat,         ///< The categories of a room.
    page,        ///< One category of a place, opened.
    General,     ///< One floor-wide category, opened.
};

/// What the layers below the root need of it (`Globals._stage`): the scene editor reshapes and steers the whole app
/// while it records.
class Shell {
public:
    virtual void moveToHomePage() = 0;
    virtual void setDetectSleepMode(bool flag) = 0;
    /// Shows on the logo button and on the categories whether a scene is being recorded.
    virtual void setModeScene() = 0;
    /// Starts the flip timer towards the navigation side, without a first step.
    virtual void startFlipToNavigation() = 0;
    /// The full-screen background of the main container.
    virtual Node& staticBackground() = 0;

    /// These three are the navigation panel's.
    virtual void setNav(const QString& ID) = 0;
    virtual void setCategorie() = 0;
    virtual void navID(HandOver typ, const QString& nom, bool open) = 0;

protected:
    virtual ~Shell() = default;
};

} // namespace lumo
