#pragma once

#include <QPolygonF>

#include <optional>

namespace lumo {

/// A line of any number of points, brought down to what a plot can show.
struct Tracing {
    QPolygonF line;
    /// Pixel columns in which the line runs up and down so often that it fills them.
    QList<QRectF> solid;
    /// The given points, where they stand far enough apart to be told from the line.
    QPolygonF dots;
};

/// Keeps the first, lowest, highest and last point of each pixel column, so that no spike is lost, and cuts the line
/// off just outside the plot. Nothing is drawn below the bottom edge, where y is 0.
class Tracer {
public:
    /// The edge of an area has no line to hide behind, so none of its columns are made solid.
    enum Purpose { Line, Edge };

    explicit Tracer(double plotWidth, Purpose purpose = Line) : width_(plotWidth), purpose_(purpose) {}

    /// From left to right.
    void add(double x, double y);
    Tracing finish();

private:
    struct Column {
        double left = 0;
        int count = 0;
        QPointF first, top, bottom, last;
    };

    void take(QPointF point);
    void closeColumn();
    void append(QPointF point);
    void leaveSolid();

    double width_;
    Purpose purpose_;
    std::optional<QPointF> previous_;
    Column column_;
    /// Where the line leaves the last column, while that is a solid one.
    std::optional<QPointF> solidExit_;
    Tracing tracing_;
};

} // namespace lumo
