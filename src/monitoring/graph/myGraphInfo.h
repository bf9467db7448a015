#pragma once

#include "monitoring/graph/PacedGesture.h"
#include "monitoring/graph/drawing/GraphButtons.h"
#include "monitoring/graph/drawing/GraphCursors.h"
#include "monitoring/graph/drawing/GraphPlots.h"
#include "monitoring/graph/drawing/StatisticsBox.h"
#include "monitoring/graph/model/Excerpt.h"
#include "platform/HttpRequest.h"

namespace lumo {

/// The monitoring graph: how one group address behaved over a day, a week, a month or a year, as the box logged it.
/// A range is fetched once; zooming and the cursors work on what is kept. The origin is on the left edge of the plots.
class myGraphInfo : public PanelControl {
public:
    myGraphInfo();

    void setParam(const ControlParams& params, const QString& nodeID) override;
    void deleteListener() override;

    /// Asks the box for the current range, in place of any request that is still running.
    void startgetGraph();
    bool loading() const { return request_.running(); }

    const GraphRange& range() const { return range_; }
    /// The times at the two edges of the big graph.
    TimeSpan window() const { return shown_; }

private:
    // Data and drawing: myGraphInfo.cpp.
    void setUpScale();
    void read(const QByteArray& body);
    void showMessage(const QString& message);
    void setGraph();
    void setAffBottom();
    void clearFigures();
    void SetAffValues();
    void showLevel(double y);

    void initDisplay();
    void set_From_To();
    void setDateWindow();
    void placeCursor();

    // Buttons and touch: GraphTouch.cpp.
    void listen();
    void chooseType(RangeType type);
    void chooseMode(GraphMode mode);
    void step(int direction);
    void openPicker();
    void takePick(qint64 date, TimeSpan period, TimeSpan window);
    void exportCsv() const;
    void pressBigGraph();
    void moveCursor();
    void pressStrip();
    void editWindow(ZoomWindow::Step step);
    void pressScale();
    void redrawWindow();
    double fingerX() const;

    const GraphLayout layout_;
    GraphPlots plots_{*this, layout_};
    GraphCursors cursors_{*this, layout_};
    StatisticsBox& mcInfo = addPart<StatisticsBox>("mcInfo", layout_);
    Text& mcTitre;
    Text& mcTexte;
    GraphButtons buttons_{*this, layout_};

    ControlParams param;
    GraphParams values_;
    /// Empty when the graph has no interface to ask.
    QString target_;
    HttpRequest request_;
    std::optional<GraphSeries> v_Graph;
    /// What the big graph last showed of the series.
    std::optional<Excerpt> excerpt_;

    /// The reference time: ranges are taken around it, and the vertical cursor stands on it.
    qint64 AT = Clock::now();
    GraphRange range_;
    ZoomWindow window_{layout_.plotWidth()};
    /// Follows `window_` when a gesture has ended.
    TimeSpan shown_;
    ValueScale scale_;

    GraphMode znMode = GraphMode::zoom;
    PacedGesture gesture_;
    bool released_ = false;
};

} // namespace lumo
