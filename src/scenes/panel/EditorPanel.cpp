/*
 * Lays out a card over a backdrop and scales the whole panel to fit the page, with all parts
 * placed in unscaled card coordinates.
 */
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
    // The scale never exceeds 1. A page 460 high leaves 440 for the card's 550, so it is at most
    // 0.8.
    const double scale = std::min({1.0, (w - 2 * leastMargin) / card.width(), (h - 2 * leastMargin) / card.height()});
    setScale(scale);
    setX((w - card.width() * scale) / 2);

    dim({w, h});
    backdrop.setOpacity(backdropOpacity);
    fond.setY(-card.height() / 2);
    content.setY(fond.y());
    fade.onStep = [this](bool open) { content.setVisible(open); };
}

void EditorPanel::dim(QSizeF area)
{
    // The backdrop shrinks along with the panel, so its size is divided by the scale to cover the
    // requested area on the page.
    area /= scaleX();
    backdrop.setRect(centredRect(area.width(), area.height()).translated(EditorCard::rect.center().x(), 0));
}

myBtnCommand& EditorPanel::addButton(Node& layer, std::string name, double x, double y)
{
    auto& button = layer.addPart<myBtnCommand>(std::move(name));
    button.setPosition(x, y);
    return button;
}

} // namespace lumo
