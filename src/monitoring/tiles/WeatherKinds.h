/*
 * Declares the tiles that join a drawn instrument to one or two readouts, and the factory that
 * picks a tile by type. Classes derived from WeatherPair leave scaling and readouts to it and
 * supply point(); the others do that work in their own setAff. The reference members are bound to
 * parts in the constructors, in the order they are declared here.
 */
#pragma once

#include "monitoring/tiles/myInfoWeather.h"

/// The six instruments of a weather station.
namespace lumo {

/// The tile for a `Cmd_Type`; null when there is none.
std::unique_ptr<myInfoWeather> makeWeatherTile(const QString& type);

class myInfoAzimuth : public myInfoWeather {
public:
    myInfoAzimuth();

private:
    void setUp() override;
    void setAff() override;

    Node& mcSymbolFond1;
    Node& mcStatus;
    Readout value_;
};

class myInfoElevation : public myInfoWeather {
public:
    myInfoElevation();

private:
    void setUp() override;
    void setAff() override;

    Node& mcStatus;
    Readout value_;
};

class myInfoSunIntensity : public WeatherPair {
public:
    myInfoSunIntensity();

private:
    void setUp() override;
    void point(double brightness, double) override;

    // Must stay declared before mcStatus, which is created as a part of it.
    Node& mcSymbolFond;
    Node& mcStatus;
};

class myInfoWind : public WeatherPair {
public:
    myInfoWind();

private:
    void setUp() override;
    void point(double, double direction) override;

    Node& mcBousole;
};

class myInfoTemperatur : public myInfoWeather {
public:
    myInfoTemperatur();

private:
    void setUp() override;
    void setAff() override;

    // Must stay declared before column_ and mcStatus, since both are added to it.
    Node& mcSymbolFond;
    Shape& column_;
    Node& mcStatus;
    Node& mcGel;
    Readout value_;
};

class myInfoRain : public myInfoWeather {
public:
    myInfoRain();

private:
    void setUp() override;
    void setAff() override;

    Node& drops_;
    /// Strikes the drops out.
    Node& mcStatus;
    Text& txtValeur1;
    Readout humidity_;
};

} // namespace lumo
