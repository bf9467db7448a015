#pragma once

#include "pages/tiles/myFunction.h"
#include "shell/services/mySymbol.h"

namespace lumo {

/// The wide tile of the information and settings pages: a value on a plate that a trigger turns green or red, and the
/// key that opens its graph.
class myFunctionInfo : public myFunction {
public:
    myFunctionInfo();

    bool showsKey() const override { return mcFondStatus2.visible(); }

private:
    enum class Reading { none, hvac, onOff, value, date, time };

    void setUp() override;
    void mergeStatus(const ValueEvent& event) override;
    void drawStatus() override;
    TileTraits traits() const override;

    void placePlate(double right);
    bool hasTrigger() const { return param_int.number("trigger") == 1; }
    bool invertedTrigger() const { return param_int.text("triggerType") == "Inv"; }
    void drawOnOff();
    void drawValue();
    void showAlarm(bool alarm);

    Shape& mcFondStatus;
    mySymbol& mcSymbol;
    Text& value_;
    Text& unit_;
    Shape& mcFondStatus2;
    mySymbol& mcLogoGraph;
    Reading reading_ = Reading::none;
};

} // namespace lumo
