#pragma once

#include "pages/tiles/myFunction.h"
#include "shell/services/Pulse.h"
#include "shell/services/mySymbol.h"

namespace lumo {

/// The tile of a blind: a window that seven slats fill as it comes down, one slat seen from the side, and two arrows.
class myFunctionBlind : public myFunction {
public:
    myFunctionBlind();

    void setColor(State state) override;
    void deleteListener() override;
    bool showsKey() const override { return mcSymbol.visible(); }

private:
    void setUp() override;
    void mergeStatus(const ValueEvent& event) override;
    void drawStatus() override;
    TileTraits traits() const override { return {.slatBlind = hasSlats()}; }

    bool hasSlats() const { return param.text("Blind_Type") == "Slat"; }
    void drawPosition();
    void drawSlat();
    void showPulse(double opacity);

    Shape& mcOmbre2;
    mySymbol& mcSymbol;
    Shape& mcStatusFond;
    Node& mcStatus;
    Node& mcStatus2;
    Shape& slat_;
    Node& mcStatus3;
    /// The opacity that the painter has given the window.
    double pulseBase_ = 1;
    Pulse pulse_{[this](double opacity) { showPulse(opacity); }};
};

} // namespace lumo
