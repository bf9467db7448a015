#include "monitoring/tiles/Readout.h"

#include "shell/services/Drawing.h"
#include "shell/services/Figures.h"

namespace lumo {
namespace {

/// Texts are centred by their capitals, whose half height is this share of their size.
constexpr double halfCapital = 0.364;

/// Gives the field a box that starts at its origin and just holds the text, and answers the text's width.
double wrapTightly(Text& field)
{
    constexpr double ample = 10'000;
    const double height = 1.4 * field.style().size;
    const double width = Text({0, 0, ample, height}, field.style(), field.text()).textWidth();
    field.setBox({0, -height / 2, width + 1, height});
    return width;
}

} // namespace

Readout::Readout(Node& tile, const std::string& suffix, const QRectF& line, const Style& style)
    : line_(line), style_(style),
      value_(tile.addPart<Text>("txtValeur" + suffix, QRectF(), TextStyle{style.size, Weight::semiBold},
                                style.placeholder)),
      unit_(tile.addPart<Text>("txtUnit" + suffix, QRectF()))
{
    arrange();
}

void Readout::show(double value, double digits)
{
    value_.setText(std::isfinite(value) ? cutFigure(value, digits) : style_.placeholder);
    arrange();
}

void Readout::setUnit(const QString& unit)
{
    unit_.setText(unit);
    arrange();
}

void Readout::setLine(const QRectF& line)
{
    line_ = line;
    arrange();
}

void Readout::hide()
{
    value_.setVisible(false);
    unit_.setVisible(false);
}

void Readout::arrange()
{
    // The degree sign of an angle is written like one more digit.
    const bool angle = unit_.text() == "°";
    const int unitSize = angle ? style_.size : Look::tinyText / 2 + style_.size * 2 / 5;
    unit_.setStyle({.size = unitSize});

    const double unitStart = wrapTightly(value_) + (angle || unit_.text().isEmpty() ? 0 : style_.size / 6.0);
    const double width = unitStart + wrapTightly(unit_);
    const double scale = std::min(1.0, line_.width() / width);
    const double left = style_.align == Align::centre ? line_.center().x() - width * scale / 2 : line_.left();
    value_.setScale(scale);
    unit_.setScale(scale);
    value_.setPosition(left, line_.center().y());
    unit_.setPosition(value_.position() + QPointF(unitStart, (style_.size - unitSize) * halfCapital) * scale);
}

} // namespace lumo
