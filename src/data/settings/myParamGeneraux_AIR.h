#pragma once

#include "data/settings/myParameter_AIR.h"
#include "data/settings/mySelectHomePage.h"

namespace lumo {

/// The settings side of the standalone app. Its x = 0 is the middle of the screen.
class myParamGeneraux_AIR : public Node {
public:
    myParamGeneraux_AIR();

    bool loadParameters() { return mcParameters.loadParameters(); }
    /// Shows either the home-page picker, or the panel with the logo.
    void showPicker(bool shown);

    Node& mcLogo;
    myParameter_AIR& mcParameters;
    mySelectHomePage& selectHomePage;

private:
    void placeInLandscape();
    void placeInPortrait();
};

} // namespace lumo
