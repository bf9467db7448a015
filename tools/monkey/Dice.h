#pragma once

#include <QRandomGenerator>
#include <QRectF>

#include <algorithm>
#include <initializer_list>

namespace lumo::monkey {

/// All the chance of a run. Never roll twice among the arguments of one call: their order is the compiler's choice.
class Dice {
public:
    explicit Dice(quint32 seed) : random_(seed) {}

    /// Both ends included.
    int between(int lowest, int highest) { return random_.bounded(lowest, highest + 1); }
    bool oneIn(int rolls) { return random_.bounded(rolls) == 0; }
    double upTo(double limit) { return random_.bounded(limit); }
    QPointF within(const QRectF& area) { return area.topLeft() + QPointF{upTo(area.width()), upTo(area.height())}; }

    template <class Range>
    const auto& oneOf(const Range& choices)
    {
        return *std::next(std::begin(choices), between(0, int(std::size(choices)) - 1));
    }

    template <class T>
    T oneOf(std::initializer_list<T> choices)
    {
        return oneOf<std::initializer_list<T>>(choices);
    }

    /// Each choice is as likely as its `weight` says.
    template <class Range>
    const auto& weighted(const Range& choices)
    {
        double total = 0;
        for (const auto& choice : choices)
            total += choice.weight;
        double rest = upTo(total);
        return *std::find_if(std::begin(choices), std::prev(std::end(choices)),
                             [&rest](const auto& choice) { return (rest -= choice.weight) < 0; });
    }

private:
    QRandomGenerator random_;
};

} // namespace lumo::monkey
