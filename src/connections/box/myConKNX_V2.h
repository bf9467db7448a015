#pragma once

#include "connections/InterfaceConnection.h"
#include "connections/box/AddressTable.h"
#include "connections/box/SpacedWrites.h"
#include "connections/box/mySocketKNX.h"

namespace lumo {

/// The app's side of the box line protocol: tells the box what to watch, turns its reports into events on
/// `Globals.instance`, and writes values.
class myConKNX_V2 : public InterfaceConnection {
public:
    /// What a write gives the scene recorder for an element that has nothing to write to.
    static constexpr QStringView noAction = u"no_action";

    /// Begins to connect at once.
    myConKNX_V2(const InterfaceParams& param, QString identifier);

    void deleteListener() override;
    void setSleepMode() override { SocketKNX.disconnect(); }
    void clearSleepMode() override { SocketKNX.connect(); }

    void setListener(StatusControl& obj, const ControlParams& map) override;
    void sendWatchList() override;
    void clearAllWatch() override;

    QString sendValue(const ControlParams& record, const QString& valeur) override;
    QString sendRGB(const ControlParams& record, const RGBValue& colour, const QString& mode) override;
    void sendSceneString(const QString& command) override;

private:
    void affStatus(mySocketKNX::Status status);
    void reception(const QString& line);
    void report(QStringView text);
    void listen(StatusControl& obj, const QString& adr, const QString& DPT);
    void initWatch();
    void sendPacked(const QString& prefix, const QStringList& addresses);

    mySocketKNX SocketKNX;
    AddressTable adrTable;
    QStringList str_watch; ///< Registered since the last `sendWatchList`.
    SpacedWrites writes_{[this](const WriteItem& item) { SocketKNX.send(writeLine({item})); }};
};

} // namespace lumo
