/*
 * Builds a row of three figures beside a time text and refills it in place. The constructor
 * creates the text nodes once, hidden, and keeps pointers to them; setLabels names the figures,
 * blanks them and makes the box visible, and later calls of setFigures only swap texts.
 */
#include "monitoring/graph/drawing/StatisticsBox.h"

#include "monitoring/graph/model/GraphParams.h"

namespace lumo {
namespace {

constexpr double boxHeight = 54;
constexpr double padding = 16;
constexpr double timeWidth = 330;
constexpr double unitWidth = 44;

} // namespace

StatisticsBox::StatisticsBox(const GraphLayout& layout)
{
    setPosition(layout.centred(290), GraphLayout::statisticsY);
    setVisible(false);
    // The box starts at -x() to undo the node's own offset, so setPosition has to run first.
    const QRectF box(-x(), 0, layout.plotWidth(), boxHeight);
    Card(*this, box).mcEffet.setVisible(false);

    // The figures share what the time field and both paddings leave: a width of 992 gives (992 -
    // 330 - 32) / 3 = 210 each.
    const double pitch = (box.width() - timeWidth - 2 * padding) / 3;
    for (int i = 0; i < 3; ++i) {
        const std::string number = std::to_string(i + 1);
        const double left = box.left() + padding + i * pitch;
        figures_.push_back({&addLabel(*this, "mcLabel" + number, {left, 7, pitch, 16}, {.size = Look::tinyText}),
                            &addLabel(*this, "mcValeur" + number, {left, 22, pitch - unitWidth, 26},
                                      {.size = 20, .weight = Weight::semiBold}),
                            &addLabel(*this, "mcUnit" + number, {left, 24, unitWidth - 6, 26}, {.size = 13})});
    }
    mcTime = &addLabel(*this, "mcTime", {box.right() - padding - timeWidth, 0, timeWidth, boxHeight},
                       {.size = 13, .align = Align::right});
}

// Both lists need an entry for each of the three figures, as they are indexed unchecked.
void StatisticsBox::setLabels(const QStringList& labels, const QStringList& units)
{
    for (int i = 0; const Figure& figure : figures_) {
        figure.label->setText(labels[i]);
        figure.unit->setText(units[i++]);
    }
    clear();
    setVisible(true);
}

void StatisticsBox::setFigures(const QStringList& figures, const QString& time)
{
    for (int i = 0; const Figure& figure : figures_) {
        figure.value->setText(figures[i++]);
        // The unit follows the width of the value just set, so the text must be written before it
        // is measured.
        figure.unit->setX(figure.value->textWidth() + 5);
    }
    mcTime->setText(time);
}

void StatisticsBox::clear()
{
    setFigures({noFigure, noFigure, noFigure}, {});
}

} // namespace lumo
