#pragma once

#include "controls/displays/DisplayKinds.h"
#include "shell/services/Drawing.h"
#include "shell/services/mySymbol.h"

namespace lumo {

/// The drawing of a value display: the label above; pictogram, value and unit side by side and centred as one.
class DisplayFace {
public:
    /// Adds a part for each thing that `sample` names.
    DisplayFace(Node& display, const DisplayContent& sample);

    void show(const DisplayContent& content);

private:
    void arrange();

    Text* mcLabel = nullptr;
    Text* mcValeur = nullptr;
    Text* mcUnit = nullptr;
    mySymbol* mcSymbol = nullptr;
};

} // namespace lumo
