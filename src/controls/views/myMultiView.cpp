#include "controls/views/myMultiView.h"

#include "connections/ParamLists.h"
#include "connections/myConnections.h"
#include "shell/services/Globals.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

/// Sharp on the densest screen, whatever the size of the file.
constexpr QSize largestPicture{1200, 1200};

} // namespace

myMultiView::myMultiView(const ViewGrid& grid) : grid_(grid), face_(*this, grid)
{
    codeCouleur.setColorMultiview(*this);
    loader_.onComplete = [this](const ImageLoader::Picture& picture) { face_.setPicture(picture.image); };
}

void myMultiView::setParam(const ControlParams& params, const QString&)
{
    param = params;
    for (size_t index = 0; index < face_.labelCount(); ++index)
        face_.setLabel(index, param.label(numberedKey("txtView", int(index) + 1)));
    if (const QString path = param.label("url_img"); !path.isEmpty())
        loader_.load(Globals.setURLBox(path), largestPicture);

    const int nbr_column = truncateToInt(param.number("nbr_column"));
    const int nbr_line = truncateToInt(param.number("nbr_line"));
    if (nbr_column < 1 || nbr_line < 1)
        return;
    grid_ = {grid_.area, nbr_column, nbr_line};
    face_.setGrid(grid_);
    onPress = [this] { press(); };
    myConnections.setListener(param.text("int_ID"), *this, param);
}

void myMultiView::deleteListener()
{
    onPress = {};
    loader_.cancel();
    myConnections.clearListener(*this);
}

void myMultiView::press()
{
    const double view = firstView() + double(grid_.cellAt(face_.pointer()));
    myConnections.sendValue(param.text("int_ID"), param, numberText(view));
}

void myMultiView::setStatus(const KNXEvent& event)
{
    myConnections.setStatusBasic(event.data, param, *this);
    setAff();
}

void myMultiView::setAff()
{
    const double cell = objStatus.value_1() - firstView();
    if (!isNumber(cell))
        return;
    const bool inside = cell >= 0 && cell < double(grid_.cellCount());
    face_.highlight(inside ? std::optional(truncateToInt64(cell)) : std::nullopt);
}

} // namespace lumo
