/*
 * Runs the graph page: it requests the log of a range and shows it as a big graph, an overview
 * strip and a set of figures. A request leaves through startgetGraph and returns to read, which
 * keeps the series and has setGraph draw it. There setAffBottom comes first, since it takes the
 * excerpt and fits the scale that the curve and the level cursor use. set_From_To turns range and
 * window into the times shown, so after a change to either it has to run before setGraph.
 */
#include "monitoring/graph/myGraphInfo.h"

#include "monitoring/graph/model/Statistics.h"
#include "platform/Numbers.h"
#include "shell/services/Dates.h"
#include "shell/services/Globals.h"
#include "shell/services/Txt.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

/// A text over the middle of the plots, in a holder that has its own place.
Text& addCentredText(Node& graph, const char* name, QPointF place, const GraphLayout& layout, double width, int size)
{
    // The box is shifted by what the holder's place lacks to the middle: with plots 800 wide and a
    // holder at 290, by 110.
    const QRectF box = centredRect(width, 36).translated(layout.plotWidth() / 2 - place.x(), 0);
    Text& text = addLabel(graph, name, box, {.size = size, .align = Align::centre});
    text.parent()->setPosition(place);
    return text;
}

QString requestType(RangeType range, InfoType kind)
{
    // The names are indexed by the range type and must follow its order. Switches ask for their
    // edges on ranges longer than a day.
    constexpr const char* names[] = {"day", "week", "month", "year"};
    return kind == InfoType::onOff && range != RangeType::day ? "edge" : names[static_cast<size_t>(range)];
}

} // namespace

// The layout comes first because the texts are placed by it. The scale has no bounds until
// setUpScale fills them in.
myGraphInfo::myGraphInfo()
    : layout_{Globals.stage_width > Globals.stage_height ? Globals.stage_width : GraphLayout::drawnWidth},
      mcTitre(addCentredText(*this, "mcTitre", {layout_.centred(290), GraphLayout::headerY}, layout_,
                             layout_.plotWidth() - 2 * smallLine.width - 20, 20)),
      mcTexte(addCentredText(*this, "mcTexte", {layout_.centred(-130), plots_.big.center().y()}, layout_,
                             layout_.plotWidth(), Look::headingText)),
      range_(RangeType::day, Dates::dayOf(AT)), scale_(plots_.big.height(), NaN, NaN)
{
    request_.onComplete = [this](const QByteArray& body) { read(body); };
    // A failed request is read as an empty answer, so both outcomes end in the same place.
    request_.onError = [this](const HttpError&) { read({}); };
    initDisplay();
    listen();
}

void myGraphInfo::setParam(const ControlParams& params, const QString&)
{
    buttons_.selectType(RangeType::day);
    mcTitre.setText(Globals.Name_Fonction);
    param = params;
    // The scale and its labels depend on these values, and the request on the target set below, so
    // the order has to stay.
    values_ = GraphParams(params);
    setUpScale();
    codeCouleur.setColorGraphInfo(*this);
    if (param.has("int_ID"))
        target_ = Globals.setURLBox(Globals.URL_infoGraph, param.text("int_ID"));
    startgetGraph();
}

void myGraphInfo::deleteListener()
{
    // Keeps startgetGraph from sending anything from here on, whatever still calls it.
    released_ = true;
    setTouchable(false);
    request_.cancel();
    gesture_.abandon();
    buttons_.deleteListener();
}

void myGraphInfo::setUpScale()
{
    scale_.min = param.number("vmin");
    scale_.max = param.number("vmax");
    if (values_.isQuantity()) {
        // The labels start out empty; setAffBottom writes the figures once there is a series.
        plots_.addValueLabels({}, {});
        mcInfo.setLabels(values_.infoType == InfoType::value ? QStringList{Txt.graph_t7, Txt.graph_t8, Txt.graph_t9}
                                                             : QStringList{"START", "STOP", "DIFF."},
                         QStringList(3, values_.unit));
    } else if (values_.infoType == InfoType::onOff) {
        // Replaces the bounds just read with 0 and 1, and keeps the height.
        scale_ = {scale_.height, 0, 1};
        plots_.addValueLabels(param.label("txt_OFF"), param.label("txt_ON"));
        mcInfo.setLabels({Txt.graph_t10, Txt.graph_t11, Txt.graph_t9}, {"x", "x", ""});
    } else {
        if (values_.infoType == InfoType::hvac)
            plots_.addHeatingModes();
        return;
    }
    plots_.placeValueLabels(scale_);
}

void myGraphInfo::startgetGraph()
{
    if (target_.isEmpty() || released_)
        return;
    plots_.showCurve({});
    plots_.showStripCurve({});
    // The message also hides the mode buttons, by which setGraph knows that the kept series must
    // not be drawn.
    showMessage(Txt.graph_t5);

    // Replaces a text that is there but empty, too.
    const auto filled = [this](const char* key, const char* otherwise) {
        return param.text(key).isEmpty() ? otherwise : param.text(key);
    };
    // Times are held in milliseconds and sent in whole seconds.
    request_.get(target_, {{"ts_start", QString::number(range_.from / Dates::secondMs)},
                           {"ts_stop", QString::number(range_.to / Dates::secondMs)},
                           {"gad", param.text("adr_KNX_status_1", "undefined")},
                           {"type", requestType(range_.dt_type, values_.infoType)},
                           {"option", ""},
                           {"sn", filled("sn_box", "local")},
                           {"int_ID", filled("int_ID", "0")}});
}

void myGraphInfo::read(const QByteArray& body)
{
    auto series = GraphSeries::read(body, values_, range_.dt_type);
    if (!series) {
        // The earlier series is kept, but the message stops setGraph from using it.
        showMessage(Txt.graph_t6);
        clearFigures();
        return;
    }
    v_Graph = std::move(series);
    // Has to precede setGraph, which does nothing while a message is up.
    showMessage({});
    setGraph();
    // The strip has a scale of its own over the whole series, so zooming leaves its curve as it
    // is.
    const ValueScale whole = ValueScale::ofWhole(*v_Graph, values_.infoType, plots_.strip.height());
    plots_.showStripCurve(Curve::of(*v_Graph, values_.infoType, {range_, plots_.strip.width(), whole}));
}

/// While there is one, the graph has no data to zoom into or to read.
void myGraphInfo::showMessage(const QString& message)
{
    mcTexte.setText(message);
    mcTexte.parent()->setVisible(!message.isEmpty());
    buttons_.showModes(message.isEmpty());
}

void myGraphInfo::setGraph()
{
    // While another range is on its way or could not be read, the kept series is not what the axes name.
    if (!v_Graph || !buttons_.modesShown())
        return;
    setAffBottom();
    plots_.showCurve(Curve::of(*v_Graph, values_.infoType, {shown_, plots_.big.width(), scale_}));
    // The scale or the series may have changed under a cursor that stayed in place, so visible
    // ones get new texts.
    if (cursors_.mcCurseur.visible())
        SetAffValues();
    if (cursors_.mcCurseur3.visible())
        showLevel(cursors_.horizontalY());
}

void myGraphInfo::setAffBottom()
{
    excerpt_ = Excerpt::of(*v_Graph, values_.infoType, shown_);
    if (!excerpt_) {
        // A line may still cross the window, on its way over a gap in the log.
        scale_ = ValueScale::ofWhole(*v_Graph, values_.infoType, scale_.height);
        clearFigures();
        return;
    }
    const QString time = Statistics::timeText(*excerpt_, shown_);
    if (values_.infoType == InfoType::value) {
        const auto [lowest, highest, average] = Statistics::ofMeasurement(*v_Graph, *excerpt_);
        mcInfo.setFigures({values_.shown(lowest), values_.shown(highest), values_.shown(average)}, time);
        plots_.setValueLabels(values_.shown(lowest), values_.shown(highest));
        // The fit moves the bounds, so the labels can only be placed after it, at the end.
        scale_.fitMeasurement(lowest, highest);
    } else if (values_.infoType == InfoType::cumulative) {
        const auto [start, stop, largestDiff] = Statistics::ofMeter(*v_Graph, *excerpt_);
        mcInfo.setFigures({values_.shown(start), values_.shown(stop), values_.shown(stop - start)}, time);
        scale_.fitMeter(*v_Graph, largestDiff);
        // The lower label names the floor of the bars, which is below 0 only if some bucket has a
        // negative difference.
        plots_.setValueLabels(scale_.min < 0 ? values_.shown(scale_.min) : "0", values_.shown(largestDiff));
    } else {
        const auto [on, off, onPercent] = Statistics::ofSwitch(*v_Graph, *excerpt_);
        mcInfo.setFigures({QString::number(on), QString::number(off), figureText(onPercent, 1) + " %"}, time);
    }
    plots_.placeValueLabels(scale_);
}

void myGraphInfo::clearFigures()
{
    mcInfo.clear();
    // The labels of a switch are fixed texts from setUpScale and stay.
    if (values_.isQuantity())
        plots_.setValueLabels({}, {});
}

void myGraphInfo::SetAffValues()
{
    // Needs a series to be there. Without a reading at this time, the cursor's text is left as it
    // was.
    if (const auto reading = CursorReading::at(AT, *v_Graph, values_, range_.dt_type))
        cursors_.showReading(*reading);
}

void myGraphInfo::showLevel(double y)
{
    // Goes from the height back to a value, so the same y reads differently after the scale has
    // been fitted anew.
    const double value = scale_.valueAt(y);
    const QString plain = values_.infoType == InfoType::onOff ? figureText(value, 2) : QString();
    cursors_.showHorizontal(y, values_.isQuantity() ? values_.withUnit(value) : plain);
}

void myGraphInfo::initDisplay()
{
    cursors_.hideVertical();
    cursors_.hideHorizontal();
    mcTexte.parent()->setVisible(false);
    window_.widen();
    set_From_To();
}

/// Shows the range and the window as they now stand.
void myGraphInfo::set_From_To()
{
    shown_ = window_.times(range_);
    // A cursor left outside the shown times moves to their middle and is hidden, so it does not
    // point at a moment nobody chose.
    if (AT < shown_.from || AT > shown_.to) {
        AT = shown_.timeAt(0.5);
        cursors_.hideVertical();
    }
    placeCursor();
    plots_.showWindow(window_);
    plots_.setAxeX(TimeAxis::ofWindow(range_, window_));
    plots_.setAxeX_2(TimeAxis::ofStrip(range_, plots_.strip.width()));
    buttons_.setDate(range_.text());
}

void myGraphInfo::setDateWindow()
{
    buttons_.setDate(windowText(shown_));
}

void myGraphInfo::placeCursor()
{
    // One moment, two places: at 9:00 with 6:00 to 12:00 shown of an ordinary day, it is halfway
    // across the big graph and at 0.375 of the strip.
    cursors_.placeVertical(shown_.shareOf(AT) * plots_.big.width(), range_.shareOf(AT) * plots_.strip.width());
}

} // namespace lumo
