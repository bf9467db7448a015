#pragma once

#include "pages/tiles/myFunction.h"
#include "shell/services/mySymbol.h"

namespace lumo {

/// The tile of a scene. Its key starts the scene and gives way to the running time while it plays.
class myFunctionScene : public myFunction {
public:
    myFunctionScene();

    /// Whether its key writes to an address, rather than having the app play the steps.
    bool hasOwnWrite() const;
    /// Loads the scene from the box and plays it. It plays to its end even when the tile goes.
    void execScene();

private:
    void setUp() override;

    /// In tenths of a second; none brings the key back.
    void showPlayTime(std::optional<double> step);

    mySymbol& mcSymbolConfig;
    Text& playTime_;
};

} // namespace lumo
