#pragma once

#include "connections/KNXEvent.h"

#include <vector>

namespace lumo {

/// The arithmetic mean of the numbers added so far; NaN before the first.
class RunningMean {
public:
    /// What is no number stays out.
    void add(double number);
    double value() const { return count_ > 0 ? mean_ : NaN; }

private:
    double mean_ = 0;
    int count_ = 0;
};

/// Some group addresses, each with what it reported last.
class StatusList {
public:
    struct Entry {
        QString adr;
        double valeur = NaN;
        double Position = NaN;
        double Slat = NaN;
        double Status = NaN;
    };

    explicit StatusList(const QStringList& addresses = {});

    /// An address that is there already keeps its place.
    void add(const QString& adr);
    /// Keeps the value if its address is in the list, and tells whether it is.
    bool take(const ValueEvent& reponse);

    double mean() const;
    /// Whether some address has no number.
    bool missing() const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

} // namespace lumo
