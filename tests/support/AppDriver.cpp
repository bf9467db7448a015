/*
 * Drives the whole app by touch, from its start to single tiles, on top of the plain finger of the
 * base class. A restart opens a new screen, builds the app root in it and waits until no flip
 * runs. Getting about starts from the navigation: a place name is resolved to a path of building,
 * floor and room, and each level is then tapped in turn. Before a row, a category or a tile is
 * tapped, it is dragged into view, because touches go to coordinates. A step that fails to reach
 * its goal throws.
 */
#include "support/AppDriver.h"

#include "box/services/RemoteAccessServer.h"
#include "controls/PageTile.h"
#include "data/store/SQLite_myConfig.h"
#include "data/store/paramVisu_AIR.h"
#include "navigation/myCategoriePage.h"
#include "navigation/myNavigation.h"
#include "shell/root/DisplayProfiles.h"
#include "support/Provision.h"

namespace lumo {
namespace {

/// No list, and no site, takes more steps than this from one end to the other.
constexpr int mostSteps = 500;

using Path = std::vector<std::shared_ptr<NavigationNode>>;

/// From the building down to the first place of that name.
Path pathTo(const QString& name, const ElemList<NavigationNode>& places)
{
    // Searches depth first and puts each ancestor in front on the way back, so the path runs from
    // building to target. An empty path means that no place has the name.
    for (const auto& place : places) {
        Path path = place->nom == name ? Path() : pathTo(name, place->elem);
        if (place->nom == name || !path.empty()) {
            path.insert(path.begin(), place);
            return path;
        }
    }
    return {};
}

ptrdiff_t indexIn(const ElemList<NavigationNode>& places, const QString& ID)
{
    // An ID that is not in the list yields the size of the list, not -1.
    return std::ranges::find(places, ID, &NavigationNode::ID) - places.begin();
}

QRectF onScreen(const QRectF& design)
{
    return Globals.container->screenTransform().mapRect(design);
}

QPointF pointOf(const PageTile& tile, double across, double down)
{
    const QRectF area = tile.touchArea();
    return tile.toScreen(area.topLeft() + QPointF(area.width() * across, area.height() * down));
}

} // namespace

// The base and the box read the options before options_ takes over what is left. The project has
// moved into the box by then and must not be read from options_. Storage is filled before restart,
// so that the app finds it when it starts.
AppDriver::AppDriver(AppOptions options)
    : Driver(options.screenSize.value_or(usualScreen(options.profile))), box(*this, std::move(options.project)),
      options_(std::move(options))
{
    if (options_.provisioned)
        provision(box, options_.lang);
    if (!options_.homePage.isEmpty())
        storeHomePage(options_.homePage);
    restart();
}

QSize AppDriver::usualScreen(DisplayProfile profile)
{
    const ProfileTraits& traits = ProfileTraits::of(profile);
    return traits.portrait() ? QSize(640, 1136) : traits.design;
}

void AppDriver::storeHomePage(const QString& name)
{
    const box::Place& place = box.project().place(name);
    // Places are compared by address, so a namesake elsewhere in the project cannot decide the
    // type.
    const auto isPlace = [&](const box::Place& other) { return &other == &place; };
    const auto holdsPlace = [&](const box::Place& building) { return std::ranges::any_of(building.places, isPlace); };
    const auto& buildings = box.project().buildings;

    SQLite_myConfig configuration;
    ConfigRow row = configuration.rows().at(0);
    row.homepage_id = place.ID();
    row.homepage_name = name;
    row.homepage_type = std::ranges::any_of(buildings, isPlace)      ? "Building"
                        : std::ranges::any_of(buildings, holdsPlace) ? "Floor"
                                                                     : "Room";
    configuration.replace(row);
}

void AppDriver::restart()
{
    // The old app root dies with the old screen, so root_ must not be used between this call and
    // its new assignment below.
    openNewScreen(options_.screenSize.value_or(usualScreen(options_.profile)));
    Globals.URL_VPN_Access = box.url(box::RemoteAccessServer::path);
    const Globals_Platform profile{.Publication = options_.webHost ? Publication::Web : Publication::Standalone,
                                   .displayType = options_.profile,
                                   .Edition = options_.edition};
    root_ = &screen().root().add<myAppRoot>(screen(), profile, options_.webHost ? options_.webHost(box) : WebHost());
    awaitFlip();
}

AppDriver::Side AppDriver::side()
{
    // A flip is tested first, so a side counts as reached only once the movement has ended.
    if (root_->flipping())
        return Side::flipping;
    if (Globals.container->part("settingsLayer.paramGeneraux")->visible())
        return Side::settings;
    return Globals.container->part("myWorkspace")->visible() ? Side::workspace : Side::navigation;
}

QString AppDriver::title()
{
    return texts(Globals.container->part("barre_haut.FondTxt")).join(QString());
}

void AppDriver::awaitFlip()
{
    advanceUntil([this] { return Globals._stage && !root_->flipping(); });
}

void AppDriver::openNavigation()
{
    awaitFlip();
    if (side() != Side::navigation)
        tap(*Globals.btnNav);
    if (side() != Side::navigation)
        throw DriverError("The navigation does not open");
}

// The length of the path decides the ending: one entry is a building, two a floor, three a room.
// For the first two, the navigation button is tapped after the selection; for a room, its row is.
void AppDriver::goTo(const QString& place)
{
    openNavigation();
    const Path path = pathTo(place, Globals.paramVisu->getNavigation());
    if (path.empty())
        throw DriverError(QString("The project has no place \"%1\"").arg(place));

    selectBuilding(*path[0]);
    if (path.size() > 1)
        selectFloor(*path[0], *path[1]);
    if (path.size() < 3)
        return tap(*Globals.btnNav);

    for (myElemNavigation* row : all<myElemNavigation>()) {
        // Rows are matched by ID, since the path has already settled which of several equal names
        // is meant.
        if (row->ID == path[2]->ID) {
            reveal(*row->part("mcTxt"));
            return tap(*row->part("mcTxt"));
        }
    }
    throw DriverError(QString("No row leads to \"%1\"").arg(place));
}

void AppDriver::selectBuilding(const NavigationNode& building)
{
    myNavNiveau& selector = first<myNavNiveau>();
    if (Globals.navigationV2()) {
        const auto& buildings = Globals.paramVisu->getNavigation();
        // The sign gives the direction and the size the number of taps: from index 2 to index 0
        // makes -2, so bat_down is tapped twice. It is worked out before the first tap, while the
        // selector still stands on the old building.
        const ptrdiff_t steps = indexIn(buildings, building.ID) - indexIn(buildings, selector.param_bat->ID);
        for (ptrdiff_t step = 0; step < std::abs(steps); ++step)
            tap(steps < 0 ? selector.bat_down : selector.bat_up);
    }
    tap(selector.bat_name);
}

void AppDriver::selectFloor(const NavigationNode& building, const NavigationNode& floor)
{
    myNavNiveau& selector = first<myNavNiveau>();
    const auto label = [&](ptrdiff_t tile) -> Node& { return *selector.part("n" + std::to_string(tile)); };
    if (!Globals.navigationV2())
        return tap(label(floor.level));

    // From the highest page down: a page holds seven floors, from its tile 2 on.
    constexpr ptrdiff_t firstTile = 2, perPage = 7;
    while (selector.part("n_up")->shown())
        tap(*selector.part("n_up"));
    // The hidden tiles at the start of the highest page shift the floors along. With three floors
    // and tiles 2 to 5 hidden, the floor at index 1 gets slot 5 and so tile 7. A slot of 9 means
    // one page down and slot 2 there, which is tile 4.
    ptrdiff_t slot = indexIn(building.elem, floor.ID);
    for (ptrdiff_t tile = firstTile; tile < firstTile + perPage && !label(tile).shown(); ++tile)
        ++slot;
    for (; slot >= perPage; slot -= perPage)
        tap(*selector.part("n_down"));
    tap(label(firstTile + slot));
}

bool AppDriver::hasCategory(const QString& type)
{
    return std::ranges::any_of(all<myCategorie>(),
                               [&](const myCategorie* each) { return each->param->c_type == type; });
}

void AppDriver::openCategory(const QString& type)
{
    for (myCategorie* category : all<myCategorie>()) {
        if (category->param->c_type == type) {
            dragIntoView(*category, onScreen({0, 0, Globals.stage_width, Globals.stage_height}), Qt::Horizontal);
            return tap(*category->part("mcZn"));
        }
    }
    throw DriverError(QString("No category of type %1 is among: %2").arg(type, texts().join(" | ")));
}

bool AppDriver::open(const QString& place, const QString& type)
{
    goTo(place);
    // Answers before openCategory, which would throw for a type that is not there.
    if (Globals.catExceptions.contains(type))
        return false;
    openCategory(type);
    return true;
}

PageTile& AppDriver::tile(const QString& name)
{
    for (PageTile* candidate : all<PageTile>()) {
        if (candidate->nom == name) {
            reveal(*candidate->part("mcZn"));
            return *candidate;
        }
    }
    throw DriverError(QString("No tile \"%1\" is among: %2").arg(name, texts().join(" | ")));
}

void AppDriver::tapTile(const QString& name)
{
    tap(pointOf(tile(name), 0.3, 0.5));
}

void AppDriver::tapTileKey(const QString& name, double height)
{
    tap(pointOf(tile(name), 0.92, height));
}

void AppDriver::reveal(Node& node)
{
    // The window shrinks to what each mask between the node and the root lets through, since a
    // node can lie on the screen and still be cut off by its list.
    QRectF window = onScreen(Frame::workArea());
    for (const Node* masked = &node; masked->parent(); masked = masked->parent()) {
        if (masked->mask())
            window &= masked->parent()->screenTransform().mapRect(*masked->mask());
    }
    dragIntoView(node, window, Qt::Vertical);
}

// Drags repeatedly until enough of the node lies in the window along one axis, measuring its
// position anew each time. It throws when the node stops moving or the steps run out.
void AppDriver::dragIntoView(Node& node, const QRectF& window, Qt::Orientation axis)
{
    const bool vertical = axis == Qt::Vertical;
    const auto along = [vertical](QPointF point) { return vertical ? point.y() : point.x(); };
    const double reach = along(window.bottomRight() - window.center());
    for (int step = 0; step < mostSteps; ++step) {
        const QRectF area = node.screenTransform().mapRect(node.contentBounds());
        const double offset = along(area.center() - window.center());
        const double halfSize = along(area.bottomRight() - area.center());
        // In a window 400 long, reach is 200. A node 100 long passes with its centre up to 175
        // from the middle, and one 1000 long up to 100, so even an oversized node can pass.
        if (std::abs(offset) + std::min(halfSize, reach) / 2 <= reach)
            return;

        // The drag lasts too long to be a tap, however short it is.
        const double travel = std::clamp(offset, -reach, reach) * 0.9;
        const QPointF shift = vertical ? QPointF(0, travel) : QPointF(travel, 0);
        const QPointF from = area.center() - (vertical ? QPointF(0, offset) : QPointF(offset, 0));
        const QPointF before = centreOf(node);
        drag(from, from - shift, Globals.dt_Click + 20);
        // A node that has not moved shows that the list gives no further, so more drags would be
        // useless.
        if (centreOf(node) == before)
            break;
    }
    throw DriverError(QString("The node \"%1\" does not come into view").arg(QString::fromStdString(node.name())));
}

void AppDriver::openSettings()
{
    awaitFlip();
    if (side() != Side::settings)
        tap(find("btnLogo"));
    if (side() != Side::settings)
        throw DriverError("The settings do not open");
}

void AppDriver::leaveSettings()
{
    // The same logo opens the settings from elsewhere, so a tap without this check could do the
    // opposite.
    if (side() != Side::settings)
        throw DriverError("The settings are not open");
    tap(find("btnLogo"));
}

void AppDriver::fill(const Node& field, const QString& text)
{
    tap(field);
    if (!screen().focus())
        throw DriverError("No field has taken the keyboard");
    // Backspace deletes only what stands before the cursor, so the cursor must first be at the end
    // for the loop to empty the field.
    key(Qt::Key_End);
    while (!screen().focus()->text().isEmpty())
        key(Qt::Key_Backspace);
    type(text);
}

} // namespace lumo
