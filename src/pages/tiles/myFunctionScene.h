#pragma once

#include "pages/tiles/myFunction.h"
#include "shell/services/mySymbol.h"

namespace lumo {

class mySceneFunction;

/// The tile of a scene. Its key starts the scene and gives way to the running time while it plays.
class myFunctionScene : public myFunction {
public:
    myFunctionScene();
    ~myFunctionScene() override;

    /// Whether its key writes to an address, rather than having the app play the steps.
    bool hasOwnWrite() const;
    /// Loads the scene from the box and plays it. It plays to its end even when the tile goes.
    void execScene();
    /// Stops the play that this tile has started last, if it is still going on.
    void stopScene();

private:
    void setUp() override;

    /// In tenths of a second; none brings the key back.
    void showPlayTime(std::optional<int> step);
    void endPlay();
    /// Lets the play go on without this tile.
    void releasePlay();

    mySymbol& mcSymbolConfig;
    Text& playTime_;
    std::shared_ptr<mySceneFunction> play_;
};

} // namespace lumo
