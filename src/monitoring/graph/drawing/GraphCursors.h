#pragma once

#include "monitoring/graph/drawing/GraphLayout.h"
#include "monitoring/graph/model/CursorReading.h"
#include "shell/services/Drawing.h"

namespace lumo {

/// The vertical cursor with its marker on the strip, the horizontal cursor, and what is read at them.
class GraphCursors {
public:
    GraphCursors(Node& graph, const GraphLayout& layout);

    void placeVertical(double bigX, double stripX);
    void showVertical();
    void showReading(const CursorReading& reading);
    /// With its read-outs.
    void hideVertical();
    /// These keep their texts.
    void showTime(bool shown);
    void showReadOuts(bool shown);

    /// At a height on the value scale, with the value there if there is one.
    void showHorizontal(double y, const QString& value);
    void hideHorizontal();
    double horizontalY() const { return mcCurseur3.y() - big_.bottom(); }

    Node& mcCurseur;
    Node& mcCurseur2;
    Node& mcCurseur3;

private:
    struct ReadOut {
        Text* label;
        Text* texte;
    };

    QRectF big_;
    Shape& plate_;
    Text& mcValeurY;
    Text& mcTime;
    /// `mcValeur`, then `mcValeur1` to `mcValeur4`.
    std::vector<ReadOut> readOuts_;
};

} // namespace lumo
