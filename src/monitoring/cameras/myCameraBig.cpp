/*
 * Lays out the full view of a camera: a title line with a close mark above the picture, and a
 * control panel beside it, or below it in portrait. The constructor places the parts; `setParam`
 * then decides from the record whether the panel shows and how far `mcZn2` reaches.
 */
#include "monitoring/cameras/myCameraBig.h"

#include "monitoring/cameras/myCameraCmd.h"
#include "shell/services/Globals.h"
#include "shell/services/codeCouleur.h"
#include "shell/services/mySymbol.h"

namespace lumo {
namespace {

constexpr QRectF picture(0, 58, 704, myCameraCmd::size.height());
constexpr double gap = 10;
constexpr double portraitMargin = 22;
constexpr double closeRadius = 20;
// (704 - 20, 58 / 2) = (684, 29), so the disc ends level with the picture's right edge.
constexpr QPointF closeCentre(picture.right() - closeRadius, picture.top() / 2);

} // namespace

// The name is 704 - 40 - 10 = 654 wide; from x = 2 it ends at 656, before the disc that begins at
// 664.
myCameraBig::myCameraBig()
    : CameraView({.size = {picture.right(), picture.bottom()},
                  .card = picture,
                  .window = picture,
                  .name = {2, 0, picture.width() - 2 * closeRadius - gap, picture.top()},
                  .nameSize = Look::titleText,
                  .markSize = 128}),
      mcZn2(addPart<Zone>("mcZn2")), mcCmd(addPart<myCameraCmd>("mcCmd"))
{
    drawCloseMark();
    // The base constructor ran before this part existed, so its touch setting is made here.
    mcZn2.setTouchable(false);
    mcZn.onPress = [this] { f_Close(); };
    if (Globals.displayPortrait)
        mcCmd.setPosition(picture.center().x() - myCameraCmd::size.width() / 2, picture.bottom() + gap);
    else
        mcCmd.setPosition(picture.right() + gap, picture.top());
}

void myCameraBig::drawCloseMark()
{
    const QPainterPath disc = circle({}, closeRadius);
    Node& background = addPart<Shape>("mcFondBtnClose", disc);
    Node& cross = add();
    cross.add<Shape>(disc, Stroke{Look::hairline}, codeCouleur.gris_5);
    cross.add<mySymbol>(Pictogram::Cross, 24).setTint(codeCouleur.c_base);
    for (Node* part : {&background, &cross}) {
        part->setPosition(closeCentre);
        part->setTouchable(false);
    }
}

void myCameraBig::setParam(const PageRecord& record)
{
    // Comes first because it fills `param`, which the next line reads.
    CameraView::setParam(record);
    mcCmd.setVisible(param.text("viewCmd") == "1");
    if (mcCmd.visible())
        mcCmd.initCmd(param_cmd);

    // In landscape the zone grows to the right, over the gap and the panel, only while the panel
    // shows.
    if (Globals.displayPortrait)
        mcZn2.setRect(touchArea().adjusted(-portraitMargin, 0, portraitMargin, 0));
    else
        mcZn2.setRect(touchArea().adjusted(0, 0, mcCmd.visible() ? gap + myCameraCmd::size.width() : 0, 0));
}

void myCameraBig::deleteListener()
{
    CameraView::deleteListener();
    // Runs even if the panel was not set up.
    mcCmd.removeElem();
}

} // namespace lumo
