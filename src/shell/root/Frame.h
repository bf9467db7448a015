#pragma once

#include "navigation/myLogoNav.h"
#include "shell/root/FrameParts.h"

namespace lumo {

/// All of the screen that is the same for every project. It builds its elements into the root, from the bottom to the
/// top, and `Globals` holds its handles for as long as it lives.
class Frame {
public:
    explicit Frame(Node& root);
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    /// Sets the screen pixels for a design pixel. A container that a recording has shrunk stays so.
    void setScale(double scale);

    /// The room between the two bars.
    static QRectF workArea();

    Node& containerFond;
    Node& container;
    myFond& fondStatic;
    myBarreHaut& barre_haut;
    myLogoNav& mcbtnNav;
    myFondTxt& FondTxt;
    myBarreBas& barre_bas;
    myLogo2& btnLogo;
    Node& mcNavFond;
    Node& navigationLayer;
    Node& mcWorkspaceFond;
    Node& myWorkspace;
    Node& pagesLayer;
    myTxtConnexion& txtConnections;
    Node& ligne_bas;
    Node& ligne_haut;
    Node& settingsLayer;
    Node& loginLayer;
    myNotConnected& mcNotConnected;
    Node& calendarLayer;
    myLoadingWindow& loadingWindow;
    Node& mcZnAll;

private:
    void dressBars();
    void dressSides();
    void dressOverlays();
};

} // namespace lumo
