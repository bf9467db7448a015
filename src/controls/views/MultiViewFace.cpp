#include "controls/views/MultiViewFace.h"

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
    const Card card(selector, shrunk(area, -rim), {.radius = Look::panelRadius});
    auto& picture = selector.addPart<Picture>("mcImage", area);
    for (Node* part : std::initializer_list<Node*>{&card.mcEffet, &card.mcFond, &card.mcExt, &picture})
        part->setPosition(cornerOf(grid));
    return picture;
}

} // namespace

MultiViewFace::MultiViewFace(Node& selector, const ViewGrid& grid)
    : grid_(grid), mcImage(drawBackground(selector, grid)), mcCurseur(selector.addPart("mcCurseur")),
      cursorFill_(mcCurseur.add<Shape>()), cursorFrame_(mcCurseur.add<Shape>(QPainterPath(), Stroke{cursorWidth}))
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

    const QPainterPath cursor = roundedRect(shrunk(cell, cursorInset), Look::cardRadius - 1);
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
        label.mcFond.setPath(roundedRect(plate, Look::fieldRadius));
        label.mcTxt.setBox(plate.adjusted(labelInset, 0, -labelInset, 0));
        label.mcTxt.setStyle(
            {.size = pictured ? Look::smallText : Look::bodyText, .align = Align::centre, .lines = pictured ? 1 : 2});
    }
}

} // namespace lumo
