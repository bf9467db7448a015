#pragma once

#include "controls/sliders/Scale.h"
#include "controls/sliders/faces/Cursors.h"
#include "data/store/ControlParams.h"

namespace lumo {

/// The drawing of a slider. It adds its named parts to the slider, whose origin is the middle of the track; the zones
/// `mcZnUp` and `mcZnDown`, where it has them, are the keys.
class SliderFace {
public:
    struct Reading {
        /// Where the value stands on the track.
        double place;
        double value;
        QString number;
    };

    virtual ~SliderFace() = default;

    virtual SliderCursor& cursor() const = 0;
    virtual void show(const Reading& reading) = 0;
    /// `unselect` or `inactif`.
    virtual void setColor(State state) = 0;
    /// Writes the captions that follow the language.
    virtual void translate(const ControlParams&) {}

    const SliderTrack track;
    /// What the slider is called in a scene.
    const QString title;
    const QString unit;

protected:
    SliderFace(Node& slider, const SliderTrack& track, const QString& title, const QString& unit)
        : track(track), title(title), unit(unit), slider(slider)
    {
    }

    Node& slider;
};

} // namespace lumo
