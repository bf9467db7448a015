#pragma once

#include "pages/tiles/myFunction.h"
#include "shell/services/mySymbol.h"

namespace lumo {

/// The tile of a room's thermostat: its set-point and its mode.
class myFunctionHeating : public myFunction {
public:
    myFunctionHeating();

private:
    void setUp() override;
    void mergeStatus(const ValueEvent& event) override;
    void drawStatus() override;

    Shape& mcFondStatus;
    mySymbol& mcSymbol;
    Node& mcValeur;
    Text& setpoint_;
    Text& unit_;
};

} // namespace lumo
