#pragma once

#include "connections/RGBValue.h"
#include "data/store/ControlParams.h"
#include "platform/CallbackSlot.h"

namespace lumo {

class StatusControl;

/// What the registry asks of a connection. Whatever a kind does not offer does nothing.
class InterfaceConnection {
public:
    explicit InterfaceConnection(QString identifier) : ID(std::move(identifier)) {}
    InterfaceConnection(const InterfaceConnection&) = delete;
    InterfaceConnection& operator=(const InterfaceConnection&) = delete;
    virtual ~InterfaceConnection() = default;

    /// Ends the connection for good.
    virtual void deleteListener() {}
    virtual void setSleepMode() {}
    virtual void clearSleepMode() {}

    virtual void setListener(StatusControl& /*obj*/, const ControlParams& /*map*/) {}
    virtual void sendWatchList() {}
    virtual void clearAllWatch() {}

    virtual QString sendValue(const ControlParams& record, const QString& valeur) = 0;
    virtual QString sendRGB(const ControlParams& /*record*/, const RGBValue& /*colour*/, const QString& /*mode*/)
    {
        return {};
    }
    virtual void sendSceneString(const QString& /*command*/) {}

    const QString ID;
    bool f_connected = true;
    bool display_flag = false; ///< Whether `display_txt` belongs in the connection text.
    QString display_txt;
    CallbackSlot<> setAff; ///< Called after every report of a state.
};

} // namespace lumo
