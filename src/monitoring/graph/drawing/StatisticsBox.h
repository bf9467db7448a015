#pragma once

#include "monitoring/graph/drawing/GraphLayout.h"
#include "shell/services/Drawing.h"

namespace lumo {

/// The box under the graph: the time that it speaks of, and three figures with their labels and units.
class StatisticsBox : public Node {
public:
    explicit StatisticsBox(const GraphLayout& layout);

    /// Shows the box, as yet without figures.
    void setLabels(const QStringList& labels, const QStringList& units);
    void setFigures(const QStringList& figures, const QString& time);
    void clear();

private:
    struct Figure {
        Text* label;
        Text* value;
        Text* unit;
    };

    std::vector<Figure> figures_;
    Text* mcTime;
};

} // namespace lumo
