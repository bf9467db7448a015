#include "controls/views/MultiViewFace.h"

#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

/// The card reaches this far beyond the grid, so that its round corners hold the picture's square ones.
constexpr double rim = 4;
constexpr double cursorInset = 2.5;
constexpr double cursorWidth = 4;
constexpr double labelInset = 4;
constexpr double stripHeight = 26;

QRectF shrunk(const QRectF& rect, double by)
{
    return rect.adjusted(by, by, -by, -by);
}

QPointF cornerOf(const ViewGrid& grid)
{
    return {-grid.area.width() / 2, -grid.area.height() / 2};
}

Picture& drawBackground(Node& selector, const ViewGrid& grid)
{
    const QRectF area({}, grid.area);
    const Card card(selector, shrunk(area, -rim));
    auto& picture = selector.addPart<Picture>("mcImage", area);
    for (Node* part : std::initializer_list<Node*>{&card.mcEffet, &card.mcFond, &card.mcExt, &picture})
        part->setPosition(cornerOf(grid));
    return picture;
}

/// None where they would lie closer than a finger is wide.
QPainterPath dividersOf(const ViewGrid& grid)
{
    constexpr double narrowestCell = 20;
    const QSizeF cell = grid.rectOf(0).size();
    QPainterPath lines;
    if (std::min(cell.width(), cell.height()) < narrowestCell)
        return lines;
    for (int column = 1; column < grid.nbr_column; ++column)
        lines.addPath(polyline({{column * cell.width(), 0}, {column * cell.width(), grid.area.height()}}));
    for (int line = 1; line < grid.nbr_line; ++line)
        lines.addPath(polyline({{0, line * cell.height()}, {grid.area.width(), line * cell.height()}}));
    return lines;
}

} // namespace

MultiViewFace::MultiViewFace(Node& selector, const ViewGrid& grid)
    : grid_(grid), mcImage(drawBackground(selector, grid)),
      dividers_(mcImage.add<Shape>(QPainterPath(), Stroke{}, codeCouleur.c_blanc)),
      mcCurseur(selector.addPart("mcCurseur")), cursorFill_(mcCurseur.add<Shape>()),
      cursorFrame_(mcCurseur.add<Shape>(QPainterPath(), Stroke{cursorWidth}))
{
    for (int number = 1; number <= grid.cellCount(); ++number) {
        Node& holder = selector.addPart("mcTxt" + std::to_string(number));
        labels_.push_back({holder, holder.addPart<Shape>("mcFond"), addLabel(holder, "mcTxt", {})});
    }
    highlight({});
    arrange();
}

void MultiViewFace::setGrid(const ViewGrid& grid)
{
    grid_ = grid;
    arrange();
}

void MultiViewFace::setPicture(const QImage& image)
{
    mcImage.setImage(image);
    arrange();
}

void MultiViewFace::highlight(std::optional<qint64> cell)
{
    mcCurseur.setVisible(cell.has_value());
    if (cell)
        mcCurseur.setPosition(cornerOf(grid_) + grid_.rectOf(*cell).topLeft());
}

void MultiViewFace::arrange()
{
    const bool pictured = !mcImage.image().isNull();
    const QRectF cell = grid_.rectOf(0);

    dividers_.setPath(pictured ? dividersOf(grid_) : QPainterPath());

    const QPainterPath cursor = roundedRect(shrunk(cell, cursorInset), Look::fieldRadius);
    cursorFill_.setPath(cursor);
    cursorFill_.setVisible(!pictured);
    cursorFrame_.setPath(cursor);

    QRectF plate = shrunk(cell, labelInset);
    if (pictured)
        plate.setTop(std::max(plate.top(), plate.bottom() - stripHeight));
    for (qint64 index = 0; const Label& label : labels_) {
        const bool needed = !pictured || !label.mcTxt.text().isEmpty();
        label.holder.setVisible(index < grid_.cellCount() && plate.isValid() && needed);
        label.holder.setPosition(cornerOf(grid_) + grid_.rectOf(index++).topLeft());
        label.mcFond.setPath(roundedRect(plate, Look::fieldRadius - (labelInset - cursorInset)));
        label.mcTxt.setBox(plate.adjusted(labelInset, 0, -labelInset, 0));
        label.mcTxt.setStyle(
            {.size = pictured ? Look::smallText : Look::bodyText, .align = Align::centre, .lines = pictured ? 1 : 2});
    }
}

} // namespace lumo
