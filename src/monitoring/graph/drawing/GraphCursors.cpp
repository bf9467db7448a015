/*
 * Builds the cursors and read-outs once and afterwards moves, fills, shows or hides them; the
 * values come ready from outside. Placing the vertical cursor and showing it are separate, so it
 * can be moved while hidden. `readOuts_` starts with the main read-out, and showReading matches it
 * by index with the lines of the reading.
 */
#include "monitoring/graph/drawing/GraphCursors.h"

#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr double plateHeight = 24;
constexpr double sideWidth = 116;
constexpr double sidePitch = 48;

Node& addCursor(Node& graph, const char* name, const QRectF& line, QPointF knob)
{
    Node& cursor = graph.addPart(name);
    cursor.addPart<Shape>("mcEffet", circle(knob + QPointF(0, Look::lipDepth), 4));
    Node& drawn = cursor.addPart("mcLine");
    drawn.add<Shape>(line);
    drawn.add<Shape>(circle(knob, 4));
    return cursor;
}

// The line is drawn at the plot's own height about x 0, so the part stays at y 0 and placeVertical
// sets nothing but x.
Node& addVerticalCursor(Node& graph, const char* name, const QRectF& plot)
{
    return addCursor(graph, name, {-0.5, plot.top(), 1, plot.height()}, {0, plot.top()});
}

void setShown(const Text& text, bool shown)
{
    text.parent()->setVisible(shown);
}

} // namespace

GraphCursors::GraphCursors(Node& graph, const GraphLayout& layout)
    : mcCurseur(addVerticalCursor(graph, "mcCurseur", layout.bigGraph())),
      mcCurseur2(addVerticalCursor(graph, "mcCurseur2", layout.strip())),
      mcCurseur3(addCursor(graph, "mcCurseur3", {0, -0.5, layout.plotWidth(), 1}, {})), big_(layout.bigGraph()),
      plate_(mcCurseur3.add<Shape>(QPainterPath(), codeCouleur.c_blanc)),
      mcValeurY(addLabel(graph, "mcValeurY", centredRect(200, plateHeight),
                         {.size = Look::smallText, .weight = Weight::semiBold, .align = Align::centre})),
      mcTime(addLabel(graph, "mcTime", {-250, 0, 250, 16}, {.size = 13, .align = Align::right}))
{
    plate_.setX(layout.centred(290));
    mcValeurY.parent()->setX(plate_.x());
    mcTime.parent()->setPosition(big_.right(), GraphLayout::headerY + 8);

    Node& value = graph.addPart("mcValeur");
    value.setPosition(layout.fromRight(359.35), GraphLayout::headerY - 20);
    // Runs to the plot's right edge: on a screen 1024 wide the part lies at 664.65, so the box
    // ends at 135.35 within it, which is 800.
    const QRectF box(-60, 0, big_.right() - value.x() + 60, 26);
    readOuts_.push_back(
        {&addLabel(value, "mcLabel", {-50, 2, 50, 26}, {.size = 13, .align = Align::right}),
         &value.addPart<Text>("texte", box, TextStyle{.size = 22, .weight = Weight::semiBold, .align = Align::right})});

    for (int number = 1; number <= 4; ++number) {
        Node& side = graph.addPart("mcValeur" + std::to_string(number));
        side.setPosition(layout.fromRight(224.85), big_.top() + (number - 1) * sidePitch);
        Text& label = addLabel(side, "mcLabel", {10, 0, sideWidth, 16}, {.size = Look::tinyText});
        label.setOpacity(0.6);
        readOuts_.push_back(
            {&label, &side.addPart<Text>("texte", QRectF(10, 16, sideWidth, 20), TextStyle{.size = 13})});
    }
}

void GraphCursors::placeVertical(double bigX, double stripX)
{
    mcCurseur.setX(bigX);
    mcCurseur2.setX(stripX);
}

void GraphCursors::showVertical()
{
    mcCurseur.setVisible(true);
    mcCurseur2.setVisible(true);
}

void GraphCursors::showReading(const CursorReading& reading)
{
    mcTime.setText(reading.time);
    for (size_t i = 0; const auto& [label, texte] : readOuts_) {
        // The index moves on in the second use, so label and text come from the same line. The
        // reading needs a line for each read-out.
        label->setText(reading.lines[i].label);
        texte->setText(reading.lines[i++].text);
    }
    showTime(true);
    showReadOuts(true);
    const auto [label, texte] = readOuts_.front();
    // The main label ends 8 before its right-aligned text: a box ending at 135.35 and a text 60
    // wide put that end at 67.35.
    label->setX(texte->box().right() - texte->textWidth() - 8);
}

void GraphCursors::hideVertical()
{
    mcCurseur.setVisible(false);
    mcCurseur2.setVisible(false);
    showTime(false);
    showReadOuts(false);
}

void GraphCursors::showTime(bool shown)
{
    setShown(mcTime, shown);
}

void GraphCursors::showReadOuts(bool shown)
{
    // The text's parent is the whole read-out, so the label goes with it.
    for (const ReadOut& readOut : readOuts_)
        setShown(*readOut.texte, shown);
}

void GraphCursors::showHorizontal(double y, const QString& value)
{
    mcCurseur3.setY(big_.bottom() + y);
    mcCurseur3.setVisible(true);
    mcValeurY.setText(value);
    plate_.setVisible(!value.isEmpty());
    // Measured after the new text is set: 40 wide, it gets a plate 64 by 24, whose round ends lie
    // beyond the letters.
    plate_.setPath(capsule(centredRect(mcValeurY.textWidth() + plateHeight, plateHeight)));
    // The plate is a child of the cursor; the text is not and has to follow.
    mcValeurY.parent()->setY(mcCurseur3.y());
    setShown(mcValeurY, true);
}

void GraphCursors::hideHorizontal()
{
    mcCurseur3.setVisible(false);
    setShown(mcValeurY, false);
}

} // namespace lumo
