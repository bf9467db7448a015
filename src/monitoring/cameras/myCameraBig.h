#pragma once

#include "monitoring/cameras/CameraView.h"

namespace lumo {

class myCameraCmd;

/// One camera on the whole page. Its command panel stands beside the picture, or under it in portrait.
class myCameraBig : public CameraView {
public:
    myCameraBig();

    void setParam(const PageRecord& record) override;
    void deleteListener() override;

    /// The picture has been pressed.
    CallbackSlot<> f_Close;
    /// What the page has to show of the view from left to right.
    Zone& mcZn2;

private:
    void drawCloseMark();

    myCameraCmd& mcCmd;
};

} // namespace lumo
