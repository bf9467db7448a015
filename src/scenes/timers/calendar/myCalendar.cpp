/*
 * Shows one month as a grid of day cells with the timers that fall on them, and reports the day
 * the user picks. The constructor builds only the title, the weekday header and the paging
 * buttons. Each later change of month goes through setNewDate, which rebuilds the cells and asks
 * the box for the timers of the range shown. The answer arrives in placeTimers, which fills the
 * cells that stand by then. A press on the grid is matched to a cell by position, and f_onPress
 * hands on its date and timers with the latest maxID.
 */
#include "scenes/timers/calendar/myCalendar.h"

#include "controls/buttons/myBtnCmd.h"
#include "scenes/timers/calendar/myAffDay.h"
#include "scenes/timers/model/TimerXml.h"
#include "shell/services/Dates.h"
#include "shell/services/Figures.h"
#include "shell/services/Globals.h"
#include "shell/services/Txt.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr int columns = 7;
constexpr QSizeF cell = myAffDay::size;
constexpr double titleY = 30;
constexpr double pagingOffset = 97;
constexpr double todayX = 908;
constexpr double headerY = 70;
constexpr double gridY = 75;

constexpr ButtonShape backShape = buttonShape("myBtnLineSmall_1_4_Left");
constexpr ButtonShape onShape = buttonShape("myBtnLineSmall_1_4_Right");

QDate currentMonth()
{
    return Dates::firstOfMonth(Dates::today());
}

/// The plate with the month's name, which fills the room between the two paging buttons.
class myAffDate : public Node {
public:
    // The paging buttons are centred 97 to either side of the middle, so 194 apart; half a
    // button's width comes off at each end, one whole width in all.
    static constexpr QRectF face = centredRect(2 * pagingOffset - backShape.width, backShape.height);

    myAffDate() { card.mcExt.setColour(codeCouleur.c_base); }

    const Card card{*this, face, {0, Look::buttonOutline, Rounded::none}};
    Text& texte = addLabel(*this, "mcTxt", face.adjusted(4, 0, -4, 0), {.size = 15, .align = Align::centre});
};

} // namespace

myCalendar::myCalendar(double w)
    : title_(addTitle(w / 2)), btnToday(addPart<myBtnCmd>("btnToday", buttonShape("myBtnLineSmall_2"))),
      grid_(addPart("grid")), month_(currentMonth())
{
    grid_.setPosition((w - columns * cell.width()) / 2, gridY);
    grid_.onPress = [this] { pressGrid(grid_.pointer()); };
    addHeader(grid_.x());
    addPaging(w / 2);
    loader_.expectRoot([this](const XmlElement& answer) { placeTimers(answer); });

    codeCouleur.setColorCalendar(*this);
    setText();
    Globals.addLangElem(*this);
}

Text& myCalendar::addTitle(double x)
{
    auto& mcAffDate = addPart<myAffDate>("mcAffDate");
    mcAffDate.setPosition(x, titleY);
    return mcAffDate.texte;
}

void myCalendar::addHeader(double left)
{
    Node& mcLabel = addPart("mcLabel");
    mcLabel.setPosition(left, headerY);
    for (int column = 0; column < columns; ++column) {
        const QRectF box(column * cell.width(), -15, cell.width(), 18);
        const TextStyle style{.size = Look::smallText, .align = Align::centre};
        weekdays_.push_back(&mcLabel.addPart<Text>("txtCalendarDay", box, style));
    }
}

void myCalendar::addPaging(double centre)
{
    auto& back = addPart<myBtnCmd>("btnBack", backShape, "<<");
    back.setPosition(centre - pagingOffset, titleY);
    back.f_onPress = [this](myBtnCmd&) {
        // Paging back ends at the current month: in June it goes from 1 July to 1 June, and a
        // further press does nothing.
        if (month_ > currentMonth())
            setNewDate(month_.addMonths(-1));
    };

    auto& on = addPart<myBtnCmd>("btnOn", onShape, ">>");
    on.setPosition(centre + pagingOffset, titleY);
    on.f_onPress = [this](myBtnCmd&) { setNewDate(month_.addMonths(1)); };

    btnToday.setPosition(todayX, titleY);
    btnToday.f_onPress = [this](myBtnCmd&) { setNewDate(currentMonth()); };
}

void myCalendar::setText()
{
    title_.setText(monthText(month_));
    btnToday.setCaption(Txt.c_today);
    for (qsizetype n = 0; Text * weekday : weekdays_)
        weekday->setText(Txt.c_jours_2.value(n++));
}

void myCalendar::createGrille()
{
    // With 1 May shown and June begun, this moves on to 1 June; a later month that the user has
    // paged to stays.
    setNewDate(std::max(month_, currentMonth()));
}

void myCalendar::setNewDate(QDate first)
{
    month_ = first;
    removeCells();
    // pressGrid compares with this stored day, so presses agree with the cells even when midnight
    // passes while they are shown.
    today_ = Dates::today();
    setText();

    const std::vector<QDate> days = Dates::monthGrid(month_);
    for (const QDate day : days) {
        const auto [row, column] = std::div(int(cells_.size()), columns);
        // Past days count as outside the month too. On 10 June the June grid gets false for 9 June
        // and 1 July, and true from 10 to 30 June.
        const bool inMonth = Dates::firstOfMonth(day) == month_ && day >= today_;
        cells_.push_back(&grid_.add<myAffDay>(day, inMonth, day == today_));
        cells_.back()->setPosition(column * cell.width(), row * cell.height());
    }
    // The height comes from the last cell, so the zone has to follow the loop. It is added anew
    // each time because removeCells takes it away with the days.
    grid_.add<Zone>(QRectF(0, 0, columns * cell.width(), cells_.back()->y() + cell.height()));

    loader_.url = Globals.setURLBox(Globals.URL_getTimer);
    loader_.startLoad(TimerXml::rangeForm(days.front(), days.back()));
}

void myCalendar::removeCells()
{
    // These are plain pointers to children of grid_, so both have to be emptied together.
    cells_.clear();
    grid_.removeChildren();
}

void myCalendar::deleteListener()
{
    removeCells();
    loader_.deleteListener();
    setTouchable(false);
    Globals.deleteLangElem(*this);
}

void myCalendar::placeTimers(const XmlElement& answer)
{
    const auto range = TimerXml::readRange(answer);
    if (!range)
        return;
    maxID = range->maxID;
    for (myAffDay* day : cells_) {
        const qint64 midnight = Dates::midnight(day->cDate);
        for (const auto& timer : range->timers) {
            if (timer->validOn(midnight))
                day->setTimer(timer, timer->startsOn(midnight));
        }
    }
}

void myCalendar::pressGrid(QPointF point)
{
    const auto pressed = std::ranges::find_if(
        cells_, [&](const myAffDay* day) { return QRectF(day->position(), cell).contains(point); });
    const myAffDay* chosen = nullptr;
    // A press on a selected day, on a past day or outside the cells leaves chosen null: the cells
    // all get their own etat back and nothing is reported.
    if (pressed != cells_.end() && !(*pressed)->select && (*pressed)->cDate >= today_)
        chosen = *pressed;

    for (myAffDay* day : cells_)
        day->setColor(day == chosen ? State::select : day->etat);
    if (chosen)
        f_onPress(chosen->cDate, chosen->timer, maxID);
}

} // namespace lumo
