/*
 * Draws the chosen pictogram as a stack of filled paths from the catalogue, scaled from the sketch
 * grid to the symbol's size.
 */
#include "shell/services/mySymbol.h"

#include "platform/Numbers.h"
#include "shell/services/pictograms/Catalogue.h"
#include "shell/services/pictograms/Sketch.h"

#include <QPainter>

namespace lumo {

void mySymbol::show(Pictogram pictogram)
{
    change(pictogram_, pictogram);
    color = artOf(pictogram).tintable;
}

void mySymbol::show(double number)
{
    // NaN fails both comparisons and so ends at the empty pictogram; a fraction within the range
    // is truncated.
    show(number >= 1 && number <= pictogramCount ? static_cast<Pictogram>(truncateToInt(number)) : Pictogram::Empty);
}

void mySymbol::paint(QPainter& painter, const Ink& ink) const
{
    // Saved so that the scaling does not reach whatever is drawn next with this painter.
    const QTransform before = painter.transform();
    painter.scale(size_ / Sketch::grid, size_ / Sketch::grid);
    for (const auto& layer : artOf(pictogram_).layers)
        painter.fillPath(layer.path, ink.apply(layer.colour));
    painter.setTransform(before);
}

} // namespace lumo
