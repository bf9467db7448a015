/*
 * Builds the app root in two stages and ties its parts together. The constructor only prepares the
 * screen and puts up a first picture; startUp does the rest once the screen has been shown. It
 * copies the profile into Globals, creates the frame, fits it to the device, adds the panels and
 * then connects their callbacks. The standalone app ends by loading the project at once. The web
 * publication starts a timer instead, which has the supplied settings side fetch the project and
 * come back through endSyncro to f_initWeb.
 */
#include "connections/myConnections.h"
#include "data/settings/myParamGeneraux_AIR.h"
#include "data/store/ProjectReader.h"
#include "data/store/paramVisu_AIR.h"
#include "monitoring/graph/picker/myCalendar_Big.h"
#include "navigation/myCategoriePage.h"
#include "navigation/myNavigation.h"
#include "pages/myPage.h"
#include "platform/Device.h"
#include "scenes/model/mySceneFunction.h"
#include "shell/root/DisplayProfiles.h"
#include "shell/root/myAppRoot.h"
#include "shell/root/myLogin.h"
#include "shell/services/NightDrawing.h"
#include "shell/services/Txt.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr double fieldOfView = 1.599937;
constexpr QPointF projectionCentre{512, 384};
constexpr int webStartDelayMs = 100;

/// Seen for as long as the project takes to load. It has no text, which would have to wait for the fonts.
Node& addFirstScreen(Node& root, QSizeF screen)
{
    Node& firstScreen = root.add();
    firstScreen.add<Shape>(QRectF({}, screen), codeCouleur.c_base).setOpacity(Globals.alphaFond);
    Night::addLogo(firstScreen).setPosition(screen.width() / 2, (screen.height() - Night::logoHeight) / 2);
    return firstScreen;
}

/// The web publication is served by its box.
void takeBoxFrom(const QString& loadAddress)
{
    const QString scheme = "http://";
    if (!loadAddress.startsWith(scheme))
        return;
    // Only the part before the first slash counts. If that is box:8080, the pieces are box and
    // 8080; without a colon there is one piece, and the port already in Globals stays.
    const QStringList pieces = loadAddress.mid(scheme.size()).section('/', 0, 0).split(':');
    Globals.box_IP = pieces.first();
    Globals.box_Port = pieces.value(1, Globals.box_Port);
}

void deactivateListener()
{
    myConnections.setSleepMode();
    // Access drops to basic when the app is deactivated, and activateListener does not raise it
    // again.
    Globals.AccessMode = AccessLevel::basic;
}

void activateListener()
{
    myConnections.clearSleepMode();
}

/// The places of the project in the settings, which may have been synchronised, or stepped to, since the last load.
/// The loaded one stays in use meanwhile, so the read model is left alone.
ElemList<NavigationNode> shownPlaces()
{
    try {
        // This reads the database anew and returns only the navigation, so Globals.paramVisu is
        // not touched. A database error gives an empty list instead of an exception inside the
        // press handler.
        return ProjectReader(*Globals.myDB).read().navigation;
    } catch (const SqlError&) {
        return {};
    }
}

bool isLandscape(Orientation orientation)
{
    return orientation == Orientation::rotatedLeft || orientation == Orientation::rotatedRight;
}

} // namespace

myAppRoot::myAppRoot(Screen& screen, Globals_Platform profile, WebHost web)
    : screen_(screen), profile_(std::move(profile)), web_(std::move(web))
{
    // This is checked before anything is built, because addSettingsSide later hands the pointer to
    // the frame and uses it without a test.
    if (profile_.Publication == Publication::Web && !web_.settingsSide)
        throw std::invalid_argument("The web publication cannot start without a settings side");
    // The edition is set before addFirstScreen, which already draws with codeCouleur.
    codeCouleur.setEdition(profile_.Edition);
    screen_.setPerspective(fieldOfView, projectionCentre);
    // The initialiser in the capture list runs now, so the first screen is added here; the body
    // runs only when the screen reports that it has been shown.
    screen_.onFirstShown = [this, &firstScreen = addFirstScreen(*this, screen.size())] {
        firstScreen.remove();
        startUp();
    };
}

myAppRoot::~myAppRoot()
{
    // These callbacks hold this object, or were installed on its behalf, and the screen is only
    // borrowed, so they must not stay behind on it.
    screen_.onFirstShown = screen_.onResize = screen_.onActivate = screen_.onDeactivate = {};
    screen_.allowsOrientation = {};
    Globals.SceneFunction.reset();
    mySceneFunction::resetSharedState();
    myConnections.close();
    // Globals holds plain pointers to this object, its idle timer and panels inside its frame.
    // They are cleared before those members are destroyed.
    Globals._stage = nullptr;
    Globals.login = nullptr;
    Globals.Calendar = nullptr;
    Globals.cmdSceneTimerWeek = nullptr;
    Globals.TimerSleepMode = nullptr;
    Globals.interfaceHost = {};
}

void myAppRoot::startUp()
{
    // The order matters: the profile fills Globals with the sizes that the later steps read,
    // listenToPlatform scales the frame, and connectTopBar needs the flip that assemble creates.
    applyProfile();
    Globals._stage = this;
    Globals.TimerSleepMode = &idle_;
    Globals.interfaceHost = [](const QString& ID) {
        return Globals.paramVisu->getInterfacesByID(ID).text("IP_Socket");
    };
    Txt.setLangue();

    frame_.emplace(*this);
    listenToPlatform();
    assemble();
    Globals.addLangElem(*this);
    setText();
    connectTopBar();
    connectPanels();

    // The timer exists only in the web publication, where addSettingsSide creates it. There the
    // project is loaded later, when the synchronisation ends.
    if (webStart_)
        return webStart_->start();
    f_init();
    // Nobody has seen the side that this flip would turn away, and it would take longer than all the rest.
    flip_->finish();
}

void myAppRoot::applyProfile()
{
    // The read model goes into the profile first, so that the copy below carries it into Globals.
    // The cast replaces just the Globals_Platform part and leaves the other members of Globals as
    // they are.
    profile_.paramVisu = std::make_shared<paramVisu_AIR>();
    static_cast<Globals_Platform&>(Globals) = profile_;

    if (Globals.Edition != Edition::Lumo5) {
        Globals.catExceptions = {"light",      "blind",    "ac",     "ventilation",    "camera",
                                 "multimedia", "intercom", "energy", "multimedia_VOSK"};
    }
    ProfileTraits::of(Globals.displayType).applySizes(screen_.size());

    if (Globals.Publication == Publication::Web)
        takeBoxFrom(web_.loadAddress);
    else
        Globals.paramVisu->initParam();
}

void myAppRoot::listenToPlatform()
{
    const QSizeF design(Globals.stage_width, Globals.stage_height);
    switch (ProfileTraits::of(Globals.displayType).host) {
    case ProfileTraits::tablet:
        screen_.allowsOrientation = isLandscape;
        [[fallthrough]];
    case ProfileTraits::phone:
        screen_.onDeactivate = deactivateListener;
        screen_.onActivate = activateListener;
        // The design is fitted to the width: one that is 1024 wide gets the scale 1.25 on a screen
        // 1280 wide.
        frame_->setScale(screen_.size().width() / design.width());
        // A fixed design on a flatter screen would lose its bottom bar. Rounding alone costs less than two pixels.
        if (const QSizeF picture = design * Globals.container_scale; picture.height() > screen_.size().height() + 2)
            screen_.setFittedArea(picture);
        break;
    case ProfileTraits::web:
        screen_.setFittedArea(design);
        break;
    case ProfileTraits::desktop:
        screen_.setFittedArea(std::nullopt);
        screen_.onResize = [this] { updateGUI(); };
        // This ties later window widths to the width at the start. With a design of 1000 and a
        // start width of 1250 it is 0.8; a window of 1500 then gives updateGUI 1500 * 0.8 / 1000 =
        // 1.2, which is 1500 / 1250.
        init_scale = design.width() / screen_.size().width();
        break;
    }
}

void myAppRoot::updateGUI()
{
    // A width of zero is skipped, so the frame keeps its last usable scale.
    if (const double width = screen_.windowSize().width(); width > 0)
        frame_->setScale(width * init_scale / Globals.stage_width);
}

void myAppRoot::assemble()
{
    const QRectF workArea = Frame::workArea();
    Navigation = &frame_->navigationLayer.addPart<myNavigation>("Navigation");
    CategoriePage = &frame_->pagesLayer.addPart<myCategoriePage>("CategoriePage");
    CategoriePage->setPosition(workArea.center());
    Page = &frame_->pagesLayer.addPart<myPage>("Page", workArea.height(), workArea.width());
    // The page stays hidden until navID asks for it or the category tiles have finished shrinking.
    Page->setVisible(false);
    Page->setY(workArea.top());

    addSettingsSide();
    settingsSide_->setName("paramGeneraux");
    settingsSide_->setX(Globals.stage_width / 2);
    settingsSide_->setVisible(false);

    Globals.login = &frame_->loginLayer.addPart<myLogin>("obj_login");
    Globals.Calendar = &frame_->calendarLayer.addPart<myCalendar_Big>("mcCalendarBig");
    Globals.Calendar->setVisible(false);
    // The flip is given both sides by reference, so it can be made only after the navigation and
    // the settings exist.
    flip_.emplace(*frame_, *Navigation, *settingsSide_);
}

void myAppRoot::addSettingsSide()
{
    if (Globals.Publication == Publication::Web) {
        // The frame owns the side from here on, and web_.settingsSide is empty. The callbacks
        // below use the reference instead.
        myParamGeneraux_WEB& side = frame_->settingsLayer.adopt(std::move(web_.settingsSide));
        settingsSide_ = &side;
        side.endSyncro = [this] { f_initWeb(); };
        const auto synchronise = [this, &side] {
            flip_->showSettings();
            side.startSyncro(Device::language());
        };
        // The timer is only prepared here. startUp starts it at its very end, when all callbacks
        // are connected.
        webStart_.emplace(webStartDelayMs, synchronise, Timer::Once);
        return;
    }

    // Both pointers name the same node. Code for both publications uses settingsSide_, while
    // paramGeneraux being null marks the web.
    settingsSide_ = paramGeneraux = &frame_->settingsLayer.add<myParamGeneraux_AIR>();
    paramGeneraux->mcParameters.setPageHomepage = [this] {
        // The places are read afresh each time the picker is opened.
        paramGeneraux->selectHomePage.init(shownPlaces());
        paramGeneraux->showPicker(true);
    };
    paramGeneraux->selectHomePage.f_Close = [this] {
        paramGeneraux->mcParameters.saveParameters();
        paramGeneraux->showPicker(false);
    };
}

void myAppRoot::connectTopBar()
{
    frame_->FondTxt.onPress = [this] { btnNavigation_onPress(); };
    frame_->mcbtnNav.onPress = [this] { btnNav_onPress(); };
    frame_->btnLogo.f_onPress = [this] { btnLogo_onPress(); };
    // Idle time counts only away from the settings, so nobody is sent to the home page while
    // changing them.
    flip_->onArrival = [this] { setDetectSleepMode(!settingsSide_->visible()); };
    anyPress_ = Touch::onPress([this] {
        // Without this test a press in the settings would start the timer that setDetectSleepMode
        // has stopped.
        if (Globals.detect_SleepMode)
            idle_.restart();
    });
}

void myAppRoot::connectPanels()
{
    Navigation->navID = std::bind_front(&myAppRoot::navID, this);
    CategoriePage->f_onPress = [this](const auto& record) {
        // The page is filled at the press but not shown yet. It appears in endMove, once the tiles
        // have become small.
        Page->init(*record);
        setCategorie();
    };
    CategoriePage->endMove = [this](myCategoriePage::Direction direction) {
        if (direction == myCategoriePage::Direction::small)
            Page->setVisible(true);
    };
    CategoriePage->hidePage = [this] {
        setCategorie();
        // The page is hidden before it is emptied, so its removal is not seen.
        Page->setVisible(false);
        Page->removePage();
    };
}

} // namespace lumo
