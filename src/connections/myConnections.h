#pragma once

#include "connections/InterfaceConnection.h"
#include "connections/StatusControl.h"
#include "data/store/Records.h"
#include "platform/Text.h"

#include <map>

namespace lumo {

/// The hub between the elements and the connections of the loaded project. There is one, `myConnections`.
/// An interface without a connection, or whose kind does not offer an operation, does nothing and gives "".
class ConnectionRegistry {
public:
    /// Replaces all connections by those of the loaded project. Their states are written into `texte`.
    void init(Text& texte);
    /// Replaces all connections by those of the given interfaces.
    void open(const ElemList<InterfaceRecord>& records, Text* texte = nullptr);
    /// Ends all connections. The root calls this before it takes the screen down.
    void close() { open({}); }

    void setSleepMode();
    void clearSleepMode();

    /// Makes `obj` listen to the status and blocking addresses of `map`; the box learns of them with `sendWatchList`.
    void setListener(const QString& ID, StatusControl& obj, const ControlParams& map);
    /// Lets go of all that `obj` has registered, which may be nothing. Its destruction does the same.
    void clearListener(StatusControl& obj);
    void sendWatchList();
    void clearAllWatch();

    /// Writes through the addresses of `param`, the element's own record; "release" selects its release write.
    /// Gives the command for the scene recorder, or "no_action" for a box element without write addresses.
    QString sendValue(const QString& ID, const ControlParams& param, const QString& valeur = "0");
    /// `mode` is "3x1" (an address for each channel) or "RGB" (one packed value); any other writes nothing.
    QString sendRGB(const QString& ID, const ControlParams& param, const RGBValue& colour, const QString& mode = "3x1");
    /// Replays a recorded command.
    void sendSceneString(const QString& ID, const QString& command);

    /// A status merger: brings `mc.objStatus` up to date with a report. `param` is the record that `mc` registered.
    using Merge = void(const ValueEvent& reponse, const ControlParams& param, StatusControl& mc);
    Merge setStatusBasic, setStatusLight, setStatusSlider, setStatusRGB, setStatusBlind, setStatusAC, setStatusVentil,
        setStatusBtnCmd, setStatusStIcon;

    /// The connection of an interface if it is of that kind, else null: `connection<myConOpenRemote>(ID)`.
    template <class Kind = InterfaceConnection>
    Kind* connection(const QString& ID) const
    {
        const auto found = interfaces.find(keyOf(ID));
        return found == interfaces.end() ? nullptr : dynamic_cast<Kind*>(found->second.get());
    }

    /// By "int_" and the identifier.
    std::map<QString, std::shared_ptr<InterfaceConnection>> interfaces;

private:
    static QString keyOf(const QString& ID) { return QStringLiteral("int_") + ID; }

    void broadcast(void (InterfaceConnection::*operation)());
    void merge(StatusMerger::Merge StatusMerger::*merger, const ValueEvent& reponse, const ControlParams& param,
               StatusControl& mc);
    void showStates(const QString& reporter);

    /// Of all interfaces in their order, also those without a connection.
    QStringList int_ID;
    NodeRef<Text> texte_;
};

extern ConnectionRegistry myConnections;

} // namespace lumo
