#pragma once

#include "shell/services/Drawing.h"
#include "shell/services/Txt.h"
#include "shell/services/codeCouleur.h"

#include <QDate>

namespace lumo {

/// The edited day as a calendar leaf, with its whole date beside it. Its origin is the top left of the editor's card.
class DayHeader : public Node {
public:
    DayHeader()
    {
        fullDate_.setPosition(78, 10);
        codeCouleur.setElemColor(leaf_, codeCouleur.c_base);
        codeCouleur.setElemColor(number_.parent(), codeCouleur.gris_1);
        codeCouleur.setElemColor(fullDate_, codeCouleur.gris_6);
    }

    void show(QDate day)
    {
        number_.setText(QString::number(day.day()));
        weekday_.setText(Txt.c_jours_2.value(day.dayOfWeek() - 1));
        date_.setText(QString("%1. %2 %3").arg(day.day()).arg(Txt.c_mois.value(day.month() - 1)).arg(day.year()));
    }

private:
    static constexpr QRectF leafRect{10, 10, 58, 56};

    Shape& leaf_ = addPart<Shape>("leaf", roundedRect(leafRect, Look::cardRadius));
    Text& number_ = addLabel(*this, "myTimerDateNum", leafRect, {.size = 30, .align = Align::centre});
    Node& fullDate_ = addPart("myTimerDateFull");
    Text& weekday_ = fullDate_.add<Text>(QRectF(0, 4, 156, 26), TextStyle{Look::headingText});
    Text& date_ = fullDate_.add<Text>(QRectF(0, 30, 156, 22), TextStyle{Look::smallText});
};

} // namespace lumo
