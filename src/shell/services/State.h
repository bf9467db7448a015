#pragma once

namespace lumo {

/// What an element asks its painter for. Each painter knows a few of these and passes over the others.
enum class State {
    unselect,
    select,
    inactif,
    actif,
    today,
    select2, ///< A day inside the chosen range.
    set,     ///< An option list that can be edited.
    ON,
    OFF,
    // The part of a time or date field that is being edited; M is the minutes or the month.
    select_H,
    select_M,
    select_D,
    select_Y,
};

} // namespace lumo
