#pragma once

#include "controls/colour/myRGBSelection.h"
#include "controls/sliders/DraggedControl.h"

namespace lumo {

/// The colour wheel. It changes the colour of a light and keeps its brightness.
class myColorCycle : public DraggedControl {
public:
    myColorCycle();

private:
    SliderCursor& build() override;
    void merge(const ValueEvent& report) override;
    void statusHeldBack() override {}
    void takeStatus() override;
    void followFinger() override;
    void setAff() override;
    std::optional<Setting> setting() const override;
    QString write() override;
    SliderStep sceneStep() const override;

    void showSwatch(double opacity);
    RGBValue v_send() const;

    myRGBSelection* disc_;
    Node* mcColorSelect;
    SliderCursor* mcCurseur;

    std::optional<Hue> valeur;
    /// The brightness, in per cent.
    double v_max = 100;
};

} // namespace lumo
