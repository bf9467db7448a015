/*
 * Turns steps into rows of equal height and taps into rows. show() replaces the rows, so earlier
 * row pointers end there and the caller lights its selection again. Row n belongs to step n of the
 * vector.
 */
#include "scenes/editor/StepList.h"

namespace lumo {
namespace {

constexpr double tapTravel = 10;
constexpr double padding = 5;
constexpr double pitch = myLineScene_V2::rect.height();

} // namespace

StepList::StepList(const QRectF& window) : ScrollList(window, tapTravel)
{
    // floor() matters above the first row: at y 2 it gives -1 and so null, where plain truncation
    // would give row 0.
    onTap = [this](QPointF point) { onRowTap(row(truncateToInt(std::floor((point.y() - padding) / pitch)))); };
}

void StepList::show(const std::vector<ListedStep>& steps, DelayUnit unit)
{
    rows.removeChildren();
    const double largest = largestDelay(steps);
    int n = 0;
    for (const ListedStep& step : steps) {
        rows.add<myLineScene_V2>(n, largest, step, unit).setPosition(rowsLeft, padding + pitch * n);
        ++n;
    }
    setExtent(pitch * n + 2 * padding);
}

myLineScene_V2* StepList::row(int n) const
{
    const auto& all = rows.children();
    return n >= 0 && n < std::ssize(all) ? static_cast<myLineScene_V2*>(all[size_t(n)].get()) : nullptr;
}

void StepList::light(const myLineScene_V2* lit)
{
    for (int n = 0; myLineScene_V2* each = row(n); ++n) {
        if (each->select != (each == lit))
            each->setColor(each == lit ? State::select : State::unselect);
    }
}

} // namespace lumo
