#pragma once

#include "controls/PanelControl.h"

#include <span>

namespace lumo {

/// The control that a control node's `type` stands for.
struct ControlKind {
    QString type;
    std::function<std::unique_ptr<PanelControl>()> make;
};

template <class Control, class... Args>
ControlKind controlKind(const QString& type, Args... args)
{
    return {type, [args...] { return std::make_unique<Control>(args...); }};
}

/// The group that a group node's `type` stands for.
struct GroupKind {
    /// What the group hands on from a control node, besides its parameters, its place and `hide`.
    enum Extra { nothing, nodeID, scale };

    QString type;
    std::string name;
    Extra hands;
    std::vector<ControlKind> controls;
};

/// The groups whose controls live in this library. The command panel adds those of the graph and the week timer.
std::span<const GroupKind> controlGroups();

/// Those that the panel beside a camera's picture takes.
std::span<const GroupKind> cameraGroups();

} // namespace lumo
