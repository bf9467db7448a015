/*
 * Chooses where the monkey presses, and records which screens it has come across. Each aim walks
 * the visible tree afresh, collects what could be pressed, and weighs it by how seldom it has been
 * pressed. A random point in the chosen node is then tested against the real hit test, since
 * something else may lie on top. The same walk notes the screens. What is learnt of a class is
 * kept, while targets last for one aim.
 */
#include "monkey/Eyes.h"

#include "controls/PageTile.h"
#include "controls/PanelGroup.h"
#include "navigation/myCategorie.h"
#include "navigation/myCategoriePage.h"

#include <cxxabi.h>

namespace lumo::monkey {
namespace {

/// The screens that are known by a class of node.
const std::map<QString, QString> screenOfClass = {
    {"myParameter_AIR", "settings"},
    {"mySelectHomePage", "home-page picker"},
    {"myLogin", "login"},
    {"myNavNiveau", "navigation"},
    {"myLabelNiveau", "navigation: floor"},
    {"myCategoriePage", "categories"},
    {"myNotConnected", "not connected"},
    {"myCmdScene", "scene editor"},
    {"myCalendar", "calendar"},
    {"myCmdTimer", "day editor"},
    {"myParamTimer", "timer editor"},
    {"myTimerWeek", "week timer"},
    {"myGraphInfo", "graph"},
    {"myCalendar_Big", "date picker"},
    {"myCameraSmall", "camera grid"},
    {"myCameraBig", "camera view"},
};

/// Those that are known by the name of a part.
const std::map<std::string, QString> screenOfPart = {
    {"mcAffConnect", "settings: remote access"},
    {"recordingFrame", "recording"},
};

/// How soon the monkey tires of a key.
int tediumOf(std::string_view name)
{
    // A load or a synchronisation takes as long as hundreds of other steps.
    if (name == "btnLogo" || name == "mcZnBtnRemove" || name == "mcZn9")
        return 30;
    // It has to stay in an editor for a while to get to the bottom of it.
    return name == "btnCancel" || name == "mcBtnClose" ? 8 : 1;
}

// The result has to match the keys of `screenOfClass`, hence the stripped namespaces. The
// demangled name is allocated with malloc, so `free` must release it.
QString className(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return QString(name.get()).remove("lumo::").remove("(anonymous namespace)::");
}

// Climbs from the inner node to the root. A node holds itself, and null is held by none.
bool holds(const Node& outer, const Node* inner)
{
    return inner && (inner == &outer || holds(outer, inner->parent()));
}

} // namespace

// Indexing a map creates the entry at 0, which is how a screen that is never reached still turns
// up in the count. The names must be spelt exactly as `noteScreens` and `kindOf` spell them, or
// one screen would have two entries.
Eyes::Eyes(AppDriver& app, Dice& dice) : app_(app), dice_(dice)
{
    screens_["save dialog"];
    for (const auto& [name, screen] : screenOfClass)
        screens_[screen];
    for (const auto& [name, screen] : screenOfPart)
        screens_[screen];
    for (const GroupKind& group : controlGroups()) {
        screens_["group " + QString::fromStdString(group.name)];
        for (const ControlKind& control : group.controls) {
            // A control is built just to learn its class. The entry is keyed by type and so
            // outlives the sample.
            const auto sample = control.make();
            screens_[kindOf(*sample).screen];
        }
    }
    for (const box::Place* place : app.box.project().places()) {
        for (const box::Category& category : place->categories)
            screens_["page " + category.type];
    }
}

const Eyes::Kind& Eyes::kindOf(const Node& node)
{
    // Keyed by the node's actual class. References into an unordered_map survive later insertions,
    // so callers may keep the result while other classes are added.
    const auto [entry, isNew] = kinds_.try_emplace(&typeid(node));
    Kind& kind = entry->second;
    if (!isNew)
        return kind;

    kind.name = className(typeid(node));
    // The first cast that succeeds decides, so the order matters for a class that fits several
    // roles.
    kind.role = dynamic_cast<const Text*>(&node)           ? Kind::text
                : dynamic_cast<const PageTile*>(&node)     ? Kind::tile
                : dynamic_cast<const PanelControl*>(&node) ? Kind::control
                : dynamic_cast<const PanelGroup*>(&node)   ? Kind::group
                                                           : Kind::other;
    // The table goes first: a control listed there is counted under its screen's name and not as
    // "control ...".
    if (const auto known = screenOfClass.find(kind.name); known != screenOfClass.end())
        kind.screen = known->second;
    else if (kind.role == Kind::control)
        kind.screen = "control " + kind.name;
    return kind;
}

// Counts once for each node that the survey visits, so a screen with several matching nodes gains
// more than one per survey.
void Eyes::noteScreens(const Node& node, const Kind& kind)
{
    if (!kind.screen.isEmpty())
        note(kind.screen);
    if (kind.role == Kind::group)
        note("group " + QString::fromStdString(node.name()));
    // A named part without children shows nothing yet, and does not count as seen.
    if (node.children().empty())
        return;
    if (const auto known = screenOfPart.find(node.name()); known != screenOfPart.end())
        note(known->second);
    if (node.name() == "Page") {
        if (const myCategorie* open =
                static_cast<myCategoriePage*>(node.parent()->part("CategoriePage"))->currentTile())
            note("page " + open->param->c_type);
    }
}

void Eyes::survey(Node& node, size_t context, bool pressable)
{
    const Kind& kind = kindOf(node);
    noteScreens(node, kind);

    // Builds on the parent's identity, so equal names in different places stay apart. Siblings
    // with the same class and name would still coincide, so tiles add their ID, controls their
    // position and categories their type.
    size_t identity = qHashMulti(context, kind.name, QByteArrayView(node.name()));
    if (kind.role == Kind::tile)
        identity = qHash(static_cast<PageTile&>(node).ID, identity);
    else if (kind.role == Kind::control)
        identity = qHashMulti(identity, node.x(), node.y());
    else if (kind.name == u"myCategorie")
        identity = qHash(static_cast<myCategorie&>(node).param->c_type, identity);

    // The rows of a list lie under one zone, and only their texts tell where they are.
    const bool listed = kind.role == Kind::text && !pressable && !static_cast<Text&>(node).text().isEmpty();
    const bool target = node.onPress || kind.role == Kind::tile;
    if (target || listed) {
        const double eagerness = target ? 1 : 0.3;
        // A fresh target weighs 1 and a fresh text 0.3. One press halves the target to 0.5, while
        // one press of "btnCancel" adds 8 and leaves 1/9.
        targets_.push_back({&node, identity, eagerness / (1 + presses_[identity])});
    }
    // Once a node can be pressed, texts beneath it are not listed separately, as they would only
    // repeat it.
    for (const auto& child : node.children()) {
        if (child->visible())
            survey(*child, identity, pressable || target);
    }
}

Aim Eyes::aim()
{
    constexpr int mostTries = 12;
    targets_.clear();
    survey(app_.screen().root(), 0, false);

    for (int tries = 0; tries < mostTries && !targets_.empty(); ++tries) {
        // Has to be a copy: `weighted` returns a reference into `targets_`, which is changed below
        // while the identity is still being compared.
        const Target target = dice_.weighted(targets_);
        const QPointF point = target.node->toScreen(dice_.within(target.node->contentBounds()));
        // What has no slot of its own is pressed through a zone near by.
        const Node* taker = target.node;
        for (int level = 0; level < 4 && !target.node->onPress && taker->parent(); ++level)
            taker = taker->parent();
        // The press counts only if the topmost node at the point belongs to the taker. Otherwise
        // the target is covered there, and nothing is added to its tedium.
        if (holds(*taker, nodeAt(point))) {
            presses_[target.identity] += tediumOf(target.node->name());
            return aimAt(point, describe(*target.node));
        }
        // Drops all that share the identity, but for this aim only, as the next survey lists them
        // again.
        std::erase_if(targets_, [&](const Target& other) { return other.identity == target.identity; });
    }
    return aimAnywhere();
}

Aim Eyes::aimAnywhere()
{
    return aimAt(dice_.within(QRectF({}, app_.screen().size())), "anything");
}

Aim Eyes::aimAt(QPointF point, const QString& what) const
{
    const Node* hit = nodeAt(point);
    // Ends at null if no node above the hit is called "Page".
    while (hit && hit->name() != "Page")
        hit = hit->parent();
    return {point, QString("%1 at %2, %3").arg(what).arg(point.x(), 0, 'f', 1).arg(point.y(), 0, 'f', 1),
            hit != nullptr};
}

// Tests the centre alone, so a node that is covered just there counts as out of reach.
bool Eyes::reaches(const Node& node) const
{
    return node.shown() && holds(node, nodeAt(Driver::centreOf(node)));
}

// Joins up to three names, outermost first. Plain nodes without a name are skipped and do not use
// up a place.
QString Eyes::describe(const Node& node)
{
    QStringList path;
    for (const Node* each = &node; each && path.size() < 3; each = each->parent()) {
        const Kind& kind = kindOf(*each);
        if (kind.role == Kind::tile)
            path.prepend('"' + static_cast<const PageTile*>(each)->nom + '"');
        else if (kind.name == u"myCategorie")
            path.prepend(static_cast<const myCategorie*>(each)->param->c_type);
        else if (!each->name().empty())
            path.prepend(QString::fromStdString(each->name()));
        else if (kind.name != u"Node")
            path.prepend(kind.name);
    }
    return path.join('.');
}

} // namespace lumo::monkey
