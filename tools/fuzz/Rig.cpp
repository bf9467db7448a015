/*
 * Drives the app for the fuzz targets: it indexes the tiles of a project, opens them, and taps and
 * drags on what appears. Restarting the app and rebuilding the index go together in reload, which
 * also finds page_ again. A target calls begin before each input to clear the page, reset the
 * clock and seed random_ from the input, so that the same input leads to the same gestures. Widget
 * updates stay off except during paint.
 */
#include "fuzz/Rig.h"

#include "controls/PageTile.h"
#include "data/store/paramVisu_AIR.h"
#include "fuzz/Target.h"
#include "pages/myPage.h"
#include "pages/panel/myCmd.h"
#include "platform/EventLoop.h"
#include "platform/SaveDialog.h"
#include "scenes/editor/myCmdScene.h"
#include "scenes/model/mySceneFunction.h"

#include <QWidget>

namespace lumo {
namespace {

void collect(const ElemList<CommandNode>& nodes, std::vector<ControlParams>& maps)
{
    for (const auto& node : nodes) {
        maps.push_back(node->param);
        collect(node->elem, maps);
    }
}

// Values count only for keys that end in "type": a key "minType" with value 2 adds "minType2",
// while a key "text" adds just its name. Tiles that differ in other values are therefore of one
// kind.
QString kindOf(const Rig::Tile& tile)
{
    QString kind = tile.category->c_type;
    for (const ControlParams& map : tile.parameters()) {
        for (const auto& [key, value] : map.entries().asKeyValueRange())
            kind += key.endsWith("type", Qt::CaseInsensitive) ? key + value : key;
    }
    return kind;
}

} // namespace

std::vector<ControlParams> Rig::Tile::parameters() const
{
    // The order is fixed, the function first and then each panel followed by its command's nodes,
    // because callers may pick a record by its position.
    std::vector<ControlParams> maps{function->param};
    for (const auto& panel : function->elem) {
        maps.push_back(panel->param);
        if (const auto model = Globals.paramVisu->getCmd(panel->ID))
            collect(model->elem, maps);
    }
    return maps;
}

Rig::Rig(box::Project project) : AppDriver({.project = std::move(project), .screenSize = QSize(320, 240)})
{
    reload();
}

void Rig::reload()
{
    restart();
    screen().widget().setUpdatesEnabled(false);
    categories_.clear();
    tiles_.clear();
    kinds_.clear();
    survey(Globals.paramVisu->getNavigation());

    page_ = static_cast<myPage*>(Globals.container->part("myWorkspace.pagesLayer.Page"));
    for (const auto& sibling : page_->parent()->children())
        sibling->setVisible(sibling.get() == page_);
    Globals._stage->setDetectSleepMode(false);
}

void Rig::survey(const ElemList<NavigationNode>& places)
{
    for (const auto& place : places) {
        for (const auto& category : Globals.paramVisu->getCategorie(place->ID).value_or(ElemList<ThemeRecord>())) {
            categories_.push_back(category);
            for (const auto& group : Globals.paramVisu->getPage(category->ID).value_or(ElemList<PageRecord>())) {
                for (const auto& function : group->elem) {
                    tiles_.push_back({place->nom + u'/' + function->nom, category, group, function});
                    // A later tile of the same kind replaces the title, so one tile stands for
                    // each kind.
                    kinds_[kindOf(tiles_.back())] = tiles_.back().title;
                }
            }
        }
        survey(place->elem);
    }
}

void Rig::begin(const QByteArray& input)
{
    {
        const EventScope event;
        page_->removePage();
        // A scene plays on when its page has gone.
        mySceneFunction::resetSharedState();
    }
    advance(200);
    Clock::setVirtualNow(startTime().toMSecsSinceEpoch());
    if (!pageIsInReach())
        reload();
    Globals.AccessMode = AccessLevel::integrator;
    box.clearRecord();
    random_.seed(qChecksum(input) + 1);
}

bool Rig::pageIsInReach()
{
    if (Globals.modeRecScene || side() != Side::workspace || !page_->shown())
        return false;
    // A dialog takes a press anywhere; without one it falls through the empty page.
    const Node* hit = screen().root().hitTest(QRectF({}, screen().size()).center());
    // Climbing ends at the workspace if nothing covers it. Under a dialog it runs out of parents,
    // and the null pointer becomes false.
    while (hit && hit->name() != "mcWorkspaceFond" && hit->name() != "myWorkspace")
        hit = hit->parent();
    return hit;
}

const Rig::Tile& Rig::tileTitled(const QString& title) const
{
    const auto found = std::ranges::find(tiles_, title, &Tile::title);
    if (found == tiles_.end())
        throw DriverError("The project has no tile " + title);
    return *found;
}

QStringList Rig::tilesFor(const QByteArray& input) const
{
    const QByteArray title = headAndBody(input).first;
    if (std::ranges::count(tiles_, QString(title), &Tile::title) > 0)
        return {title};
    const QStringList kinds = kinds_.values();
    if (title == "*" && !underLibFuzzer)
        return kinds;
    // An unknown title still leads to a tile: with 5 kinds, a checksum of 12 picks index 2. For
    // "*" the whole input is summed, since the title alone would give the same tile each time. The
    // project needs at least one tile, or the remainder has no divisor.
    return {kinds[qChecksum(title == "*" ? input : title) % kinds.size()]};
}

void Rig::show(const ThemeRecord& category)
{
    {
        const EventScope event;
        page_->init(category);
    }
    advance(200);
}

void Rig::show(const Tile& tile)
{
    const ElemList<PageRecord> groups = Globals.paramVisu->getPage(tile.category->ID).value();
    // This changes the shared page records, leaving the chosen tile alone on its page so that
    // front() below finds it. The index in tiles_ still holds the others for later calls.
    for (const auto& group : groups)
        group->elem = group == tile.group ? ElemList<PageRecord>{tile.function} : ElemList<PageRecord>();
    show(*tile.category);

    // Most tiles open from their name, a reading from its key.
    for (const double across : {0.3, 0.92}) {
        const auto shown = all<PageTile>(page_);
        // The second tap is made only if the first opened neither a panel nor the scene editor.
        if (shown.empty() || page_->cmd_Function.visible() || page_->cmd_Scene.visible())
            break;
        const QRectF area = shown.front()->touchArea();
        tap(shown.front()->toScreen({area.left() + area.width() * across, area.center().y()}));
    }
}

QPointF Rig::somewhereOn(const Node& node)
{
    // Clipped so that the point can be touched: on a screen 320 wide, a node from 300 to 400
    // offers 300 to 320.
    const QRectF area = node.screenTransform().mapRect(node.contentBounds()) & QRectF({}, screen().size());
    // Braces make the horizontal share be drawn before the vertical one. Parentheses would leave
    // that order open, and a replay could differ.
    return area.topLeft() + QPointF{area.width() * share(), area.height() * share()};
}

void Rig::touchAround(int gestures, Node* within)
{
    paint();
    for (int gesture = 1; gesture <= gestures; ++gesture) {
        // Collected anew for each gesture, because the one before may have added or removed nodes.
        std::vector<Node*> zones = all<Node>(within ? within : page_);
        std::erase_if(zones, [](Node* node) { return !node->onPress && !dynamic_cast<Zone*>(node); });
        if (zones.empty())
            break;
        const QPointF point = somewhereOn(*zones[random_() % zones.size()]);
        // A share of 0.5 taps, 0.75 drags to a random spot on the screen, and 0.95 presses and
        // ends where it began.
        if (const double kind = share(); kind < 0.7)
            tap(point);
        else if (kind < 0.9)
            drag(point, somewhereOn(screen().root()), 60);
        else
            drag(point, point, 600);
        SaveDialog::dismiss();
        // Eight gestures are painted after the fourth and the eighth, besides the paint at the
        // start.
        if (gesture % 4 == 0)
            paint();
    }
    require(!Globals.mcZnAll->visible(), "The screen stays blocked");
}

void Rig::paint()
{
    // Read before updates are switched on, so that the frame they bring about counts as new.
    const qint64 frames = screen().statistics().frames;
    screen().widget().setUpdatesEnabled(true);
    settle();
    require(screen().statistics().frames > frames, "Nothing has been painted");
    screen().widget().setUpdatesEnabled(false);
}

} // namespace lumo
