#pragma once

#include "platform/Node.h"
#include "shell/services/BuildSettings.h"
#include "shell/services/State.h"

#include <vector>

namespace lumo {

class mySymbol;

/// What the colours of a function tile depend on, besides its state and its kind.
struct TileTraits {
    bool slatBlind = false;
    /// The tile has a trigger and shows a value, so it colours its value parts itself.
    bool triggerColours = false;
};

/// The palette and the painters. There is one, `codeCouleur`. A painter tints the named parts of an element for a
/// state; it passes over the parts that the element lacks, and painting the same state again repaints nothing.
struct ColourTheme {
    Rgb c_base = 0x384862;
    static constexpr Rgb c_blanc = 0xFFFFFF;
    static constexpr Rgb c_noir = 0x000000;
    static constexpr Rgb c_rouge = 0xFF0000;
    static constexpr Rgb c_vert = 0x05D605;
    static constexpr Rgb gris_1 = 0xF2EFED;
    static constexpr Rgb gris_2 = 0xE5E2E1;
    static constexpr Rgb gris_3 = 0xD1CECD;
    static constexpr Rgb gris_4 = 0xADABAA;
    static constexpr Rgb gris_5 = 0x8F8D8C;
    static constexpr Rgb gris_6 = 0x6E6C6B;
    static constexpr Rgb gris_10 = 0x1F1E1E;

    /// Chooses `c_base`; the start-up does so before anything is painted.
    void setEdition(Edition edition);

    /// Replaces both the flat colour and the opacity; an opacity of -1 stands for none given, which is 1.
    static void setElemColor(Node* myObj, Rgb couleur, double myalpha = -1);
    static void setElemColor(Node& myObj, Rgb couleur, double myalpha = -1) { setElemColor(&myObj, couleur, myalpha); }

    // The screen frame, the navigation and the category page: painters/FramePainters.cpp.
    void setColorBarre(Node& bar) const;
    void setNotConnected(Node& banner) const;
    void setColorLogo(Node& logo, State state) const;
    void setColorBarreTxt(Node& title) const;
    void setColorBtnNav(Node& button, State state) const;
    void setColorElemNavigation(Node& row, State state) const;
    void setColorElemNavigationFunction(Node& button, State state) const;
    void setColorCategorie(Node& tile, State state) const;

    // Pages, tiles, command panels and cameras: painters/PagePainters.cpp.
    void setColorLogoPage(Node& logo) const;
    void setColorPageGroupe(Node& header, State state) const;
    /// `kind` is the page type of the tile.
    void setColorFunction(Node& tile, State state, const QString& kind, TileTraits traits = {}) const;
    void setColorWeatherInfo(Node& tile, State state) const;
    void setColorCamera(Node& view, State state) const;
    void setColorCameraCmd(Node& panel) const;
    void setColorCmdFond(Node& card, State state) const;
    void setColorCmdFondLogo(Node& logo) const;

    // Controls: painters/ControlPainters.cpp.
    /// A command button hands in its pictogram, which is tinted if it may be; a push button's is left alone.
    void setColorBtnCmd(Node& button, State state, mySymbol* symbol = nullptr) const;
    void setColorSliderBase(Node& slider, State state) const;
    void setColorSliderBlind(Node& slider, State state) const { setColorSliderBase(slider, state); }
    void setColorSlider_H_1(Node& slider, State state) const;
    void setColorSliderSlat(Node& slider, State state) const;
    void setColorColorCycle(Node& wheel, State state) const;
    /// `type` is the display's parameter of that name; with an unknown one nothing is painted.
    void setColorCmdAff(Node& display, const QString& type) const;
    void setColorStIcon(Node& icon, State state) const;
    void setColorMultiview(Node& selector) const;
    void setColorJoystickH1(Node& joystick) const;
    void setColorJoystickMove(Node& joystick) const;
    void setColorCmdTxt(Node& label) const;

    // Scenes, timers, calendars and the graph: painters/EditorPainters.cpp.
    void setColorBtnOnOff(Node& toggle, State state) const;
    void setColorHours(Node& field, State state) const;
    void setColorDate(Node& field, State state) const;
    void setColorTimerDate(Node& entry, bool active) const;
    void setColorName(Node& field, State state) const;
    /// `selected` has one flag for each of `btn0`, `btn1` and so on.
    void setColorList(Node& list, State state, const std::vector<bool>& selected) const;
    void setColorLineTimer(Node& row, State state) const;
    void setColorLineTimerWeek(Node& row, State state) const;
    void setColorLabelScene(Node& title) const;
    void setColorLineScene_V2(Node& row, State state) const;
    /// Tints `mcFond` and the name `mcTxt`.
    void setColorLineScene(Node& row, State state) const;
    /// Tints the label (`mcTxt`, `mcSymbol`), the delay text `mcDelay`, the knob `mcCurseur` and its track `mcLigne`.
    void setColorLineSceneCmd(Node& step, State state) const;
    void setColorDisplayDelay(Node& display) const;
    void setColorCalendar(Node& calendar) const;
    void setColorCalendarDay(Node& cell, State state) const;
    void setColorCalendarDay2(Node& cell, State state) const;
    void setColorGraphInfo(Node& graph) const;
};

extern ColourTheme codeCouleur;

} // namespace lumo
