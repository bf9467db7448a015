#pragma once

#include "monkey/Dice.h"
#include "support/AppDriver.h"

#include <map>
#include <unordered_map>

namespace lumo::monkey {

/// Where a press is to go.
struct Aim {
    QPointF point;
    QString description;
    /// Only the page has controls that command the house.
    bool onPage = false;
};

/// Finds what can be pressed, and keeps count of the screens that have been seen.
class Eyes {
public:
    Eyes(AppDriver& app, Dice& dice);

    /// At something on the screen that a finger can reach. What has seldom been pressed is the likelier choice.
    Aim aim();
    Aim aimAt(QPointF point, const QString& what) const;
    Aim aimAnywhere();
    bool reaches(const Node& node) const;

    void note(const QString& screen) { ++screens_[screen]; }
    /// How often each was seen. Those that the project has and that were not reached stand at 0.
    const std::map<QString, int>& screens() const { return screens_; }

private:
    /// What is known of a class of nodes. Asking each node anew would take longer than all that the app does.
    struct Kind {
        enum Role { other, text, tile, control, group };
        QString name;
        Role role = other;
        QString screen;
    };

    struct Target {
        Node* node;
        /// Stays the same when the node is built anew.
        size_t identity;
        double weight;
    };

    const Kind& kindOf(const Node& node);
    void survey(Node& node, size_t context, bool pressable);
    void noteScreens(const Node& node, const Kind& kind);
    QString describe(const Node& node);
    Node* nodeAt(QPointF point) const { return app_.screen().root().hitTest(point); }

    AppDriver& app_;
    Dice& dice_;
    std::unordered_map<const std::type_info*, Kind> kinds_;
    std::vector<Target> targets_;
    std::unordered_map<size_t, int> presses_;
    std::map<QString, int> screens_;
};

} // namespace lumo::monkey
