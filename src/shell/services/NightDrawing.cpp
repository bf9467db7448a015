#include "shell/services/NightDrawing.h"

#include "platform/Icon.h"

namespace lumo::Night {
namespace {

Node& addKeyOf(Node& owner, std::string name, const QRectF& rect, char32_t codePoint, double opacity, Rgb colour)
{
    Node& button = owner.addPart(std::move(name));
    addVeil(button, "mcFond", rect, opacity);
    addIcon(button, "mcSymbol", codePoint, rect.center(), 26, colour);
    return button;
}

} // namespace

Shape& addVeil(Node& owner, std::string name, const QRectF& rect, double opacity, double radius)
{
    Shape& veil = owner.addPart<Shape>(std::move(name), roundedRect(rect, radius));
    codeCouleur.setElemColor(veil, codeCouleur.c_blanc, opacity);
    return veil;
}

Node& addIcon(Node& owner, std::string name, char32_t codePoint, QPointF centre, double size, Rgb colour)
{
    Node& icon = owner.addPart<Icon>(std::move(name), codePoint, size, colour);
    icon.setPosition(centre);
    return icon;
}

Node& addKey(Node& owner, std::string name, const QRectF& rect, char32_t codePoint)
{
    return addKeyOf(owner, std::move(name), rect, codePoint, key, ink);
}

Node& addMainKey(Node& owner, std::string name, const QRectF& rect, char32_t codePoint)
{
    return addKeyOf(owner, std::move(name), rect, codePoint, 0.94, codeCouleur.c_base);
}

Node& addLogo(Node& owner)
{
    constexpr Rgb lamplight = 0xF4C874;
    constexpr double halfWidth = 88, halfDepth = 48, rounding = 10;
    constexpr double pitch = (logoHeight - 2 * halfDepth) / 2;
    const auto plate = [&](int floor) {
        const QTransform pose(halfWidth / 100, halfDepth / 100, -halfWidth / 100, halfDepth / 100, 0, floor * pitch);
        return pose.map(roundedRect({0, 0, 100, 100}, rounding));
    };
    Node& picture = owner.addPart("mcLogo");
    picture.add<Shape>(plate(2), ink).setOpacity(0.16);
    picture.add<Shape>(plate(1), ink).setOpacity(0.34);
    picture.add<Shape>(plate(0), lamplight);
    return picture;
}

} // namespace lumo::Night
