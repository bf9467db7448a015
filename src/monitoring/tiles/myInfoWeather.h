#pragma once

#include "monitoring/tiles/InfoTile.h"
#include "monitoring/tiles/Readout.h"
#include "shell/services/Txt.h"

namespace lumo {

/// One reading of a weather station: an instrument on the left and one or two values on the right.
class myInfoWeather : public InfoTile {
protected:
    /// The middle of an instrument.
    static constexpr QPointF dial{-50, 26};
    /// Where a single value stands, and where two do.
    static constexpr QRectF onlyLine{14, 8, 94, 36};
    static constexpr QRectF upperLine = onlyLine.translated(0, -18);
    static constexpr QRectF lowerLine = onlyLine.translated(0, 20);
    static constexpr int firstSize = 28;
    static constexpr int secondSize = 22;

    explicit myInfoWeather(QString Texts::*name);

    QString kindName() const override { return Txt.*name_; }
    /// A received value after the `factor` and the `offset` whose keys have this suffix.
    double scaled(double received, const QString& suffix = {}) const;
    /// Adds a part, with its origin at this place, that shows nothing until there is a value.
    Node& addPointer(std::string name, QPointF origin);

private:
    QString Texts::*name_;
};

/// A weather tile that has a kind with two values and a kind with the first of them alone.
class WeatherPair : public myInfoWeather {
protected:
    WeatherPair(QString Texts::*name, const char* kindWithBoth);

    void setUp() override;
    void setAff() override;
    bool showsBoth() const { return type == kindWithBoth_; }
    /// Moves the instrument. What is not known is NaN.
    virtual void point(double first, double second) = 0;

    Readout first_;
    Readout second_;

private:
    const char* kindWithBoth_;
};

} // namespace lumo
