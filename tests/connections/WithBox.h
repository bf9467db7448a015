#pragma once

#include "connections/myConnections.h"
#include "platform/Clock.h"
#include "shell/services/Globals.h"
#include "support/TestBox.h"

#include <gmock/gmock.h>

namespace lumo {

/// The registry and a stand-in box with an empty project.
class WithBox : public testing::Test {
protected:
    static constexpr auto hello = "CH visu_basic,NUVP/0.1";

    WithBox() { Globals.box_IP = box::Box::host; }
    ~WithBox() override { myConnections.close(); }

    static std::shared_ptr<InterfaceRecord> interface(const QString& ID, const QString& kind, ControlParams param = {})
    {
        return std::make_shared<InterfaceRecord>(InterfaceRecord{.ID = ID, .int_type = kind, .param = param});
    }

    static std::shared_ptr<InterfaceRecord> lineTo(box::Box& target, const QString& ID = "0")
    {
        return interface(ID, "KNX", {{"IP_Socket", "local"}, {"Port_Socket", QString::number(target.linePort())}});
    }

    /// Opens interface "0" and waits until the box has been greeted.
    void connect()
    {
        myConnections.open({lineTo(box)});
        newLines();
    }

    /// What the box has received since the last call, once everything has settled and that much time has passed.
    QStringList newLines(qint64 ms = 0)
    {
        sandbox.advance(ms);
        const QStringList lines = box.lines();
        box.clearRecord();
        return lines;
    }

    QStringList requestTargets()
    {
        sandbox.settle();
        QStringList targets;
        for (const box::Request& request : box.requests())
            targets << request.method + ' ' + request.target;
        box.clearRecord();
        return targets;
    }

    Sandbox sandbox;
    TestBox box{sandbox, box::Project()};
};

} // namespace lumo
