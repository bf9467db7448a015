#pragma once

#include "connections/myConnections.h"
#include "controls/PanelGroup.h"
#include "platform/Numbers.h"
#include "shell/services/Globals.h"
#include "shell/services/SceneRecorder.h"
#include "support/Driver.h"
#include "support/TestBox.h"

#include <gmock/gmock.h>

namespace lumo {

/// Writes each step down as one line, with bars between its fields.
struct StepLog : SceneRecorder {
    void setBtnFunction(const QString& ID, bool select, LabelType label_type, const QString& label_param,
                        const QString& ID_int, const QString& DPT, const QString& cmd, double dt) override
    {
        const QString label = (label_type == LabelType::txt ? "txt " : "symbol ") + label_param;
        steps << QStringList{ID, select ? "select" : "unselect", label, ID_int, DPT, cmd, numberText(dt)}.join('|');
    }

    void setSliderFunction(const QString& ID, bool select, const QString& texte, const QString& valeur,
                           const QString& ID_int, const QString& DPT, const QString& cmd) override
    {
        steps << QStringList{ID, select ? "select" : "unselect", texte, valeur, ID_int, DPT, cmd}.join('|');
    }

    QStringList steps;
};

/// An empty panel page on a screen, connected to a stand-in box by its line and by requests.
class WithPanel : public testing::Test {
protected:
    static constexpr QPointF middle{500, 400};
    static constexpr auto nodeID = "42";

    WithPanel()
    {
        Globals.box_IP = box::Box::host;
        Globals.box_Port = QString::number(box.httpPort());
        myConnections.open({
            interface(box::knxInterface, "KNX",
                      {{"IP_Socket", "local"}, {"Port_Socket", QString::number(box.linePort())}}),
            interface(box::urlInterface, "URL", {}),
        });
        driver.settle();
        box.clearRecord();
    }

    ~WithPanel() override
    {
        removeGroups(page);
        myConnections.close();
    }

    /// A node as the project would give it.
    std::shared_ptr<CommandNode> node(const QString& type, const box::Params& keys = {},
                                      ElemList<CommandNode> children = {}) const
    {
        ControlParams param{{"type", type}};
        for (const auto& [key, value] : keys)
            param.set(key, value.text.value_or("null").replace(box::httpPortMark, QString::number(box.httpPort())));
        return std::make_shared<CommandNode>(CommandNode{nodeID, param, std::move(children)});
    }

    /// Replaces what is on the page by these groups, and watches their addresses.
    void open(ElemList<CommandNode> groups)
    {
        removeGroups(page);
        const CommandModel model{{}, std::move(groups)};
        addGroups(page, &model, controlGroups());
        myConnections.sendWatchList();
        driver.settle();
    }

    /// Replaces what is on the page by one control, with its origin at `middle`.
    template <class Control = PanelControl>
    Control& build(const QString& groupType, const QString& type, const box::Params& keys = {})
    {
        open({node(groupType, {}, {node(type, keys)})});
        return driver.first<Control>(&page);
    }

    /// A telegram from the house, delivered.
    void report(const box::Point& point, double value)
    {
        box.set(point, value);
        driver.settle();
    }

    /// The writes that the box has received since its record was last taken, once that much time has passed.
    QStringList newWrites(qint64 ms = 0)
    {
        driver.advance(ms);
        const QStringList lines = box.writes();
        box.clearRecord();
        return lines;
    }

    /// The same for the paths and queries of its requests.
    QStringList newRequests(qint64 ms = 0)
    {
        driver.advance(ms);
        QStringList targets;
        for (const box::Request& request : box.requests())
            targets << request.target;
        box.clearRecord();
        return targets;
    }

    /// Gives the list that the steps go to.
    QStringList& startRecording(bool live = false)
    {
        const auto log = std::make_shared<StepLog>();
        Globals.SceneFunction = log;
        Globals.modeRecScene = true;
        Globals.RecSceneLive = live;
        return log->steps;
    }

    Driver driver;
    TestBox box{driver, box::Project()};
    Node& page = driver.place<Node>(middle);

private:
    static std::shared_ptr<InterfaceRecord> interface(int ID, const QString& kind, const ControlParams& param)
    {
        return std::make_shared<InterfaceRecord>(
            InterfaceRecord{.ID = QString::number(ID), .int_type = kind, .param = param});
    }
};

} // namespace lumo
