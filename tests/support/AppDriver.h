#pragma once

#include "shell/root/myAppRoot.h"
#include "support/Driver.h"
#include "support/TestBox.h"

namespace lumo {

class PageTile;
struct NavigationNode;

struct AppOptions {
    box::Project project = box::demoHouse();
    DisplayProfile profile = DisplayProfile::Tablet;
    Edition edition = Edition::Lumo5;
    QString lang = "en";
    /// Without one, a design pixel is a screen pixel.
    std::optional<QSize> screenSize;
    /// The name of a place. Without one the app falls back on the first building.
    QString homePage;
    /// Whether the storage holds the project, synchronised from the box. Else it is empty, as on a new device.
    bool provisioned = true;
    /// With this the app starts as the web publication.
    std::function<WebHost(box::Box&)> webHost;
};

/// The whole app with a stand-in box. It has started, and come to rest, when the constructor returns; its verbs get
/// about by touch alone.
///
///     AppDriver app({.profile = DisplayProfile::Phone});
///     app.open("Living room", "light");
///     app.tapTileKey("Ceiling spots");
///     EXPECT_THAT(app.box.writes(), ...);
class AppDriver : public Driver {
public:
    explicit AppDriver(AppOptions options = {});

    static QSize usualScreen(DisplayProfile profile);

    /// Ends the app as a power cut would and starts it again. The storage and the box stay.
    void restart();

    // Where the app is.

    enum class Side { workspace, navigation, settings, flipping };
    Side side();
    /// Empty while the title is hidden.
    QString title();

    // Getting about.

    void openNavigation();
    /// Ends on the categories of a building or a room, or on the floor-wide ones of a floor.
    void goTo(const QString& place);
    /// Whether the category page offers this type ("light"); an edition or a profile may leave it out.
    bool hasCategory(const QString& type);
    void openCategory(const QString& type);
    /// Both steps. Answers false, and stays on the categories, when this profile or edition hides the type.
    bool open(const QString& place, const QString& type);

    /// The first tile of the open page that bears this name, scrolled into view.
    PageTile& tile(const QString& name);
    /// Taps it on the left, which opens its panel.
    void tapTile(const QString& name);
    /// Taps its right-hand zone, which switches. `height` runs from 0 at its top to 1 at its bottom.
    void tapTileKey(const QString& name, double height = 0.5);
    /// Drags the list that the node is in until the node is in view.
    void reveal(Node& node);

    void openSettings();
    /// By the logo, which loads the project and leads to the workspace.
    void leaveSettings();
    /// Taps a field, or the zone over it, and replaces its text by keys.
    void fill(const Node& field, const QString& text);

    TestBox box;

private:
    void storeHomePage(const QString& name);
    void awaitFlip();
    void selectBuilding(const NavigationNode& building);
    void selectFloor(const NavigationNode& building, const NavigationNode& floor);
    void dragIntoView(Node& node, const QRectF& window, Qt::Orientation axis);

    AppOptions options_;
    myAppRoot* root_ = nullptr;
};

} // namespace lumo
