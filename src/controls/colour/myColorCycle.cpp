/*
 * Draws a colour wheel with a ring as cursor and a swatch beside it, and turns drags and status
 * reports into a hue and a brightness. The hue in valeur comes from the finger or from a report,
 * v_max from reports alone. v_send() joins the two into the colour that setting(), write() and
 * sceneStep() pass on, so a drag changes the hue and keeps the last reported brightness.
 */
#include "controls/colour/myColorCycle.h"

#include "connections/myConnections.h"
#include "controls/colour/ColourStep.h"
#include "shell/services/Drawing.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr int radius = 130;
constexpr double plateRadius = radius + 7;
constexpr double swatchRadius = 24;

/// A round plate: its shadow lip, its face and its outline.
void addPlate(Node& owner, double plate, const std::string& face)
{
    owner.addPart<Shape>("mcEffet", lowerLip(centredRect(2 * plate, 2 * plate), plate, Look::lipDepth));
    owner.addPart<Shape>(face, circle({}, plate));
}

void addOutline(Node& owner, double plate)
{
    // The painter makes it nearly black, so it is the finest of lines.
    owner.addPart("mcExt").add<Shape>(circle({}, plate), Stroke{Look::hairline}).setOpacity(0.45);
}

QPainterPath ring()
{
    QPainterPath path = circle({}, 13);
    path.addPath(circle({}, 10));
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

} // namespace

myColorCycle::myColorCycle() : DraggedControl(FirstWrite::atTick)
{
    addPlate(*this, plateRadius, "mcFond");
    addOutline(*this, plateRadius);
    disc_ = &addPart("elem").add<myRGBSelection>(2 * radius);

    mcColorSelect = &addPart("mcColorSelect");
    // The swatch's centre is at y = 24 - 137 = -113, which puts its top level with the plate's.
    mcColorSelect->setPosition(radius + 14, swatchRadius - plateRadius);
    addPlate(*mcColorSelect, swatchRadius, "mcFond2");
    mcColorSelect->addPart<Shape>("mcFond", circle({}, swatchRadius + 0.3));
    addOutline(*mcColorSelect, swatchRadius);

    mcCurseur = &addPart<SliderCursor>("mcCurseur", ring());
    // A light rim keeps the ring in sight on the deep blues.
    mcCurseur->part("mcMarks")->add<Shape>(circle({}, 9), Stroke{2});
}

SliderCursor& myColorCycle::build()
{
    dragBy(*this);
    return *mcCurseur;
}

void myColorCycle::merge(const ValueEvent& report)
{
    myConnections.setStatusRGB(report, param, *this);
}

void myColorCycle::takeStatus()
{
    // A report without a hue changes only the brightness, so the hue known before is kept.
    if (const std::optional<ReportedLight> light = lightOf(objStatus)) {
        v_max = light->brightness;
        if (light->hue)
            valeur = light->hue;
    }
}

void myColorCycle::followFinger()
{
    const QPointF finger = pointer();
    // Keeps the ring on the disc: a finger at (260, 0) gives 130 / 260 = 0.5 and so 130. At the
    // centre the quotient is infinite and the limit of 1 applies.
    const double pull = std::min(radius / std::hypot(finger.x(), finger.y()), 1.0);
    mcCurseur->setPosition(finger * pull - QPointF(1, 1));
    mcCurseur->setVisible(true);
    valeur = Hue::of(disc_->getColor());
    showSwatch(1);
}

void myColorCycle::setAff()
{
    const std::optional<ReportedLight> light = lightOf(objStatus);
    // The ring hides when the report has no hue, though valeur and the swatch keep the last one.
    mcCurseur->setVisible(light && light->hue);
    if (valeur)
        mcCurseur->setPosition(disc_->getXY(*valeur));
    if (light)
        showSwatch(std::clamp(v_max / 100, 0.0, 1.0));
    else
        mcColorSelect->setVisible(false);
    codeCouleur.setColorColorCycle(*this, inactif ? State::inactif : State::unselect);
}

/// The colour lies over black, so at less than full opacity it looks dimmed.
void myColorCycle::showSwatch(double opacity)
{
    mcColorSelect->setVisible(true);
    codeCouleur.setElemColor(mcColorSelect->part("mcFond"), valeur.value_or(Hue()).rgb(), opacity);
}

RGBValue myColorCycle::v_send() const
{
    return valeur->lit(v_max, [](double percent) { return std::trunc(percent); });
}

std::optional<myColorCycle::Setting> myColorCycle::setting() const
{
    return valeur ? std::optional<Setting>(v_send()) : std::nullopt;
}

QString myColorCycle::write()
{
    return myConnections.sendRGB(int_ID(), param, v_send(), param.text("cmd_RGB_Type"));
}

SliderStep myColorCycle::sceneStep() const
{
    return colourStep(v_send(), channelTypes(param));
}

} // namespace lumo
