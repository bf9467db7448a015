#pragma once

#include "connections/StatusControl.h"
#include "controls/PanelControl.h"
#include "controls/views/MultiViewFace.h"
#include "platform/ImageLoader.h"

namespace lumo {

/// A grid of labelled cells. A press writes the number of its cell; the highlight follows what the status reports.
class myMultiView : public PanelControl, public StatusControl {
public:
    void setParam(const ControlParams& params, const QString& nodeID) override;
    void deleteListener() override;
    void setStatus(const KNXEvent& event) override;

protected:
    /// The grid that it is drawn with, until its parameters name theirs.
    explicit myMultiView(const ViewGrid& grid);

private:
    void press();
    void setAff();
    double firstView() const { return numberOr(param.number("idSelectFirstView"), 0); }

    ViewGrid grid_;
    MultiViewFace face_;
    ImageLoader loader_;
};

struct myMultiView_4x4 : myMultiView {
    myMultiView_4x4() : myMultiView({{368, 328}, 4, 4}) {}
};

struct myMultiView_3x2 : myMultiView {
    myMultiView_3x2() : myMultiView({{368, 232}, 3, 2}) {}
};

} // namespace lumo
