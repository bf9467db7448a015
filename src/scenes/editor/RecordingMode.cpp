/*
 * Shrinks the running app into a frame and hands its controls a recorder, so that what the user
 * operates can become steps of a scene. start() installs the recorder in Globals, notes the open
 * page and sends the shell home; the close button leads to end(), which undoes the frame, reopens
 * the noted page and calls onEnd. Globals.modeRecScene is set between the two, and position_
 * carries the page across. reopenPage() leaves position_ as it is, so the owner can return there
 * again later.
 */
#include "scenes/editor/RecordingMode.h"

#include "scenes/panel/myBtnCommand.h"
#include "shell/services/Shell.h"
#include "shell/services/Txt.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

/// The share of the screen that is left free on each side.
constexpr double frameShare = 0.075;
constexpr double buttonsY = 27;
constexpr double textHeight = 34;

// A margin of 0.075 scales the container by 0.85; on a stage 1000 wide at container_scale 1 its
// left edge moves to 75. A margin of 0 gives back the full size, which end() relies on.
void placeContainer(double margin)
{
    const double scale = Globals.container_scale;
    Globals.container->setScale((1 - 2 * margin) * scale);
    Globals.container->setPosition(Globals.stage_width * margin * scale,
                                   (Globals.stage_height * margin + Globals.container_y0) * scale);
}

/// Centred on the screen, with its top at y.
Node& addNotice(Node& frame, std::string name, const QString& text, double y, double width)
{
    const TextStyle style{.size = 22, .align = Align::centre, .letterSpacing = 1.3, .colour = codeCouleur.c_blanc};
    auto& notice = frame.addPart<Text>(std::move(name), QRectF(-width / 2, 0, width, textHeight), style, text);
    notice.setPosition(Globals.stage_width / 2.0, y);
    notice.setOpacity(0.8);
    return notice;
}

} // namespace

void RecordingMode::start(std::shared_ptr<SceneRecorder> recorder)
{
    if (Globals.modeRecScene)
        return;
    Shell& shell = *Globals._stage;
    placeContainer(frameShare);
    shell.staticBackground().setGlow(Glow{codeCouleur.c_blanc, 0.2, 5});
    addFrame();

    Globals.SceneFunction = std::move(recorder);
    Globals.modeRecScene = true;
    Globals.RecSceneLive = false;
    shell.setModeScene();
    // Must come before ID_Nav is set to 0 below, or end() would come back to the home page.
    rememberPage();

    Globals.ID_Nav = "0";
    shell.setNav("0");
    shell.startFlipToNavigation();
    shell.setDetectSleepMode(false);
    shell.moveToHomePage();
}

void RecordingMode::addFrame()
{
    Node& frame = Globals.containerFond->addPart("recordingFrame");
    frame_ = &frame;
    const double width = Globals.stage_width;
    const double buttonWidth = myBtnCommand::size.width();
    const double inset = width * frameShare + buttonWidth / 2;

    // The banner fills the gap between the two buttons, less 8 on either side.
    addNotice(frame, "banner", Txt.scene_t6, 10, width - 2 * inset - buttonWidth - 16);
    addNotice(frame, "hint", Txt.scene_t7, Globals.stage_height - 40, width).setScale(0.8);

    auto& live = frame.addPart<myBtnCommand>("btnLive", myBtnCommand::Type::txt, Txt.t_btn_10);
    live.setPosition(inset, buttonsY);
    // A lit button is dark, and so is the frame.
    auto& halo = live.add<Shape>(roundedRect(centredRect(buttonWidth, myBtnCommand::size.height()), Look::fieldRadius),
                                 Stroke{2.5}, codeCouleur.c_rouge);
    halo.setVisible(false);
    live.f_onPress = [&live, &halo] {
        live.setColor(live.select ? State::unselect : State::select);
        halo.setVisible(live.select);
        Globals.RecSceneLive = live.select;
    };

    auto& close = frame.addPart<myBtnCommand>("btnClose", myBtnCommand::Type::txt, Txt.t_btn_11);
    close.setPosition(width - inset, buttonsY);
    // end() removes the frame that holds this button, so nothing may use close after it.
    close.f_onPress = [this, &close] {
        close.deleteListener();
        end();
    };
}

void RecordingMode::end()
{
    Shell& shell = *Globals._stage;
    placeContainer(0);
    shell.staticBackground().setGlow({});
    frame_->remove();

    // Still recording, so that the page hides its editors and does not close them.
    reopenPage(true);
    // reopenPage() leaves ID_Fonction alone, so it is put back here, before onEnd() runs.
    Globals.ID_Fonction = position_.ID_Fonction;
    onEnd();

    Globals.modeRecScene = false;
    shell.setModeScene();
    shell.setDetectSleepMode(true);
}

void RecordingMode::rememberPage()
{
    position_ = {Globals.ID_Nav, Globals.ID_Theme, Globals.ID_Fonction, Globals.PageName, Globals.Theme_Gen_Actif};
}

void RecordingMode::reopenPage(bool flip) const
{
    Globals.ID_Nav = position_.ID_Nav;
    Globals.ID_Theme = position_.ID_Theme;
    Globals.Theme_Gen_Actif = position_.Theme_Gen_Actif;

    Shell& shell = *Globals._stage;
    shell.setNav(position_.ID_Nav);
    shell.setCategorie();
    // A Theme_Gen_Actif of -1 hands over to a page, any other value to General.
    shell.navID(position_.Theme_Gen_Actif == -1 ? HandOver::page : HandOver::General, position_.PageName, flip);
}

} // namespace lumo
