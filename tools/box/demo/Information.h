#pragma once

#include "box/project/Project.h"

namespace lumo::box {

struct Reading {
    QString type;
    double start;
    QString unit;
    double precision = 1;
};

/// A tile that shows a number. Address: "value".
Function& addReading(Group& group, const QString& name, const Reading& reading);
/// A tile that shows one of two texts. Address: "value".
Function& addContact(Group& group, const QString& name, bool on, const QString& onText, const QString& offText);

/// The "info" pages. The villa's has the weather station ("Outdoor temperature", "Wind speed", "Wind direction",
/// "Rain", "Humidity", "Sunshine", "Daylight", "Sun azimuth", "Sun elevation"), and the plant room's the meters, which
/// count from the first of the month ("Electricity", "Water", "Gas").
void furnishInformation(Project& house);

} // namespace lumo::box
