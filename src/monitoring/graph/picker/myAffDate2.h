#pragma once

#include "platform/Node.h"
#include "shell/services/State.h"

#include <QDate>

namespace lumo {

/// One day of the date-range picker. Its origin is the middle of its top edge.
class myAffDate2 : public Node {
public:
    myAffDate2(QDate day, bool active);

    /// `actif`, `inactif`, `select` for the chosen day or `select2` for the rest of its period.
    void setColor(State state);

    const QDate myDate;
    const bool f_actif;
};

} // namespace lumo
