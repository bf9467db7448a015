#pragma once

#include "monitoring/graph/drawing/CurveLayer.h"
#include "monitoring/graph/drawing/GraphLayout.h"
#include "monitoring/graph/model/TimeAxis.h"
#include "shell/services/Drawing.h"

namespace lumo {

/// The big graph and the overview strip, with their axes and curves, the zoom window and the band.
class GraphPlots {
public:
    GraphPlots(Node& graph, const GraphLayout& layout);

    void setAxeX(const std::vector<TimeAxis::Tick>& ticks);
    void setAxeX_2(const std::vector<double>& ticks);

    void addHeatingModes();
    void addValueLabels(const QString& bottom, const QString& top);
    void setValueLabels(const QString& bottom, const QString& top);
    void placeValueLabels(const ValueScale& scale);

    void showCurve(const Curve& curve);
    void showStripCurve(Curve curve);

    void showWindow(const ZoomWindow& window, bool held = false);
    /// Between two positions, in either order.
    void showBand(double x1, double x2);
    void hideBand() { mcWindowBig.setVisible(false); }

    const QRectF big;
    const QRectF strip;

private:
    Node& addScaleMark(const char* name, double y);

    Node& mcAxeX;
    Node& mcAxeX_2;
    Node& mcAxeY;
    CurveLayer& mcCurveFond;
    CurveLayer& mcCurveLine;
    CurveLayer& mcCurveFond2;
    CurveLayer& mcCurveLine2;
    Shape& mcWindow;
    Shape& grips_;
    Shape& mcWindowBig;
    Text* aff_min = nullptr;
    Text* aff_max = nullptr;
};

} // namespace lumo
