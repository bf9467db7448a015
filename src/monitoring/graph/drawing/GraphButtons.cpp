/*
 * Lays out the range types above the graph and the toolbar under it, and passes each press on to
 * one of the public slots. The slots are reached through `this` when a button is pressed, so they
 * may be filled after construction, but the object must stay where it is. Every button goes
 * through `add`, which records it for deleteListener; the types and the modes are listed once more
 * for their selection.
 */
#include "monitoring/graph/drawing/GraphButtons.h"

#include "shell/services/Txt.h"

namespace lumo {
namespace {

constexpr ButtonShape leftQuarter = buttonShape("myBtnLineSmall_1_4_Left");
constexpr ButtonShape middleQuarter = buttonShape("myBtnLineSmall_1_4_Center");
constexpr ButtonShape rightQuarter = buttonShape("myBtnLineSmall_1_4_Right");
constexpr ButtonShape leftSixth = buttonShape("myBtnLineSmall_1_6_Left");
constexpr ButtonShape rightSixth = buttonShape("myBtnLineSmall_1_6_Right");

constexpr double stepDistance = 162;
constexpr double pairPitch = 42.65;
constexpr double toolbarY = GraphLayout::toolbarY;

Text& drawDateBox(Node& owner)
{
    // Fills the gap between the step buttons: their centres lie 162 to either side, and each takes
    // half its width from the gap.
    const QRectF box = centredRect(2 * stepDistance - leftQuarter.width, smallLine.height + Look::buttonOutline);
    owner.add<Zone>(box.adjusted(0, -2, 0, 2));
    Card(owner, box, {.sides = Rounded::none}).mcExt.setVisible(false);
    return addLabel(owner, "mcTxt", box.adjusted(5, 0, -5, 0), {.size = Look::smallText, .align = Align::centre});
}

template <class Choice>
void selectOne(const std::vector<myBtnCmd*>& buttons, Choice choice)
{
    // The choice's number is its place in the list, so buttons must be added in the order of the
    // enumerators.
    for (myBtnCmd* button : buttons)
        button->setColor(button == buttons[static_cast<size_t>(choice)] ? State::select : State::unselect);
}

} // namespace

GraphButtons::GraphButtons(Node& graph, const GraphLayout& layout)
    : graph_(graph), mcDate(graph.addPart("mcDate")), date_(drawDateBox(mcDate))
{
    // The middle part moves by half of what the screen gains: 345 becomes 445 on a screen 1224
    // wide.
    mcDate.setPosition(layout.centred(345), toolbarY);
    mcDate.onPress = [this] { onDate(); };
    add("mcDateDown", leftQuarter, "<<", {mcDate.x() - stepDistance, toolbarY}, [this] { onStep(-1); });
    add("mcDateUp", rightQuarter, ">>", {mcDate.x() + stepDistance, toolbarY}, [this] { onStep(1); });

    const double exportX = layout.fromRight(315.35);
    add("mcExport1", leftSixth, "CSV", {exportX, toolbarY}, [this] { onCsv(); });
    add("mcExport2", rightSixth, "PNG", {exportX + pairPitch, toolbarY}, [this] { onPng(); });
    addTypes();
    addModes(layout.fromRight(435.35));
}

myBtnCmd& GraphButtons::add(std::string name, const ButtonShape& shape, const QString& caption, QPointF centre,
                            CallbackSlot<> action)
{
    myBtnCmd& button = graph_.addPart<myBtnCmd>(std::move(name), shape, caption);
    button.setPosition(centre);
    button.f_onPress = [action](myBtnCmd&) { action(); };
    all_.push_back(&button);
    return button;
}

void GraphButtons::addTypes()
{
    constexpr ButtonShape shapes[] = {leftQuarter, middleQuarter, middleQuarter, rightQuarter};
    for (int i = 0; i < 4; ++i) {
        // Types count from 0, names and captions from 1: i = 2 makes mcType3 with type 2. Its
        // centre at 2.5 widths sets the buttons edge to edge, as long as the shapes are equally
        // wide.
        myBtnCmd& button =
            add("mcType" + std::to_string(i + 1), shapes[i], Txt.graph_t(i + 1),
                {(i + 0.5) * shapes[i].width, GraphLayout::headerY}, [this, i] { onType(static_cast<RangeType>(i)); });
        button.btnNotUnselect = true;
        types_.push_back(&button);
    }
}

void GraphButtons::addModes(double x)
{
    modes_ = {&add("mcAff1", leftSixth, {}, {x, toolbarY}, [this] { onMode(GraphMode::zoom); }),
              &add("mcAff2", rightSixth, {}, {x + pairPitch, toolbarY}, [this] { onMode(GraphMode::curseur); })};
    modes_[0]->setPictogram(Pictogram::Absence);
    modes_[1]->setPictogram(Pictogram::Cursor);
    for (myBtnCmd* button : modes_)
        button->btnNotUnselect = true;
    selectMode(GraphMode::zoom);
    // Until these are shown, pressBigGraph ignores the big graph, for modesShown asks the first of
    // them.
    showModes(false);
}

void GraphButtons::selectType(RangeType type)
{
    selectOne(types_, type);
}

void GraphButtons::selectMode(GraphMode mode)
{
    selectOne(modes_, mode);
}

void GraphButtons::showModes(bool shown)
{
    for (myBtnCmd* button : modes_)
        button->setVisible(shown);
}

void GraphButtons::deleteListener()
{
    for (myBtnCmd* button : all_)
        button->deleteListener();
}

} // namespace lumo
