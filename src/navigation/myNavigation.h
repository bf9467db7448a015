#pragma once

#include "navigation/myElemNavigation.h"
#include "navigation/myLabelNiveau.h"
#include "navigation/myNavNiveau.h"
#include "shell/services/ScrollOrTap.h"
#include "shell/services/Shell.h"

namespace lumo {

/// The navigation panel: the floor selector and, beside it, either the categories of the building or a floor with its
/// floor-wide categories and its rooms. It opens nothing itself: it records the choice in `Globals` and calls `navID`.
///
/// The display profile has to be applied before it is made, and `Globals.btnNav` set before `init`.
class myNavigation : public Node {
public:
    myNavigation();

    /// Builds the panel for a project that has just been loaded, and places it at the height `top`.
    void init(const ElemList<NavigationNode>& tree, double top);
    /// Shows a place without handing anything over.
    void setNav(const QString& ID);
    /// Highlights the category of `Globals.ID_Theme` and `Globals.Theme_Gen_Actif`.
    void setCategorie();
    /// Empties the lists.
    void removeElem();
    /// Dims the buttons, or brings them back, when a recording has begun or ended.
    void setModeScene();

    /// The kind of hand-over, the title, and whether to flip to the workspace.
    CallbackSlot<HandOver, const QString&, bool> navID;

    myNavNiveau& level;

private:
    void setBtn(LevelKey view);
    void buildHome();
    void buildFloor();
    void buildGeneralButtons();
    std::shared_ptr<NavigationNode> floorOf(int tile) const;
    /// The place whose categories the home view shows.
    QString homeID() const;
    /// Where the lists may begin on a phone.
    double selectorBottom() const;
    /// Puts the list at `origin` and lets it scroll between there and the bottom bar.
    void placeList(QPointF origin, double maskLeft);

    void selectorPressed(LevelKey key);
    void f_onPress(QPointF point);
    void f_onPress_CatGen(const myNavigationFct& pressed);
    void handOver(HandOver typ, const QString& nom, const QString& place, const QString& category = "-1",
                  int general = -1);

    ElemList<NavigationNode> param;
    std::shared_ptr<NavigationNode> param_niveau; ///< The floor shown; none in the home view.

    Node& elem;
    Node& btn;
    Zone& zn;
    Node& btn_generaux;
    myLabelNiveau& mcLabelNiveau;
    myLabelNiveau& mcLabelNiveau_2;
    ScrollOrTap scroll_{elem};

    std::vector<myNavigationFct*> homeButtons_;
    std::vector<myNavigationFct*> generalButtons_;
    std::vector<myElemNavigation*> rows_;
};

} // namespace lumo
