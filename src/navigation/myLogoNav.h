#pragma once

#include "platform/Shape.h"
#include "platform/Text.h"

namespace lumo {

/// The picture and the captions of the navigation button: where in the building the user is.
class PlaceLogo : public Node {
public:
    /// The second four are the first four of a site with several buildings, and name the building.
    enum class Picture {
        home = 1,
        upperFloor,
        groundFloor,
        lowerFloor,
        siteHome,
        siteUpperFloor,
        siteGroundFloor,
        siteLowerFloor,
    };

    PlaceLogo();

    void show(Picture picture);
    Picture picture() const { return picture_; }

    Text& mcTxt;  ///< The building.
    Text& mcTxt2; ///< The floor's short code.

private:
    Picture picture_ = Picture::home;
    Node& neighbour_;
    Node& house_;
    Node& stack_;
};

/// The navigation button of the top bar. Its origin is the centre of its picture.
class myLogoNav : public Node {
public:
    myLogoNav();

    Shape& mcFond; ///< Shown while the button is pressed.
    PlaceLogo& mcLogo;
};

} // namespace lumo
