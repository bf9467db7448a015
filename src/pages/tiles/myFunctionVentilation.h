#pragma once

#include "pages/tiles/myFunction.h"

namespace lumo {

/// The tile with one word on a plate: the speed of a fan, or whether an alarm is armed.
class myFunctionVentilation : public myFunction {
public:
    myFunctionVentilation();

private:
    void mergeStatus(const ValueEvent& event) override;
    void drawStatus() override;

    Shape& mcFondStatus;
    Text& value_;
};

} // namespace lumo
