#include "controls/sliders/MotorSlider.h"

#include "connections/myConnections.h"

namespace lumo {

MotorSlider::MotorSlider(double ControlStatus::*field, const char* picture)
    : Slider(FirstWrite::atRelease), field_(field), pulse_([this, picture](double opacity) {
          // The painter owns the opacity of the part itself.
          for (const auto& piece : part(picture)->children())
              piece->setOpacity(opacity);
      })
{
}

void MotorSlider::deleteListener()
{
    Slider::deleteListener();
    pulse_.setRunning(false);
}

void MotorSlider::merge(const ValueEvent& report)
{
    myConnections.setStatusBlind(report, param, *this);
}

void MotorSlider::setAff()
{
    Slider::setAff();
    pulse_.setRunning(objStatus.BlindMove);
}

void MotorSlider::holdOffEnds()
{
    // A blind that is still on its way goes on showing where it was sent.
    if (!objStatus.BlindMove)
        Slider::holdOffEnds();
}

} // namespace lumo
