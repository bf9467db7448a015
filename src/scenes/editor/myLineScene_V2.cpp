/*
 * Draws one step as a row: number, delay with a bar, place, function and command. Everything but
 * the colours is fixed in the constructor, so a changed step needs a new row. ID counts from 0 and
 * is what myCmdScene looks the step up by, while the number shown is one higher.
 */
#include "scenes/editor/myLineScene_V2.h"

#include "shell/services/Globals.h"
#include "shell/services/codeCouleur.h"
#include "shell/services/myCategorieLogo.h"

namespace lumo {
namespace {

// Indices into columns, so their order must match it.
enum Column { number, delay, location, function, command };

constexpr int longestName = 35;
constexpr double newStepOpacity = 0.3;
constexpr double symbolSize = 24;
constexpr TextStyle cellStyle{.size = 15};

QString delayInSeconds(double value, DelayUnit unit)
{
    // A delay that is not a number shows dashes; 1500 in milliseconds becomes 1.5 before it is
    // formatted.
    if (!isNumber(value))
        return "--- s";
    return (unit == DelayUnit::milliseconds ? Globals.setValeurAff(value / 1000, 1) : numberText(value)) + " s";
}

} // namespace

myLineScene_V2::myLineScene_V2(int n, double largestDelay, const ListedStep& step, DelayUnit unit)
    : ID(n), mcFond(addPart<Shape>("mcFond", roundedRect(rect.adjusted(0, 1.5, 0, -1.5), Look::fieldRadius))),
      delayText_(delayInSeconds(step.p_scene.delay, unit)), newFct(step.p_scene.newFct)
{
    addLabel(*this, "mcID", columns[number], cellStyle, QString::number(n + 1));
    // The bar compares with the largest delay, 5 of 20 giving 0.25. When the largest is 0 nothing
    // is divided and the bar is full.
    addDelay(largestDelay > 0 ? step.p_scene.delay / largestDelay : 1);

    auto& logo = addPart<myCategorieLogo>("mcSymbol", symbolSize);
    logo.setPosition(columns[location].left() - symbolSize, rect.center().y());
    logo.show(step.p_theme->param.number("logo"));

    addLabel(*this, "mcNav", columns[location], cellStyle, Globals.limit_txt(step.locationText(), longestName));
    addLabel(*this, "mcFct", columns[function], cellStyle, Globals.limit_txt(step.functionText(), longestName));
    addCommand(step.p_scene);
    setColor(State::unselect);
}

void myLineScene_V2::addDelay(double share)
{
    Node& mcDelay = *addLabel(*this, "mcDelay", columns[delay].adjusted(0, 0, 0, -6), cellStyle, delayText_).parent();
    const QRectF track(columns[delay].left(), 29, columns[delay].width(), 3);
    mcDelay.addPart<Shape>("mcLine", capsule(track)).setOpacity(0.15);
    auto& mcTime = mcDelay.addPart<Shape>("mcTime");
    // Also false for a share that is not a number, which leaves the bar without a path.
    if (share > 0)
        mcTime.setPath(capsule({track.topLeft(), QSizeF(track.width() * share, track.height())}));
}

void myLineScene_V2::addCommand(const SceneElement& step)
{
    if (step.label_type == SceneRecorder::LabelType::symbol) {
        auto& symbol = addPart<mySymbol>("mcCmdSymbol", symbolSize);
        symbol.setPosition(columns[command].left() + symbolSize / 2, rect.center().y());
        symbol.show(toNumber(step.label_param));
    } else {
        addLabel(*this, "mcCmdTxt", columns[command], cellStyle, step.label_param);
    }
}

void myLineScene_V2::setColor(State state)
{
    select = state == State::select;
    codeCouleur.setColorLineScene_V2(*this, state);
    // After the colouring, so that this opacity is the one that stays.
    if (newFct && !select)
        mcFond.setOpacity(newStepOpacity);
}

} // namespace lumo
