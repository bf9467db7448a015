/*
 * Builds the slider cursors from a fill, an outline of the same shape and a group of marks.
 * setColor tints these three by state, so a kind of cursor only has to put its grip, caption or
 * symbol into mcMarks to have it coloured along.
 */
#include "controls/sliders/faces/Cursors.h"

#include "shell/services/Drawing.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr double cursorHeight = 48;
constexpr double cursorRadius = 9;

QPainterPath knob(double width, double height = cursorHeight)
{
    return roundedRect(centredRect(width, height), cursorRadius);
}

QPainterPath grip()
{
    QPainterPath lines = capsule({-9, -3.4, 18, 2});
    lines.addPath(capsule({-9, 1.4, 18, 2}));
    return lines;
}

} // namespace

SliderCursor::SliderCursor(const QPainterPath& outline)
    : mcFond(addPart<Shape>("mcFond", outline)), mcExt(addPart<Shape>("mcExt", outline, Stroke{1.5})),
      mcMarks(addPart("mcMarks"))
{
}

void SliderCursor::setColor(State state)
{
    const ColourTheme& theme = codeCouleur;
    // Kept as well as drawn, since DraggedControl::record passes it on to the scene.
    select = state == State::select;
    const bool blocked = state == State::inactif;
    theme.setElemColor(mcFond, blocked ? theme.gris_3 : select ? theme.c_blanc : theme.c_base);
    theme.setElemColor(mcExt, blocked ? theme.gris_4 : theme.c_base);
    theme.setElemColor(mcMarks, blocked ? theme.gris_5 : select ? theme.c_base : theme.gris_1);
}

mySliderCurseur::mySliderCurseur(double width)
    : SliderCursor(knob(width)), mcGrip(mcMarks.add<Shape>(grip())),
      mcTxt(mcMarks.addPart<Text>("mcTxt", QRectF(2 - width / 2, -18, width - 4, 20)))
{
}

void mySliderCurseur::setCaption(const QString& caption)
{
    mcTxt.setText(caption);
    // German captions are long, and a small word is of more use than half of one.
    for (const int size : {Look::smallText, Look::tinyText, Look::tinyText - 2}) {
        // The size is set before asking whether the text is cut off, as that depends on it. If no
        // size fits, the smallest stays.
        mcTxt.setStyle({.size = size, .align = Align::centre});
        if (!mcTxt.elided())
            break;
    }
    // The caption's box ends at 2, so a grip moved down to 11, with its top at 7.6, clears it.
    mcGrip.setY(caption.isEmpty() ? 0 : 11);
}

mySliderCurseur_V2::mySliderCurseur_V2(double pictogram) : SliderCursor(knob(48))
{
    auto& mcSymbol = mcMarks.addPart<mySymbol>("mcSymbol", 26);
    mcSymbol.show(pictogram);
    // Asks what the symbol shows rather than testing the number, so a cursor without a picture
    // still has a grip.
    if (mcSymbol.pictogram() == Pictogram::Empty)
        mcMarks.add<Shape>(grip());
}

mySlider_H_Curseur::mySlider_H_Curseur() : SliderCursor(knob(28, 38))
{
    // Turned so that the lines stand across the direction of a level track.
    mcMarks.add<Shape>(grip()).setRotation(90);
    // Reaches beyond the knob of 28 by 38, by 14 on the left and right and by 13 above and below.
    addPart<Zone>("mcZn", centredRect(56, 64));
}

} // namespace lumo
