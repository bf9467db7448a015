#pragma once

#include "connections/ControlStatus.h"
#include "controls/sliders/Scale.h"
#include "data/store/ControlParams.h"

namespace lumo {

/// What a room controller's operating mode means for its set-point.
class SetpointRules {
public:
    explicit SetpointRules(const ControlParams& param = {});

    /// Where a set-point goes.
    struct Target {
        /// Added to the set-point when it is written.
        double offset = 0;
        /// For a controller with one object for each mode; empty in a mode that cannot be adjusted.
        std::optional<QString> address;

        bool operator==(const Target&) const = default;
    };

    /// Takes the range and the target of the reported mode.
    void follow(const ControlStatus& status);
    /// The set-point that counts in the reported mode.
    double setpoint(const ControlStatus& status) const;

    SliderRange range;
    Target target;

private:
    struct Mode;

    static const Mode& modeOf(const ControlStatus& status);
    SliderRange rangeOf(const Mode& mode, AcMode season) const;
    double temperature(const QString& key, double standard) const;

    ControlParams param_;
    bool fixedRange_;
    bool objectPerMode_;
};

} // namespace lumo
