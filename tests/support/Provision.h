#pragma once

#include <QString>

namespace lumo {

namespace box {
class Box;
}

/// Writes project 0 into the storage directory and synchronises it, with the app's own classes. It runs the event loop
/// until that has ended, and leaves `Globals.myDB` on the project's database.
/// Throws a `DriverError` with the status text when the synchronisation fails.
void provision(const QString& host, const QString& port, const QString& user, const QString& password,
               const QString& lang = "en");

/// The same from a stand-in box, with the login of its project.
void provision(const box::Box& box, const QString& lang = "en");

} // namespace lumo
