#pragma once

#include "monitoring/tiles/EnergyFigures.h"
#include "monitoring/tiles/InfoTile.h"
#include "monitoring/tiles/Readout.h"

namespace lumo {

class mySymbol;

/// A meter: what has been used and spent this month, and where that is heading.
class myInfoEnergy : public InfoTile {
public:
    myInfoEnergy();

    void setText() override;
    void setAff() override;

private:
    void setUp() override;
    QString kindName() const override;
    void showForecast(const EnergyFigures::Forecast& forecast);

    /// The time of the last redraw.
    QDateTime _Date;
    mySymbol& mcSymbol;
    Node& mcSymbolObjectif;
    Text& txtMonth;
    Text& txtPrev;
    Text& txtLabel2;
    Readout consumption_;
    Readout cost_;
    Readout deviation_;
    Readout estimate_;
};

} // namespace lumo
