#pragma once

#include "platform/Text.h"

namespace lumo {

/// A number with its unit behind it, on one line. What is too long gets smaller, for a cut number would be another.
class Readout {
public:
    struct Style {
        int size;
        Align align = Align::centre;
        /// Shown while there is no finite number.
        const char* placeholder = "---.-";
    };

    /// Adds the parts `txtValeur` and `txtUnit`, with this suffix on their names.
    Readout(Node& tile, const std::string& suffix, const QRectF& line, const Style& style);

    void show(double value, double digits);
    void setUnit(const QString& unit);
    void setLine(const QRectF& line);
    void hide();

private:
    void arrange();

    QRectF line_;
    Style style_;
    Text& value_;
    Text& unit_;
};

} // namespace lumo
