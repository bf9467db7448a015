#pragma once

#include "connections/InterfaceConnection.h"

namespace lumo {

/// The connection to devices that obey plain HTTP requests. Each element brings its own address.
class myConURL : public InterfaceConnection {
public:
    using InterfaceConnection::InterfaceConnection;

    /// Requests the element's address with the value appended. There is no command for a scene.
    QString sendValue(const ControlParams& record, const QString& valeur) override;
};

} // namespace lumo
