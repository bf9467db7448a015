#pragma once

#include "controls/buttons/myBtnCmd.h"

namespace lumo {

/// The drawing of the code pad: a display, twelve keys laid out as on a telephone, and the keys ON and OFF.
class CodePadFace {
public:
    explicit CodePadFace(Node& pad);

    /// One dot for each digit.
    void showMasked(qsizetype digits);
    void showMessage(const QString& message);

    /// The background is green for a `state` of 1 and red for 0.
    void paintReady(double state);
    void paintBlocked();

    /// The twelve keys in reading order, then ON and OFF.
    const std::vector<myBtnCmd*>& keys() const { return keys_; }
    myBtnCmd& mcBtnON() const { return *keys_[12]; }
    myBtnCmd& mcBtnOFF() const { return *keys_[13]; }

private:
    void paintSwitchKeys();
    void paintDisplay(Rgb background, double opacity, Rgb text);

    Node& mcFond;
    Node& mcAff;
    Text& mcValeur;
    std::vector<myBtnCmd*> keys_;
};

} // namespace lumo
