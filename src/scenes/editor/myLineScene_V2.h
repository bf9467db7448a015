#pragma once

#include "scenes/editor/ListedStep.h"
#include "scenes/model/DelayUnit.h"
#include "shell/services/Drawing.h"
#include "shell/services/State.h"

namespace lumo {

/// One step in the scene editor's list, with its origin at the top left.
class myLineScene_V2 : public Node {
public:
    static constexpr QRectF rect{0, 0, 934, 40};
    /// The number, the delay, the location, the function and the command.
    static constexpr QRectF columns[] = {
        {12, 0, 40, 40}, {58, 0, 90, 40}, {204, 0, 280, 40}, {496, 0, 280, 40}, {788, 0, 136, 40}};

    myLineScene_V2(int n, double largestDelay, const ListedStep& step, DelayUnit unit);

    /// An unselected row of a newly recorded step stands out from the others.
    void setColor(State state);
    const QString& delayText() const { return delayText_; }

    const int ID;
    bool select = false;

private:
    void addDelay(double share);
    void addCommand(const SceneElement& step);

    Shape& mcFond;
    QString delayText_;
    bool newFct;
};

} // namespace lumo
