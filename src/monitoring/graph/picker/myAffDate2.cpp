/*
 * Builds a day cell from two equal faces with the number on top, and leaves the colours to the
 * shared painter.
 */
#include "monitoring/graph/picker/myAffDate2.h"

#include "shell/services/Drawing.h"
#include "shell/services/codeCouleur.h"

namespace lumo {

myAffDate2::myAffDate2(QDate day, bool active) : myDate(day), f_actif(active)
{
    constexpr QRectF box(-14, 0, 28, 28);
    // Built once for all cells, since a shown year has 365 or 366.
    static const QPainterPath face = roundedRect(box, Look::fieldRadius);
    addPart<Shape>("mcFond", face);
    addPart<Shape>("mcFond2", face);
    addLabel(*this, "mcDate", box, {.size = Look::smallText, .weight = Weight::semiBold, .align = Align::centre},
             QString::number(day.day()));
}

void myAffDate2::setColor(State state)
{
    codeCouleur.setColorCalendarDay2(*this, state);
}

} // namespace lumo
