/*
 * Draws a camera's card, picture, no-signal mark and name from a plan, then fills them from a
 * record. `setParam` creates the loader that works on the drawn parts, and `deleteListener`
 * destroys it.
 */
#include "monitoring/cameras/CameraView.h"

#include "platform/Icon.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr char32_t cameraOff = 0xE04C;

} // namespace

CameraView::CameraView(const Plan& plan)
    : PageTile(QRectF({}, plan.size)), view_(draw(plan)),
      name_(addLabel(*this, "mcTxt", plan.name, {.size = plan.nameSize, .letterSpacing = 1.3}))
{
    // Covers only the parts added so far; a derived class has to set its own.
    for (const auto& child : children())
        child->setTouchable(child.get() == &mcZn);
}

myCameraLoader::View CameraView::draw(const Plan& plan)
{
    const QPainterPath outline = Card(*this, plan.card).mcFond.path();
    Node& mcImage = addPart("mcImage");
    mcImage.setMask(plan.window);
    Node& mcNoSignal = addPart<Icon>("mcNoSignal", cameraOff, plan.markSize);
    mcNoSignal.setPosition(plan.window.center());
    return {plan.window, outline, mcImage, mcNoSignal};
}

void CameraView::setParam(const PageRecord& record)
{
    param = record.param;
    identify(record);
    name_.setText(nom);
    setColor(State::unselect);

    const QString address = pictureAddress(record);
    // With no address the mark is up from the start.
    view_.mcNoSignal.setVisible(address.isEmpty());
    loader_.emplace(view_, address);
}

void CameraView::setColor(State state)
{
    codeCouleur.setColorCamera(*this, state);
}

void CameraView::deleteListener()
{
    loader_.reset();
}

} // namespace lumo
