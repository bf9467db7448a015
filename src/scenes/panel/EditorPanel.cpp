#include "scenes/panel/EditorPanel.h"

#include <algorithm>

namespace lumo {
namespace {

constexpr double backdropOpacity = 0.9;
constexpr double leastMargin = 10;

} // namespace

EditorPanel::EditorPanel(double w, double h)
    : backdrop(addPart<Shape>("backdrop", QRectF(), codeCouleur.c_base)), fond(addPart<EditorCard>("fond")),
      content(addPart("content"))
{
    const QSizeF card = EditorCard::rect.size();
    const double scale = std::min({1.0, (w - 2 * leastMargin) / card.width(), (h - 2 * leastMargin) / card.height()});
    setScale(scale);
    setX((w - card.width() * scale) / 2);

    const QRectF screen = centredRect(2 * w / scale, 2 * std::max<double>(h, Globals.stage_height) / scale);
    backdrop.setRect(screen.translated(card.width() / 2, 0));
    backdrop.setOpacity(backdropOpacity);
    fond.setY(-card.height() / 2);
    content.setY(fond.y());
    fade.onStep = [this](bool open) { content.setVisible(open); };
}

myBtnCommand& EditorPanel::addButton(Node& layer, std::string name, double x, double y)
{
    auto& button = layer.addPart<myBtnCommand>(std::move(name));
    button.setPosition(x, y);
    return button;
}

} // namespace lumo
