#pragma once

#include "controls/views/ViewGrid.h"
#include "platform/Picture.h"
#include "shell/services/Drawing.h"

namespace lumo {

/// The drawing of a view selector. Without a picture each label is a key that fills its cell; over a picture it is a
/// strip at the foot of the cell, and the highlight only a frame.
class MultiViewFace {
public:
    /// It has one label for each cell of `grid`.
    MultiViewFace(Node& selector, const ViewGrid& grid);

    size_t labelCount() const { return labels_.size(); }
    void setLabel(size_t index, const QString& text) { labels_[index].mcTxt.setText(text); }
    /// Labels for which this grid has no cell are hidden.
    void setGrid(const ViewGrid& grid);
    void setPicture(const QImage& image);
    void highlight(std::optional<qint64> cell);

    /// Where the finger is, from the top left corner of the grid.
    QPointF pointer() const { return mcImage.pointer(); }

private:
    struct Label {
        Node& holder;
        Shape& mcFond;
        Text& mcTxt;
    };

    void arrange();

    ViewGrid grid_;
    Picture& mcImage;
    Shape& dividers_;
    Node& mcCurseur;
    Shape& cursorFill_;
    Shape& cursorFrame_;
    std::vector<Label> labels_;
};

} // namespace lumo
