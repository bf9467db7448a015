/*
 * Loads the project and moves between the content, the navigation and the settings in answer to
 * the top bar. In the standalone app f_init reads parameters and project, settles the home page,
 * refills the navigation and goes there; when the load fails it puts up the settings instead. The
 * web publication comes in through f_initWeb and starts at the first building. Both reach navID,
 * which fills the category and page panels and can turn the flip to the content. The top bar
 * handlers ignore presses while a flip runs.
 */
#include "shell/root/myAppRoot.h"

#include "connections/myConnections.h"
#include "data/settings/myParamGeneraux_AIR.h"
#include "data/store/paramVisu_AIR.h"
#include "navigation/myCategoriePage.h"
#include "navigation/myNavigation.h"
#include "pages/myPage.h"
#include "shell/services/Txt.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

using HomeType = Flip::HomeType;

void makeHomePage(const QString& ID, const QString& name)
{
    Globals.ID_Nav = Globals.Homepage_ID = ID;
    Globals.Homepage_Name = name;
    // The type is replaced along with the ID. A leftover "Floor" would make moveToHomePage list
    // the themes of the whole floor for a place that is a building.
    Globals.Homepage_Type = "Building";
}

/// A stored home page that names no place gives way to the top of the navigation.
void settleHomePage()
{
    const auto& buildings = Globals.paramVisu->getNavigation();
    if (Globals.paramVisu->getCategorie(Globals.Homepage_ID))
        Globals.ID_Nav = Globals.Homepage_ID;
    else if (!Globals.navigationV2())
        makeHomePage("0", "HOME");
    else if (!buildings.empty())
        makeHomePage(buildings.front()->ID, buildings.front()->nom);
    else
        Globals.Homepage_Type = "Building";
}

} // namespace

void myAppRoot::f_init()
{
    Txt.setLangue();
    Page->removePage();
    // The project is not read when the parameters fail to load. The result is kept, since
    // btnNavigation_onPress leaves the settings up as long as it is false.
    visu_OK = paramGeneraux->loadParameters() && readProject();
    if (visu_OK) {
        settleHomePage();
        // The picker may have been left open.
        paramGeneraux->selectHomePage.init();
        showProject();
        // The flag skips the move for one load only: it is cleared below whether the load
        // succeeded or not.
        if (!Globals.flagParamSelectPrj)
            moveToHomePage();
    } else {
        Navigation->removeElem();
        flip_->showSettings();
    }
    Globals.flagParamSelectPrj = false;
}

void myAppRoot::f_initWeb()
{
    visu_OK = true;
    readProject();
    showProject();
    if (const auto& buildings = Globals.paramVisu->getNavigation(); !buildings.empty()) {
        makeHomePage(buildings.front()->ID, buildings.front()->nom);
        moveToHomePage();
    }
    flip_->pageHomeTyp = HomeType::Navigation;
    flip_->turn(true);
}

bool myAppRoot::readProject()
{
    frame_->loadingWindow.setVisible(true);
    const bool read = Globals.paramVisu->initObj();
    frame_->loadingWindow.setVisible(false);
    return read;
}

void myAppRoot::showProject()
{
    Navigation->init(Globals.paramVisu->getNavigation(), Globals.barre_haut_h);
    myConnections.init(frame_->txtConnections.texte);
}

void myAppRoot::moveToHomePage()
{
    // This must come before navID, which looks up the categories by Globals.ID_Nav and not by an
    // argument.
    Globals.ID_Nav = Globals.Homepage_ID;
    setNav(Globals.Homepage_ID);
    navID(Globals.Homepage_Type == "Floor" ? HandOver::General_Cat : HandOver::cat, Globals.Homepage_Name, true);
}

void myAppRoot::setNav(const QString& ID)
{
    Navigation->setNav(ID);
}

void myAppRoot::setCategorie()
{
    Navigation->setCategorie();
}

void myAppRoot::navID(HandOver typ, const QString& nom, bool open)
{
    // The hand-over type answers two separate questions. General is floor-wide with its page
    // shown, General_Cat is floor-wide with tiles only, page shows a page of the place itself, and
    // cat shows just the tiles of the place.
    const bool floorWide = typ == HandOver::General || typ == HandOver::General_Cat;
    const bool showsPage = typ == HandOver::General || typ == HandOver::page;

    // A place without categories gives an empty list here. The page is refilled below only if a
    // tile is current; otherwise it keeps its former content.
    CategoriePage->init(floorWide ? Globals.themeList
                                  : Globals.paramVisu->getCategorie(Globals.ID_Nav).value_or(ElemList<ThemeRecord>()));
    Page->page_type = floorWide ? PageType::General : PageType::Std;
    if (const myCategorie* chosen = CategoriePage->currentTile())
        Page->init(*chosen->param);
    if (showsPage)
        CategoriePage->setIconSmall();

    Globals.PageName = nom;
    frame_->FondTxt.setTitle(nom);
    Page->setVisible(showsPage);
    if (open && typ != HandOver::init)
        flip_->turn(false);
}

void myAppRoot::btnNavigation_onPress()
{
    if (flip_->running())
        return;
    // The reload comes before the test of visu_OK because f_init renews that flag.
    reloadWhenLeavingSettings();
    if (!visu_OK)
        return;
    flip_->pageHomeTyp = HomeType::Navigation;
    flip_->turn(!flip_->navigation_flagOpen);
}

void myAppRoot::btnNav_onPress()
{
    if (flip_->running())
        return;
    codeCouleur.setColorBtnNav(frame_->mcbtnNav, State::select);
    // The subscription is held in a member so that it outlives this call; the next press replaces
    // it.
    btnNavRelease_ =
        Touch::onNextRelease([this](Release) { codeCouleur.setColorBtnNav(frame_->mcbtnNav, State::unselect); });

    reloadWhenLeavingSettings();
    // The exchange reads the old side and sets the new one in a single step. Coming from the
    // settings the navigation is wanted in any case; otherwise the press toggles between
    // navigation and content.
    const bool fromSettings = std::exchange(flip_->pageHomeTyp, HomeType::Navigation) == HomeType::Generaux;
    flip_->turn(fromSettings || !flip_->navigation_flagOpen);
}

void myAppRoot::btnLogo_onPress()
{
    if (flip_->running() || Globals.modeRecScene)
        return;
    // What is shown decides, for a start without a project puts the settings up without any flip.
    if (settingsSide_->visible()) {
        reloadWhenLeavingSettings();
        return flip_->turn(false);
    }

    flip_->pageHomeTyp = HomeType::Generaux;
    if (!flip_->navigation_flagOpen)
        return flip_->turn(true);
    // The flip already stands on this side, so the settings are put up without a turn. The idle
    // detection is therefore switched off by hand here instead of by the onArrival callback of the
    // flip.
    flip_->showSettings();
    setDetectSleepMode(false);
}

void myAppRoot::reloadWhenLeavingSettings()
{
    // The pointer is null in the web publication, which therefore does not reload here.
    if (paramGeneraux && paramGeneraux->visible())
        f_init();
}

void myAppRoot::setDetectSleepMode(bool flag)
{
    Globals.detect_SleepMode = flag;
    if (flag)
        idle_.restart();
    else
        idle_.stop();
}

void myAppRoot::setHomePage()
{
    // The end of this flip starts the next hour.
    moveToHomePage();
    idle_.stop();
}

void myAppRoot::setModeScene()
{
    // The faint logo matches btnLogo_onPress, which ignores presses while a scene is being
    // recorded.
    frame_->btnLogo.setOpacity(Globals.modeRecScene ? 0.2 : 1);
    Navigation->setModeScene();
    CategoriePage->setModeScene();
}

void myAppRoot::setText()
{
    frame_->mcNotConnected.texte->setText(Txt.txt_notConnected);
}

} // namespace lumo
