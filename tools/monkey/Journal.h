#pragma once

#include <QCryptographicHash>
#include <QString>

#include <deque>
#include <string>

namespace lumo::monkey {

/// What a run has done. There is one at a time, and it prints its last lines when the process crashes or hangs.
class Journal {
public:
    /// With `echo` every line is printed as it is written.
    explicit Journal(bool echo);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void beginStep();
    int steps() const { return steps_; }
    /// Written before the deed, so that the last line is the one that did the harm.
    void write(const QString& line);

    /// Of all lines so far.
    QString digest() const { return digest_.result().toHex().left(16); }
    /// Safe in a signal handler.
    void printLastLines() const;

private:
    bool echo_;
    int steps_ = 0;
    std::deque<std::string> lastLines_;
    QCryptographicHash digest_{QCryptographicHash::Sha1};
};

} // namespace lumo::monkey
