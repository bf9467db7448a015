/*
 * Builds the parts of a value display once, from a sample content, and lays them out again when
 * new content arrives. The sample decides which pointers are set, so later contents may name only
 * what it named. show() first puts in the new texts and pictogram, then arrange() measures them,
 * shrinks a long number and places pictogram, value and unit.
 */
#include "controls/displays/DisplayFace.h"

#include <QFontMetricsF>

namespace lumo {
namespace {

constexpr QRectF card = centredRect(176, 92);
constexpr double lineWidth = card.width() - 24;
constexpr QRectF labelBox{-lineWidth / 2, -37, lineWidth, 22};
/// How far the line of the value gives way to a label.
constexpr double labelledDrop = 12;
constexpr double lineHeight = 44;
constexpr double widestUnit = 52;
constexpr double unitGap = 4;
constexpr double symbolGap = 8;

constexpr int numberSize = 32;
constexpr int wordSize = 26;
constexpr int unitSize = Look::bodyText;
/// Texts are centred by their capitals, whose half height is this share of their size.
constexpr double halfCapital = 0.364;

bool hasText(const Text* field)
{
    return field && !field->text().isEmpty();
}

/// A number with digits cut off would be another number, so a long one gets smaller than other texts do.
void fitNumber(Text& field)
{
    // The width at full size scales down in proportion: 190 in a box of 152 gives 32 * 152 / 190 =
    // 25.6, cut to 25. Short numbers stay at 32, and none goes below tinyText.
    TextStyle style = field.style();
    const double natural = QFontMetricsF(textFont(numberSize, style.weight, 0)).horizontalAdvance(field.text());
    style.size = std::clamp(truncateToInt(numberSize * field.box().width() / natural), Look::tinyText, numberSize);
    field.setStyle(style);
}

} // namespace

DisplayFace::DisplayFace(Node& display, const DisplayContent& sample)
{
    const QPainterPath outline = roundedRect(card, Look::cardRadius);
    display.addPart<Shape>("mcFond", outline);
    display.addPart<Shape>("mcExt", outline, Stroke{Look::hairline});
    if (sample.label)
        mcLabel = &addLabel(display, "mcLabel", labelBox, {.size = Look::smallText, .align = Align::centre});
    if (sample.symbol)
        mcSymbol = &display.addPart<mySymbol>("mcSymbol", sample.value ? 38 : 56);
    if (sample.value) {
        // A value with neither unit nor label is taken for words and gets two lines in a box 92 -
        // 16 = 76 high.
        const bool words = !sample.unit && !sample.label;
        mcValeur = &addLabel(display, "mcValeur", centredRect(lineWidth, words ? card.height() - 16 : lineHeight),
                             {.size = words ? wordSize : numberSize, .align = Align::centre, .lines = words ? 2 : 1});
    }
    if (sample.unit)
        mcUnit = &addLabel(display, "mcUnit", {0, -lineHeight / 2, widestUnit, lineHeight}, {.size = unitSize});
}

void DisplayFace::show(const DisplayContent& content)
{
    if (content.label)
        mcLabel->setText(*content.label);
    if (content.value)
        mcValeur->setText(*content.value);
    if (content.unit)
        mcUnit->setText(*content.unit);
    if (content.symbol)
        mcSymbol->show(*content.symbol);
    if (mcValeur)
        arrange();
}

void DisplayFace::arrange()
{
    const bool pictured = mcSymbol && mcSymbol->pictogram() != Pictogram::Empty;
    const double before = pictured ? mcSymbol->width() + symbolGap : 0;
    const double after = hasText(mcUnit) ? unitGap + mcUnit->textWidth() : 0;
    mcValeur->setBox(centredRect(lineWidth - before - after, mcValeur->box().height()));
    // Must come before textWidth() is read below, as it changes the size of the text.
    if (mcValeur->style().lines == 1)
        fitNumber(*mcValeur);

    // With 46 taken before the value and 24 after it, its centre moves 11 to the right, which
    // centres the whole group.
    const QPointF centre((before - after) / 2, hasText(mcLabel) ? labelledDrop : 0);
    const double reach = mcValeur->textWidth() / 2;
    mcValeur->setPosition(centre);
    // Lowers the smaller unit until both stand on one baseline: 12 less in size gives 12 * 0.364 =
    // 4.4.
    if (mcUnit)
        mcUnit->setPosition(centre + QPointF(reach + unitGap, (mcValeur->style().size - unitSize) * halfCapital));
    if (pictured)
        mcSymbol->setX(centre.x() - reach - symbolGap - mcSymbol->width() / 2);
}

} // namespace lumo
