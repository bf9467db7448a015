/*
 * Builds the big graph and the strip below it, each with its frame, axis and two curve layers, and
 * later swaps ticks, curves and labels as the content changes. Positions on the axes start from a
 * plot's bottom left corner, so heights above it are negative. The value scale is marked with
 * heating modes or with a bottom and a top label; addValueLabels must come before setValueLabels
 * and placeValueLabels, which use the texts it stored. The zoom window is drawn on the strip, the
 * band of a drag on the big graph.
 */
#include "monitoring/graph/drawing/GraphPlots.h"

#include "shell/services/codeCouleur.h"
#include "shell/services/mySymbol.h"

#include <QMatrix4x4>

namespace lumo {
namespace {

constexpr double plotRadius = 3;
constexpr double gridOpacity = 0.2;
constexpr double shortTick = 3;
constexpr double longTick = 6;
constexpr double labelHeight = 16;

// Answers the plot, so that the constructor draws the frame while it sets `big` and `strip`.
const QRectF& addPlot(Node& graph, const QRectF& plot, const std::string& suffix)
{
    Card(graph, plot, {.radius = plotRadius}, suffix);
    return plot;
}

/// The strip's outline leans back a little about the strip's long middle line, which draws it just inside the
/// strip's face. Much further and its rounded ends would part from the face's.
QMatrix4x4 leaningBack(const QRectF& strip)
{
    constexpr float lean = 12;
    QMatrix4x4 pose;
    // The steps apply from the last to the first: the strip's centre goes to the origin, the tilt
    // follows, and the centre goes back. Seen flat, half the height of 20 shrinks to about 19.6.
    pose.translate(static_cast<float>(strip.center().x()), static_cast<float>(strip.center().y()));
    pose.rotate(lean, 1, 0, 0);
    pose.translate(static_cast<float>(-strip.center().x()), static_cast<float>(-strip.center().y()));
    return pose;
}

void addInnerGlow(Node& outline, const QRectF& plot)
{
    // Each stroke is inset by half its width, so it begins at the edge. The outer 2 get both
    // strokes and the next 2 just the wider one, which makes the glow fade inwards.
    for (const double depth : {2.0, 4.0}) {
        const QRectF inside = plot.adjusted(depth / 2, depth / 2, -depth / 2, -depth / 2);
        outline.add<Shape>(roundedRect(inside, plotRadius / 2), Stroke{depth}).setOpacity(0.05);
    }
}

Node& addAxis(Node& graph, const char* name, const QRectF& plot)
{
    Node& axis = graph.addPart(name);
    axis.setPosition(plot.bottomLeft());
    return axis;
}

void addGridLine(Node& owner, const QRectF& line)
{
    owner.add<Shape>(line).setOpacity(gridOpacity);
}

/// The labels shrink when they stand close, as the days of a whole month do.
int labelSize(const std::vector<TimeAxis::Tick>& ticks)
{
    const auto labelled = std::ranges::count_if(ticks, [](const auto& tick) { return !tick.label.isEmpty(); });
    // Asking for more than one label first also keeps an empty list from being read. Over 800, 31
    // labels stand about 26 apart and get size 11, while 7 stand about 114 apart and get 13.
    const bool close = labelled > 1 && (ticks.back().x - ticks.front().x) / static_cast<double>(labelled) < 40;
    return close ? 11 : 13;
}

} // namespace

GraphPlots::GraphPlots(Node& graph, const GraphLayout& layout)
    : big(addPlot(graph, layout.bigGraph(), "")), strip(addPlot(graph, layout.strip(), "2")),
      mcAxeX(addAxis(graph, "mcAxeX", big).addPart("elem")),
      mcAxeX_2(addAxis(graph, "mcAxeX_2", strip).addPart("elem")), mcAxeY(addAxis(graph, "mcAxeY", big)),
      mcCurveFond(graph.addPart<CurveLayer>("mcCurveFond", CurveLayer::Fill, big)),
      mcCurveLine(graph.addPart<CurveLayer>("mcCurveLine", CurveLayer::Line, big)),
      mcCurveFond2(graph.addPart<CurveLayer>("mcCurveFond2", CurveLayer::Fill, strip)),
      mcCurveLine2(graph.addPart<CurveLayer>("mcCurveLine2", CurveLayer::Line, strip)),
      mcWindow(graph.addPart<Shape>("mcWindow", QRectF(), codeCouleur.c_base)),
      grips_(graph.add<Shape>(QPainterPath(), codeCouleur.c_base)),
      mcWindowBig(graph.addPart<Shape>("mcWindowBig", QRectF(), codeCouleur.c_base))
{
    Node& stripOutline = *graph.part("mcExt2");
    stripOutline.setPose(leaningBack(strip));
    addInnerGlow(stripOutline, strip);
    mcWindowBig.setOpacity(0.3);
    hideBand();
}

void GraphPlots::setAxeX(const std::vector<TimeAxis::Tick>& ticks)
{
    mcAxeX.removeChildren();
    const TextStyle style{.size = labelSize(ticks), .weight = Weight::semiBold, .align = Align::centre};
    for (const auto& [x, label] : ticks) {
        Node& tick = mcAxeX.addPart(label.isEmpty() ? "myGraphAxeX_g2" : "myGraphAxeX_g1");
        tick.setX(x);
        tick.add<Shape>(QRectF(-0.5, 0, 1, label.isEmpty() ? shortTick : longTick));
        if (label.isEmpty())
            continue;
        tick.addPart<Text>("texte", QRectF(-40, longTick + 1, 80, labelHeight), style, label);
        // Ticks at the plot's sides get no grid line, since the frame is already there.
        if (x > 1 && x < big.width() - 1)
            addGridLine(tick, {-0.5, -big.height(), 1, big.height()});
    }
}

void GraphPlots::setAxeX_2(const std::vector<double>& ticks)
{
    mcAxeX_2.removeChildren();
    for (const double x : ticks)
        mcAxeX_2.addPart<Shape>("myGraphAxeX_g3", QRectF(-0.5, -strip.height(), 1, strip.height())).setX(x);
}

Node& GraphPlots::addScaleMark(const char* name, double y)
{
    Node& mark = mcAxeY.addPart(name);
    mark.setY(y);
    mark.add<Shape>(QRectF(-longTick, -0.5, longTick, 1));
    // The grid line belongs to the mark, so setY moves it together with tick and label.
    addGridLine(mark, {0, -0.5, big.width(), 1});
    return mark;
}

void GraphPlots::addHeatingModes()
{
    // Listed by level from 0 up. If `hvacLevels` grew, the missing entries would silently become
    // the pictogram of value 0.
    constexpr Pictogram modes[hvacLevels] = {Pictogram::BuildingProtection, Pictogram::Night, Pictogram::Standby,
                                             Pictogram::Comfort};
    for (int level = 0; level < hvacLevels; ++level) {
        Node& mark = addScaleMark("myGraphLabel2", hvacLevelY(level, big.height()));
        mark.addPart<mySymbol>("mcSymbol", modes[level], 28).setX(-28);
    }
}

void GraphPlots::addValueLabels(const QString& bottom, const QString& top)
{
    // Ends 4 short of the tick: from -72 it is 62 wide and stops at -10, while the tick begins at
    // -6.
    const QRectF box(-GraphLayout::scaleWidth, -labelHeight / 2, GraphLayout::scaleWidth - longTick - 4, labelHeight);
    const TextStyle style{.size = Look::smallText, .weight = Weight::semiBold, .align = Align::right};
    aff_min = &addScaleMark("myGraphLabel1", 0).addPart<Text>("texte", box, style, bottom);
    aff_max = &addScaleMark("myGraphLabel1", 0).addPart<Text>("texte", box, style, top);
}

void GraphPlots::setValueLabels(const QString& bottom, const QString& top)
{
    aff_min->setText(bottom);
    aff_max->setText(top);
}

void GraphPlots::placeValueLabels(const ValueScale& scale)
{
    aff_min->parent()->setY(scale.minY);
    aff_max->parent()->setY(scale.maxY);
}

void GraphPlots::showCurve(const Curve& curve)
{
    mcCurveFond.show(curve);
    mcCurveLine.show(curve);
}

// The copy loses its dots; the caller's curve keeps them.
void GraphPlots::showStripCurve(Curve curve)
{
    curve.dots.clear();
    mcCurveFond2.show(curve);
    mcCurveLine2.show(curve);
}

void GraphPlots::showWindow(const ZoomWindow& window, bool held)
{
    mcWindow.setRect({window.Window_xmin, strip.top(), window.width(), strip.height()});
    mcWindow.setOpacity(held ? 0.4 : 0.2);
    QPainterPath grips;
    // Grips 5 wide overlap when the window is narrower than that. With the default odd-even rule
    // the overlap would be a hole.
    grips.setFillRule(Qt::WindingFill);
    for (const double edge : {window.Window_xmin, window.Window_xmax})
        grips.addPath(capsule(centredRect(5, 22).translated(edge, strip.center().y())));
    grips_.setPath(grips);
}

void GraphPlots::showBand(double x1, double x2)
{
    mcWindowBig.setRect({std::min(x1, x2), big.top(), std::abs(x2 - x1), big.height()});
    mcWindowBig.setVisible(true);
}

} // namespace lumo
