/*
 * Draws all pictograms on one sheet, twelve to a row, each with its number beneath, in the colours
 * of the tour's edition.
 */
#include "platform/Shape.h"
#include "platform/Text.h"
#include "shell/services/codeCouleur.h"
#include "shell/services/mySymbol.h"
#include "support/Driver.h"
#include "tour/Tour.h"

namespace lumo {
namespace {

constexpr int columns = 12;
// Rounds up, so that a last row that is not full is still counted: 25 pictograms give 36 / 12 = 3
// rows.
constexpr int rows = (pictogramCount + columns - 1) / columns;
constexpr int cell = 112;

void drawContactSheet(const Tour& tour)
{
    Driver driver({columns * cell, rows * cell});
    codeCouleur.setEdition(tour.profile.Edition);
    driver.place<Shape>({}, QRectF(0, 0, columns * cell, rows * cell), codeCouleur.gris_1);
    for (int index = 0; index < pictogramCount; ++index) {
        // Index 13 lies in column 1 of row 1, at 168, 158. The centre sits 46 down its cell, so
        // the number takes 82 to 102 of the 112.
        const QPointF centre(index % columns * cell + cell / 2, index / columns * cell + 46);
        auto& symbol = driver.place<mySymbol>(centre, 64);
        symbol.show(index + 1);
        if (symbol.color)
            codeCouleur.setElemColor(symbol, codeCouleur.c_base);
        const TextStyle style{.size = 14, .align = Align::centre, .colour = codeCouleur.gris_6};
        driver.place<Text>(centre, QRectF(-30, 36, 60, 20), style, QString::number(index + 1));
    }
    tour.save("pictograms", driver.picture());
}

const Tour::Leg leg("pictograms", drawContactSheet);

} // namespace
} // namespace lumo
