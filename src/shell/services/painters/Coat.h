#pragma once

#include "platform/Node.h"
#include "shell/services/State.h"

#include <array>
#include <optional>
#include <vector>

namespace lumo {

/// What one cell of a painter's table does to a part. What it leaves out stays as it is.
struct Finish {
    constexpr Finish() = default;
    constexpr Finish(Rgb tint, double factor = 1) : colour(tint), opacity(factor) {}

    static constexpr Finish opacityOnly(double factor)
    {
        Finish finish;
        finish.opacity = factor;
        return finish;
    }

    static constexpr Finish shownIf(bool shown)
    {
        Finish finish;
        finish.visible = shown;
        return finish;
    }

    std::optional<Rgb> colour;
    std::optional<double> opacity;
    std::optional<bool> visible;
};

inline constexpr Finish untouched;
inline constexpr Finish shown = Finish::shownIf(true);
inline constexpr Finish hidden = Finish::shownIf(false);

/// One call of a painter. It gathers the rows, of which a later one wins, and changes each part once, when it ends.
class Coat {
public:
    /// The names of some parts, set apart by blanks, with one finish for each column or a single one for all columns.
    struct Row {
        Row(const char* names, Finish all) : Row(names, all, all, all, all, all) {}
        Row(const char* names, Finish a, Finish b, Finish c = {}, Finish d = {}, Finish e = {})
            : parts(names), finishes{a, b, c, d, e}
        {
        }

        const char* parts;
        std::array<Finish, 5> finishes;
    };
    using Rows = std::initializer_list<Row>;

    /// In place of the names: the element as a whole.
    static constexpr const char* itself = nullptr;

    explicit Coat(Node& element) : element_(element) {}
    Coat(const Coat&) = delete;
    Coat& operator=(const Coat&) = delete;
    ~Coat();

    Coat& always(Rows rows) { return column(0, rows); }
    /// Takes the column of the state; a state without a column paints nothing.
    Coat& byState(State state, std::initializer_list<State> columns, Rows rows);
    /// For the many tables whose columns are `select` and `unselect`.
    Coat& bySelection(State state, Rows rows) { return byState(state, {State::select, State::unselect}, rows); }
    /// For the sliders and the wheel, whose columns are `unselect` and `inactif`.
    Coat& byBlocking(State state, Rows rows) { return byState(state, {State::unselect, State::inactif}, rows); }
    Coat& add(Node* part, const Finish& finish);

private:
    Coat& column(size_t index, Rows rows);

    Node& element_;
    std::vector<std::pair<Node*, Finish>> changes_;
};

} // namespace lumo
