#pragma once

#include <QApplication>

#include <memory>

namespace lumo {

/// The application object of a test or a tool: no display, no traffic beyond the loopback, and the time zone of the
/// demo house.
class Headless {
public:
    Headless(int& argc, char** argv);

private:
    std::unique_ptr<QApplication> application_;
};

/// Puts the process into another time zone for as long as it lives.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone);
    ~ScopedTimeZone();

private:
    QByteArray previous_;
};

} // namespace lumo
