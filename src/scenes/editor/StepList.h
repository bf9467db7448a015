#pragma once

#include "scenes/editor/myLineScene_V2.h"
#include "scenes/panel/ScrollList.h"

namespace lumo {

/// The rows of the scene editor, of which at most one is lit.
class StepList : public ScrollList {
public:
    static constexpr double rowsLeft = 25;

    explicit StepList(const QRectF& window);

    /// With null for a tap beside the rows.
    CallbackSlot<const myLineScene_V2*> onRowTap;

    void show(const std::vector<ListedStep>& steps, DelayUnit unit);
    /// Null when there is no such row.
    myLineScene_V2* row(int n) const;
    /// Lights this row, or none, and no other.
    void light(const myLineScene_V2* lit);
    void bringIntoView(const myLineScene_V2& row) { reveal(row.y(), row.y() + row.rect.height()); }
};

} // namespace lumo
