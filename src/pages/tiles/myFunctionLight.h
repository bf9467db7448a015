#pragma once

#include "pages/tiles/StatusBar.h"
#include "pages/tiles/myFunction.h"
#include "shell/services/mySymbol.h"

namespace lumo {

class myCmd;

/// The tile with a bar and a power key: lights, commands, automatisms, week timers and multimedia.
class myFunctionLight : public myFunction {
public:
    myFunctionLight();

    bool showsKey() const override { return mcSymbol.visible(); }

    /// On a "multimedia_VOSK" page the tile opens this panel when its source comes on. Set before `setParam`.
    myCmd* cmd_Function = nullptr;

private:
    /// What the bar stands for.
    enum class Bar { none, onOff, percent, colour, source };

    void setUp() override;
    void mergeStatus(const ValueEvent& event) override;
    void drawStatus() override;

    Bar barKind() const;
    double brightestChannel() const;
    void followSource();

    Shape& mcOmbre2;
    mySymbol& mcSymbol;
    StatusBar& mcStatus;
    Bar bar_ = Bar::none;
};

} // namespace lumo
