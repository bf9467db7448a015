/*
 * Keeps a chosen day, the period around it and a window in that period, and shows them as marked
 * cells of a year and as text in the top bar. A press on a cell sets all three, while typed text
 * changes only the window. Paging to another year rebuilds the cells but leaves the choice alone.
 * Changes of the window go through setWindow(), which keeps field and marks in step, and the
 * result leaves by `f_OK` when OK is pressed.
 */
#include "monitoring/graph/picker/myCalendar_Big.h"

#include "monitoring/graph/picker/TypedWindow.h"
#include "shell/services/Dates.h"
#include "shell/services/Globals.h"
#include "shell/services/Txt.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr double leastWidth = 1024;
constexpr double margin = 10;
constexpr double fieldWidth = 320;
constexpr double yearWidth = 84;
constexpr double cellPitch = 30;
constexpr double weekdaysTop = 25;
constexpr double cellsTop = 40;

constexpr ButtonShape quarter = buttonShape("myBtnLineSmall_1_4_Right");
constexpr ButtonShape half = buttonShape("myBtnLineSmall_1_2_Right");

QSizeF layoutSize()
{
    // A stage 800 wide and 600 high is laid out as 1024 by 768, and the constructor scales that by
    // 800 / 1024 to fit.
    return QSizeF(Globals.stage_width, Globals.stage_height) * std::max(1.0, leastWidth / Globals.stage_width);
}

/// Adds what lies behind everything else and takes every press, and answers the row of the top bar.
Node& addBackground(Node& picker, QSizeF size)
{
    const double barHeight = Globals.barre_haut_h;
    picker.addPart<Shape>("mcFond", QRectF({}, size), codeCouleur.c_blanc);
    picker.add<Shape>(QRectF(0, 0, size.width(), barHeight), codeCouleur.gris_1);
    Node& row = picker.add();
    row.setY(barHeight / 2);
    return row;
}

Text& addYearBox(Node& bar, double centre)
{
    const QRectF box = centredRect(yearWidth, smallLine.height + Look::buttonOutline).translated(centre, 0);
    bar.add<Shape>(roundedRect(box, 0, Rounded::none), codeCouleur.c_base);
    return addLabel(bar, "mcYear", box,
                    {.size = Look::headingText, .align = Align::centre, .colour = codeCouleur.c_blanc});
}

double columnX(int weekday)
{
    // Weekdays count from 0, so column 3 stands on the month's axis and the outer ones 90 to
    // either side.
    return (weekday - 3) * cellPitch;
}

} // namespace

myCalendar_Big::myCalendar_Big()
    : size_(layoutSize()), bar_(addBackground(*this, size_)),
      mcFromTo(bar_.addPart<myAffFromTo>("mcFromTo", fieldWidth)), edit_(bar_.add<myBtnCmd>(quarter, "Edit")),
      mcYear(addYearBox(bar_, size_.width() / 2)), months_(add())
{
    setScale(Globals.stage_width / size_.width());
    buildBar();
    const double top = Globals.barre_haut_h;
    // The zone starts below the bar, so presses on the bar's buttons do not reach pickAt().
    addPart<Zone>("mcZn", QRectF(0, top, size_.width(), size_.height() - top)).onPress = [this] { pickAt(pointer()); };
}

void myCalendar_Big::init(qint64 date, TimeSpan period, TimeSpan window, RangeType type, bool futureDays)
{
    // Set before showYear(), which already marks the cells from the day and the period.
    newDate = Dates::dayOf(date);
    period_ = period;
    selectType = type;
    selectFuturDay = futureDays;
    showYear(newDate);
    setWindow(window);
    setVisible(true);
}

void myCalendar_Big::buildBar()
{
    const auto addButton = [this](const ButtonShape& shape, const char* caption, double x, auto action) {
        myBtnCmd& button = bar_.add<myBtnCmd>(shape, caption);
        button.setX(x);
        button.f_onPress = [action](myBtnCmd&) { action(); };
    };
    const double centre = size_.width() / 2;
    const double beside = (yearWidth + quarter.width) / 2;
    addButton(buttonShape("myBtnLineSmall_1_4_Left"), "<<", centre - beside,
              [this] { showYear(displayDate.addYears(-1)); });
    addButton(quarter, ">>", centre + beside, [this] { showYear(displayDate.addYears(1)); });

    const double right = size_.width() - margin;
    addButton(buttonShape("myBtnLineSmall_1_2_Left"), "Cancel", right - 1.5 * half.width, [this] { close(); });
    addButton(half, "OK", right - half.width / 2, [this] {
        close();
        // Typed text counts even if editing was not ended first; text that cannot be read leaves
        // the window as it was.
        applyText();
        f_OK(Dates::midnight(newDate), period_, window_);
    });

    mcFromTo.setX(margin + fieldWidth);
    edit_.setX(mcFromTo.x() + quarter.width / 2);
    edit_.btnNotUnselect = true;
    edit_.f_onPress = [this](myBtnCmd&) {
        if (edit_.select)
            applyText();
        setEditing(!edit_.select);
    };
}

/// Anew with each year that is shown: the picker is built before the project's language is known.
void myCalendar_Big::addMonthNames()
{
    for (int month = 0; month < 12; ++month) {
        Node& block = months_.add();
        block.setPosition(monthAnchor(month));
        block.add<Text>(QRectF(columnX(0), 0, 6 * cellPitch, weekdaysTop),
                        TextStyle{.weight = Weight::semiBold, .align = Align::centre, .colour = codeCouleur.c_base},
                        Txt.c_mois.value(month));
        for (int day = 0; day < 7; ++day) {
            block.add<Text>(QRectF(columnX(day) - cellPitch / 2, weekdaysTop, cellPitch, cellsTop - weekdaysTop - 2),
                            TextStyle{.size = 11, .align = Align::centre, .colour = codeCouleur.gris_6},
                            Txt.c_jours.value(day));
        }
    }
}

QPointF myCalendar_Big::monthAnchor(int month) const
{
    const double top = Globals.barre_haut_h;
    const int row = month / 4;
    // Four months to a row: June, month 5, is in column 1 of row 1, so its axis is at 1.5 quarters
    // of the width.
    return {(month % 4 + 0.5) * size_.width() / 4, row * (size_.height() - top - 20) / 3 + top};
}

void myCalendar_Big::showYear(QDate day)
{
    displayDate = {day.year(), 1, 1};
    mcYear.setText(QString::number(displayDate.year()));
    // `cells_` points at children of `months_`, so both must be emptied together.
    months_.removeChildren();
    cells_.clear();
    addMonthNames();
    const QDate today = Dates::today();
    for (QDate date = displayDate; date.year() == displayDate.year(); date = date.addDays(1)) {
        // March 2017 began on a Wednesday, weekday 3, so the 6th gets slot 3 + 6 - 2 = 7: the
        // second row's Monday.
        const int slot = Dates::firstOfMonth(date).dayOfWeek() + date.day() - 2;
        const int row = slot / 7;
        myAffDate2& cell = months_.add<myAffDate2>(date, selectFuturDay || date <= today);
        cell.setPosition(monthAnchor(date.month() - 1) + QPointF(columnX(slot % 7), cellsTop + row * cellPitch));
        cells_.push_back(&cell);
    }
    setEditing(false);
    showSelection();
}

void myCalendar_Big::pickAt(QPointF point)
{
    setEditing(false);
    const auto hit = std::ranges::find_if(
        cells_, [point](const myAffDate2* cell) { return cell->f_actif && cell->bounds().contains(point); });
    if (hit == cells_.end())
        return;
    newDate = (*hit)->myDate;
    period_ = GraphRange(selectType, newDate);
    // The end of a day comes from the calendar, not from adding 24 hours, so it holds when the
    // clocks change.
    if (selectType == RangeType::day)
        period_.to = Dates::midnight(newDate.addDays(1));
    setWindow(period_);
}

void myCalendar_Big::setEditing(bool editing)
{
    edit_.setColor(editing ? State::select : State::unselect);
    if (editing)
        mcFromTo.texte.focus();
    else
        mcFromTo.texte.unfocus();
}

void myCalendar_Big::applyText()
{
    // Writes the field anew in either case, so unreadable text is replaced by the window still in
    // force.
    setWindow(readTypedWindow(mcFromTo.texte.text(), period_).value_or(window_));
}

void myCalendar_Big::setWindow(TimeSpan window)
{
    window_ = window;
    // The end is exclusive: an end of 17:30:01 is written as 17:30:00, which readTypedWindow()
    // turns back into 17:30:01.
    mcFromTo.texte.setText(secondsText(window.from, window.to - 1));
    showSelection();
}

void myCalendar_Big::showSelection()
{
    const QDate first = Dates::dayOf(period_.from);
    // One less, or an end at midnight would mark the day after the period.
    const QDate last = Dates::dayOf(period_.to - 1);
    for (myAffDate2* cell : cells_) {
        const bool inPeriod = cell->myDate >= first && cell->myDate <= last;
        // A day that cannot be chosen stays so within the period; the chosen day itself overrides
        // both.
        const State unchosen = !cell->f_actif ? State::inactif : inPeriod ? State::select2 : State::actif;
        cell->setColor(cell->myDate == newDate ? State::select : unchosen);
    }
}

void myCalendar_Big::close()
{
    mcFromTo.texte.unfocus();
    setVisible(false);
}

} // namespace lumo
