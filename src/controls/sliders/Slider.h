#pragma once

#include "controls/ShownNumber.h"
#include "controls/sliders/DraggedControl.h"
#include "controls/sliders/faces/SliderFace.h"
#include "shell/services/LangElem.h"

namespace lumo {

/// A number on a track, with a cursor to drag and, on most faces, two keys. As it stands it shows the mean of its
/// status addresses and writes its rounded value; the kinds of slider say where they differ.
class Slider : public DraggedControl, public LangElem {
public:
    void deleteListener() override;
    void setText() override;

protected:
    explicit Slider(FirstWrite firstWrite = FirstWrite::atPress) : DraggedControl(firstWrite) {}

    /// Builds the drawing and reads what the kind has of its own. `range` and `precision` have been read.
    virtual std::unique_ptr<SliderFace> setUp() = 0;
    /// The values that the two ends of the track stand for when a value is drawn.
    virtual SliderRange drawnRange() const { return range; }
    /// How far along the track the cursor follows a finger that is at this share.
    virtual double reachable(double share) const { return share; }
    virtual QString numberShown() const { return shownNumber(valeur(), precision); }

    void merge(const ValueEvent& report) override;
    void takeStatus() override { value = objStatus.valeur; }
    void setAff() override;
    std::optional<Setting> setting() const override;
    QString write() override;
    SliderStep sceneStep() const override;

    bool displayOnly() const { return param.text("hideCursor") == u"1"; }
    /// The rounded value.
    double valeur() const { return roundedTo(value, precision); }

    double value = NaN;
    SliderRange range;
    double precision = 1;

private:
    SliderCursor& build() final;
    void followFinger() final;

    std::unique_ptr<SliderFace> face_;
    double fingerShare_ = 0;
};

} // namespace lumo
