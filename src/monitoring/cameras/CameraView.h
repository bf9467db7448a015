#pragma once

#include "controls/PageTile.h"
#include "monitoring/cameras/myCameraLoader.h"
#include "shell/services/Drawing.h"

namespace lumo {

/// What the grid tile and the full view share: a camera's name, its live picture on a card, and the no-signal mark.
/// The origin is the top left corner of the touch area, and that area alone takes presses.
class CameraView : public PageTile {
public:
    /// Called once.
    virtual void setParam(const PageRecord& record);
    void setColor(State state) override;
    void deleteListener() override;

    ControlParams param;

protected:
    struct Plan {
        QSizeF size;
        QRectF card;
        /// The part of the card that shows the picture.
        QRectF window;
        QRectF name;
        int nameSize;
        double markSize;
    };

    explicit CameraView(const Plan& plan);

private:
    myCameraLoader::View draw(const Plan& plan);

    myCameraLoader::View view_;
    Text& name_;
    std::optional<myCameraLoader> loader_;
};

} // namespace lumo
