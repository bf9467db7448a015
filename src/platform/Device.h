#pragma once

#include <QString>

/// What the app asks of the device beside its screen.
namespace lumo::Device {

/// The two-letter code of the system's language.
QString language();

/// Keeps the screen from dimming and the device from sleeping, or gives both back to the system.
void setKeepAwake(bool awake);
bool keepsAwake();

} // namespace lumo::Device
