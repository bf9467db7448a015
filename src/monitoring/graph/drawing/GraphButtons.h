#pragma once

#include "controls/buttons/myBtnCmd.h"
#include "monitoring/graph/drawing/GraphLayout.h"
#include "monitoring/graph/model/GraphRange.h"

namespace lumo {

/// What a press on the big graph does.
enum class GraphMode { zoom, curseur };

/// The buttons of a graph, and the box between the step buttons that names the range.
class GraphButtons {
public:
    GraphButtons(Node& graph, const GraphLayout& layout);

    void selectType(RangeType type);
    void selectMode(GraphMode mode);
    void showModes(bool shown);
    bool modesShown() const { return modes_.front()->visible(); }
    void setDate(const QString& text) { date_.setText(text); }
    void deleteListener();

    CallbackSlot<RangeType> onType;
    CallbackSlot<GraphMode> onMode;
    /// -1 or 1.
    CallbackSlot<int> onStep;
    CallbackSlot<> onDate;
    CallbackSlot<> onCsv;
    CallbackSlot<> onPng;

private:
    myBtnCmd& add(std::string name, const ButtonShape& shape, const QString& caption, QPointF centre,
                  CallbackSlot<> action);
    void addTypes();
    void addModes(double x);

    Node& graph_;
    Node& mcDate;
    Text& date_;
    std::vector<myBtnCmd*> all_;
    std::vector<myBtnCmd*> types_;
    std::vector<myBtnCmd*> modes_;
};

} // namespace lumo
