/*
 * Thins out a line while its points come in from left to right. Each point passes from add, which
 * cuts at the plot's sides, to take, which gathers one pixel column at a time; closeColumn then
 * writes the column out as a few points or as a solid bar. After a solid column the line's exit
 * point is held back, and leaveSolid adds it once the solid run ends. Finishing moves the result
 * out, so a tracer serves for one line.
 */
#include "monitoring/graph/model/Tracer.h"

#include <algorithm>
#include <cmath>

namespace lumo {
namespace {

constexpr double overhang = 4;
/// Far above any plot, and still cheap to paint.
constexpr double ceiling = -10'000;
constexpr int mostSinglePoints = 3;
constexpr double leastSolidHeight = 3;

} // namespace

void Tracer::add(double x, double y)
{
    if (previous_) {
        // The left edge comes first, so a piece that crosses the whole plot still yields its two
        // cuts in order.
        for (const double edge : {-overhang, width_ + overhang}) {
            if (previous_->x() < edge && x > edge)
                take({edge, std::lerp(previous_->y(), y, (edge - previous_->x()) / (x - previous_->x()))});
        }
    }
    if (x >= -overhang && x <= width_ + overhang)
        take({x, y});
    previous_ = {x, y};
}

Tracing Tracer::finish()
{
    // This order matters: closing the last column may itself leave an exit point to be added.
    closeColumn();
    leaveSolid();
    return std::move(tracing_);
}

void Tracer::take(QPointF point)
{
    point.setY(std::clamp(point.y(), ceiling, 0.0));
    if (column_.count == 0 || point.x() >= column_.left + 1) {
        closeColumn();
        column_ = {std::floor(point.x()), 0, point, point, point, point};
    }
    ++column_.count;
    column_.last = point;
    if (point.y() < column_.top.y())
        column_.top = point;
    if (point.y() > column_.bottom.y())
        column_.bottom = point;
}

void Tracer::closeColumn()
{
    const auto [left, count, first, top, bottom, last] = column_;
    if (count == 0)
        return;
    if (purpose_ == Edge || count <= mostSinglePoints || bottom.y() - top.y() < leastSolidHeight) {
        leaveSolid();
        // The extremes are joined in the order they were met. At equal x only a top that was also
        // the first point goes before the bottom.
        const bool rising = bottom.x() < top.x() || (bottom.x() == top.x() && top != first);
        for (const QPointF point : {first, rising ? bottom : top, rising ? top : bottom, last})
            append(point);
        if (count == 1)
            tracing_.dots << first;
        return;
    }

    QRectF bar(QPointF(left, top.y()), QPointF(left + 1, bottom.y()));
    // The column before was solid too, so the bar is stretched to where the line left that one and
    // no gap shows.
    if (solidExit_ && solidExit_->x() >= left - 1) {
        // Under a run of solid columns the line takes the flattest way, which is the cheapest to paint.
        bar.setTop(std::min(bar.top(), solidExit_->y()));
        bar.setBottom(std::max(bar.bottom(), solidExit_->y()));
        append({first.x(), std::clamp(tracing_.line.last().y(), bar.top(), bar.bottom())});
    } else {
        leaveSolid();
        append(first);
    }
    tracing_.solid << bar;
    solidExit_ = last;
}

void Tracer::append(QPointF point)
{
    if (tracing_.line.isEmpty() || tracing_.line.last() != point)
        tracing_.line << point;
}

void Tracer::leaveSolid()
{
    if (solidExit_)
        append(*solidExit_);
    solidExit_.reset();
}

} // namespace lumo
