/*
 * Runs the page area: init empties the page, looks up the kind for the category's type and fills
 * the page with either tiles or the calendar. Taps come back through the slots of tapRules_, which
 * open the command panel, the scene editor or a camera view. The panels live in a layer above the
 * content and report their closing through callbacks, which clear the selection or refresh the
 * calendar. removeElem drops the watches along with the tiles, and init sends the new list after
 * building.
 */
#include "pages/myPage.h"

#include "connections/myConnections.h"
#include "monitoring/cameras/myCameraBig.h"
#include "pages/myLogoCategorie.h"
#include "pages/panel/myCmd.h"
#include "scenes/editor/myCmdScene.h"
#include "scenes/timers/calendar/myCalendar.h"
#include "scenes/timers/day/myCmdTimer.h"
#include "shell/services/Dates.h"
#include "shell/services/Txt.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr double portraitElementScale = 1.5;
/// What a panel that fills the screen leaves free, both sides together.
constexpr double panelMargins = 20;

double panelScale()
{
    if (!Globals.displayPortrait)
        return 1;
    // The smaller ratio wins, so that the card fits both ways: with 2.1 for the width and 1.8 for
    // the height it is scaled by 1.8.
    return std::min((Globals.stage_width - panelMargins) / Globals.cmd_width_small,
                    (Globals.stage_height - 2 * Globals.barre_bas_h - panelMargins) / myCmdFond::cardHeight);
}

} // namespace

myPage::myPage(double h, double w)
    : logo_(addPart<myLogoCategorie>("logo")), content_(addPart<PageContent>("content", QSizeF(w, h))),
      calendar_(content_.addPart<myCalendar>("calendar", w)), panelLayer_(addPart("panels")),
      backdrop_(panelLayer_.addPart<Shape>("backdrop", QRectF(0, -h / 2, w, h), codeCouleur.c_base)),
      cmd_Function(panelLayer_.add<myCmd>(w, panelScale())), cmd_Scene(panelLayer_.add<myCmdScene>(w, h)),
      cmd_Timer(panelLayer_.add<myCmdTimer>(w, h))
{
    // Has to be set before the first build, which multiplies a kind's own scale by it: 0.8 becomes
    // 1.2 in portrait. Kinds without a scale stay at 1.
    if (Globals.displayPortrait)
        Globals.page_elem_scale = portraitElementScale;
    logo_.setPosition(w - myLogoCategorie::size / 2, h / 2 - 30);
    logo_.setVisible(false);
    // The panels lie around y 0 of their layer, so its origin goes to half the page height; the
    // backdrop starts at -h / 2 for the same reason.
    panelLayer_.setY(h / 2);
    // The scene editors cover the whole screen, so the layer as a whole has no mask.
    cmd_Function.setMask(backdrop_.bounds());
    backdrop_.setVisible(false);

    cmd_Function.f_opened = [this] { backdrop_.setVisible(Globals.displayPortrait); };
    cmd_Function.f_closed = [this] {
        content_.unselectAll();
        backdrop_.setVisible(false);
    };
    tapRules_.openPanel = [this](PageTile& tile) { openPanel(tile); };
    tapRules_.openWidePanel = [this](PageTile& tile) { openWidePanel(tile); };
    tapRules_.openCamera = [this](const QString& ID) { showCamera(ID); };
    // A missed tap closes the command panel in any case, but leaves the scene editor alone while a
    // scene is being recorded.
    tapRules_.closePanels = [this] {
        if (!Globals.modeRecScene)
            cmd_Scene.f_close();
        closePanel();
    };
    tapRules_.openSceneEditor = [this](PageTile& tile) { cmd_Scene.initCmd(tile.nom, tile.ID); };
    cmd_Scene.f_closed = [this] { content_.unselectAll(); };
    Globals.cmdSceneTimerWeek = &panelLayer_.add<myCmdScene>(w, h);
    setUpCalendar();
}

void myPage::setUpCalendar()
{
    calendar_.setY(10);
    calendar_.setVisible(false);
    calendar_.f_onPress = [this](QDate day, const CalendarTimers& timers, double maxID) {
        cmd_Timer.initCmd(day, timers, maxID);
    };
    // Only a change asks for a refresh, and the calendar then goes to the month of the editor's
    // day: 17 March leads to 1 March.
    cmd_Timer.cmd_f_close = [this](bool refresh) {
        if (refresh)
            calendar_.setNewDate(Dates::firstOfMonth(cmd_Timer.Day));
    };
}

myPage::~myPage()
{
    // The week editor belongs to the panel layer and dies with this page, so the global pointer
    // must not outlive it.
    Globals.cmdSceneTimerWeek = nullptr;
}

void myPage::init(const ThemeRecord& record)
{
    category_ = record;
    closePanel();
    closeEditors();
    TapRules::clearSelection();

    removeElem();
    // A type without a page yields null: nothing is built, yet the steps below still run.
    if (const PageKind* kind = pageKindOf(category_.param.text("type")))
        build(*kind);
    myConnections.sendWatchList();
    Globals.addLangElem(*this);
}

void myPage::removePage()
{
    removeElem();
    // Releases the panel's content at once, where init lets it fade out first.
    cmd_Function.removeElem();
    closeEditors();
    Globals.deleteLangElem(*this);
}

void myPage::removeElem()
{
    content_.clear();
    // The calendar is a lasting part that showCalendar brings back, so it is hidden rather than
    // removed.
    calendar_.setVisible(false);
    myConnections.clearAllWatch();
    logo_.setVisible(false);
}

void myPage::setText()
{
    logo_.caption.setText(Txt.testText(category_.nom));
}

void myPage::build(const PageKind& kind)
{
    tapRules_.setRule(kind.tapRule);
    // A kind that names no scene type leaves the current one in force.
    Globals.Scene_Type = kind.Scene_Type.value_or(Globals.Scene_Type);
    content_.setScale(kind.scale ? *kind.scale * Globals.page_elem_scale : 1);
    if (kind.builder)
        buildTiles(kind);
    else
        showCalendar();
}

void myPage::showCalendar()
{
    content_.setPosition(0, 0);
    calendar_.setVisible(true);
    calendar_.createGrille();
    // A recording comes by here only on its way back to the timer whose scene it is.
    if (Globals.modeRecScene)
        cmd_Timer.setVisible(true);
}

void myPage::buildTiles(const PageKind& kind)
{
    const QString type = category_.param.text("type");
    kind.builder(content_, pageListOf(category_, page_type), [&](const PageRecord& function) {
        return kind.makeTile({type, function, cmd_Function});
    });
    showLogo();
    // A full row of cameras reaches over the logo, which would peep through between them.
    if (kind.tapRule == TapRule::camera && std::ranges::any_of(content_.tiles(), [this](const PageTile* tile) {
            return content_.x() + PageContent::areaOf(*tile).right() > logo_.bounds().left();
        }))
        logo_.setVisible(false);
    // In portrait the panel would cover the page, so the first tile opens by itself only in
    // landscape. The test for an empty page guards front().
    if (kind.autoOpen && !Globals.displayPortrait && !content_.tiles().empty())
        openPanel(*content_.tiles().front());
}

void myPage::showLogo()
{
    logo_.mcSymbol.show(category_.param.number("logo"));
    setText();
    logo_.setVisible(!Globals.displayPortrait);
}

void myPage::showCamera(const QString& ID)
{
    // Looked up before anything is removed, so that an unknown identifier leaves the page as it
    // is.
    const auto camera = functionOf(pageListOf(category_, page_type), ID);
    if (!camera)
        return;
    removeElem();
    auto view = std::make_unique<myCameraBig>();
    view->f_Close = [this] {
        removeElem();
        buildTiles(*pageKindOf("camera"));
    };
    view->setParam(*camera);
    PageLayouts::singleCamera(content_, std::move(view));
    myConnections.sendWatchList();
}

void myPage::openPanel(PageTile& tile)
{
    tile.setColor(State::select);
    Globals.ID_Fonction = tile.ID;
    cmd_Function.initCmd(tile.param_cmd);
}

void myPage::openWidePanel(PageTile& tile)
{
    tile.setColor(State::select);
    cmd_Function.initCmd(tile.param_cmd, Globals.stage_width - panelMargins, true);
}

/// A recording goes on across pages, and its editor only steps out of sight.
void myPage::closeEditors()
{
    const auto close = [](auto& editor) { Globals.modeRecScene ? editor.setVisible(false) : editor.f_close(); };
    close(cmd_Scene);
    close(*Globals.cmdSceneTimerWeek);
    close(cmd_Timer);
}

void myPage::closePanel()
{
    // This may only start a fade; f_closed then hides the backdrop when the fade ends.
    cmd_Function.f_close();
    // A panel that had not begun to show closes without a word.
    if (!cmd_Function.visible())
        backdrop_.setVisible(false);
}

} // namespace lumo
