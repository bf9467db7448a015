#pragma once

#include "controls/code/CodePadFace.h"

namespace lumo {

/// The code pad. With one of its two codes typed, ON and OFF write their value and the number of that code.
class myCode_1 : public PanelControl, public StatusControl {
public:
    myCode_1();

    void setParam(const ControlParams& params, const QString& nodeID) override;
    void deleteListener() override;
    void setStatus(const KNXEvent& event) override;

private:
    void enter(const QString& digits);
    void test_Code(int value);
    void setAff();

    CodePadFace face_{*this};
    QString typed_;
};

} // namespace lumo
