#pragma once

#include "platform/Screen.h"
#include "shell/root/Flip.h"
#include "shell/root/myParamGeneraux_WEB.h"
#include "shell/services/Globals.h"
#include "shell/services/LangElem.h"
#include "shell/services/Shell.h"

namespace lumo {

class myCategoriePage;
class myNavigation;
class myPage;
class myParamGeneraux_AIR;

/// The app. Put on a screen, it waits for the first frame, builds the frame and the panels of both sides, ties them
/// together and loads the project. Nothing of that is ever rebuilt: a load only refills it.
class myAppRoot : public Node, public Shell, public LangElem {
public:
    /// The web publication needs `web`; the standalone app does not look at it.
    myAppRoot(Screen& screen, Globals_Platform profile, WebHost web = {});
    ~myAppRoot() override;

    bool flipping() const { return flip_ && flip_->running(); }

    void moveToHomePage() override;
    void setDetectSleepMode(bool flag) override;
    void setModeScene() override;
    void startFlipToNavigation() override { flip_->turnSoon(true); }
    Node& staticBackground() override { return frame_->fondStatic; }
    void setNav(const QString& ID) override;
    void setCategorie() override;
    void navID(HandOver typ, const QString& nom, bool open) override;
    void setText() override;

private:
    // The start-up: myAppRootStart.cpp.
    void startUp();
    void applyProfile();
    void listenToPlatform();
    void updateGUI();
    void assemble();
    void addSettingsSide();
    void connectPanels();
    void connectTopBar();

    // Loading.
    void f_init();
    void f_initWeb();
    bool readProject();
    void showProject();

    // The top bar.
    void btnNavigation_onPress();
    void btnNav_onPress();
    void btnLogo_onPress();
    void reloadWhenLeavingSettings();

    void setHomePage();

    Screen& screen_;
    Globals_Platform profile_;
    WebHost web_;
    double init_scale = 1;
    /// The last load found a project.
    bool visu_OK = false;

    std::optional<Frame> frame_;
    std::optional<Flip> flip_;
    myNavigation* Navigation = nullptr;
    myCategoriePage* CategoriePage = nullptr;
    myPage* Page = nullptr;
    Node* settingsSide_ = nullptr;
    /// The same side in the standalone app, else null.
    myParamGeneraux_AIR* paramGeneraux = nullptr;

    Timer idle_{Globals.dt_Move_Homepage, [this] { setHomePage(); }};
    std::optional<Timer> webStart_;
    Subscription anyPress_;
    Subscription btnNavRelease_;
};

} // namespace lumo
