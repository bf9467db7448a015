#pragma once

#include "platform/Numbers.h"

#include <QRectF>

#include <algorithm>

namespace lumo {

/// Equal cells over an area whose top left corner is the origin. They count from 0 in reading order.
struct ViewGrid {
    QSizeF area;
    int nbr_column;
    int nbr_line;

    qint64 cellCount() const { return qint64(nbr_column) * nbr_line; }

    /// A point on the rim belongs to the nearest cell.
    qint64 cellAt(QPointF point) const
    {
        const auto index = [](double share, int count) {
            return std::clamp(truncateToInt(share * count), 0, count - 1);
        };
        return qint64(index(point.y() / area.height(), nbr_line)) * nbr_column +
               index(point.x() / area.width(), nbr_column);
    }

    QRectF rectOf(qint64 cell) const
    {
        const QSizeF size(area.width() / nbr_column, area.height() / nbr_line);
        const qint64 line = cell / nbr_column;
        const qint64 column = cell % nbr_column;
        return {QPointF(double(column) * size.width(), double(line) * size.height()), size};
    }
};

} // namespace lumo
