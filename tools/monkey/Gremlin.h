#pragma once

#include "monkey/Dice.h"
#include "monkey/Journal.h"
#include "support/AppDriver.h"

namespace lumo::monkey {

/// Plays the other side: changes things in the house, and breaks and repairs the box.
class Gremlin {
public:
    Gremlin(box::Box& box, Dice& dice, Journal& journal);

    /// Mostly a value that the panel watches, and now and then one that makes no sense.
    void changeHouse();
    void dropConnections();
    void breakLine();
    void breakHttp();
    void repair();

    bool broken() const { return lineFault_ != box::LineFault::None || httpBroken_; }

private:
    void setLineFault(box::LineFault fault);

    box::Box& box_;
    Dice& dice_;
    Journal& journal_;
    box::LineFault lineFault_ = box::LineFault::None;
    bool httpBroken_ = false;
    /// Outlasts the connection, so that the panel also misses changes while it is away.
    QStringList lastWatched_;
};

} // namespace lumo::monkey
