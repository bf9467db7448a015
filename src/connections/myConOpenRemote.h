#pragma once

#include "connections/InterfaceConnection.h"
#include "connections/OpenRemotePanel.h"
#include "connections/myLoadXML.h"

namespace lumo {

/// The connection to an OpenRemote controller: loads its panels once, one after the other, and presses its buttons.
class myConOpenRemote : public InterfaceConnection {
public:
    myConOpenRemote(const InterfaceParams& params, QString identifier);

    void deleteListener() override { loader_.deleteListener(); }
    /// Gives the address that it has requested, or "" for a button without a command.
    QString sendValue(const ControlParams& record, const QString& valeur) override;
    void sendSceneString(const QString& command) override;

    /// By escaped name. It fills in the background; a panel that could not be loaded is missing.
    std::map<QString, OpenRemotePanel> controls;

private:
    void loadNextPanel();

    InterfaceParams param;
    QString base_;
    myLoadXML loader_;
    QStringList panelsToLoad_; ///< Escaped names.
};

} // namespace lumo
