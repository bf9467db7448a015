/*
 * Lays out the floor selector and, beside or below it, either the category buttons of the home
 * view or the general buttons and room rows of a floor. Each change of view runs through `setBtn`,
 * which empties the page and builds it anew, so pointers to buttons and rows hold only until the
 * next change. Taps on the list arrive through `scroll_` and are matched by position, while the
 * general buttons have handlers of their own. `handOver` passes a choice on: it writes it to
 * `Globals` and then calls `navID`.
 */
#include "navigation/myNavigation.h"

#include "navigation/Categories.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace lumo {
namespace {

constexpr double portraitSelectorScale = 0.9;

double floorViewX()
{
    return Globals.displayPortrait ? 50 : Globals.stage_width / 2 - 45;
}

/// What the floor-wide buttons may take up.
double floorViewWidth()
{
    // In landscape only the left side is kept free: a stage of 1024 starts at 467 and leaves 557.
    // In portrait both sides lose 50.
    return Globals.stage_width - floorViewX() * (Globals.displayPortrait ? 2 : 1);
}

double headingWidth()
{
    return floorViewWidth() - (Globals.displayPortrait ? 0 : 20);
}

/// Adds a button for each category, row by row from the holder's origin.
std::vector<myNavigationFct*> addButtons(Node& holder, const ElemList<ThemeRecord>& categories, double scale,
                                         int perRow)
{
    std::vector<myNavigationFct*> buttons;
    for (int index = 0; const auto& category : categories) {
        auto& button = holder.add<myNavigationFct>(category);
        // With 5 to a row, index 7 goes to row 1, column 2.
        const auto [row, column] = std::div(index++, perRow);
        button.setScale(scale);
        button.setPosition(QPointF(column, row) * myNavigationFct::size * scale);
        buttons.push_back(&button);
    }
    return buttons;
}

} // namespace

myNavigation::myNavigation()
    : level(addPart<myNavNiveau>("level")), elem(addPart("elem")), btn(elem.addPart("btn")),
      zn(elem.addPart<Zone>("zn")), btn_generaux(addPart("btn_generaux")),
      mcLabelNiveau(addPart<myLabelNiveau>("mcLabelNiveau", headingWidth())),
      mcLabelNiveau_2(addPart<myLabelNiveau>("mcLabelNiveau_2", headingWidth()))
{
    if (Globals.displayPortrait) {
        level.setPosition(100, Globals.barre_haut_h - 120);
        level.setScale(portraitSelectorScale);
        level.setBuildingRowY(500);
    }
    level.setVisible(false);
    level.f_onPress = [this](LevelKey key) { selectorPressed(key); };

    elem.setScale(Globals.nav_scale);
    zn.setOpacity(Globals.alpha_Zn);
    scroll_.listenOn(elem);
    scroll_.onTap = [this](QPointF point) { f_onPress(point); };

    btn_generaux.setX(floorViewX());
    for (Node* label : {&mcLabelNiveau, &mcLabelNiveau_2}) {
        label->setX(floorViewX());
        label->setOpacity(0.4);
    }
    removeElem();
}

void myNavigation::init(const ElemList<NavigationNode>& tree, double top)
{
    param = tree;
    // Has to be set before anything is built, as `placeList` works out the mask from it.
    setY(top);
    removeElem();
    level.setVisible(!param.empty());
    if (param.empty())
        return;

    if (Globals.navigationV2())
        level.init_V2(param);
    else
        level.init(param.front()->elem);
    // `param_niv` is null in version 1.0, and in version 2.0 when the home page lies on no floor;
    // the home view opens then.
    setBtn(level.param_niv ? LevelKey(level.param_niv->level) : HOME);
    navID(HandOver::init, "HOME", true);
}

void myNavigation::setNav(const QString& ID)
{
    // Kept even when the place is not found. `buildFloor` reads it to select the row of the room,
    // so it must be set before `setBtn`.
    Globals.ID_Nav = ID;
    const std::optional<PlaceLocation> place = locatePlace(param, ID);
    if (!place)
        return;

    const NavigationNode& building = *param[place->building];
    const LevelKey view = place->floor < 0 ? HOME : building.elem[place->floor]->level;
    level.ID_HOME = building.ID;
    if (Globals.navigationV2())
        level.set_Level_V2(place->building, place->floor);
    else
        level.setLevel(view);
    setBtn(view);
}

void myNavigation::setCategorie()
{
    for (myElemNavigation* row : rows_) {
        if (row->select)
            row->setCategorie();
    }
    selectFirst(homeButtons_, [](auto& button) { return sameID(button.ID_cat, Globals.ID_Theme); });
    selectFirst(generalButtons_, [](auto& button) { return button.param->CatGen_ID == Globals.Theme_Gen_Actif; });
}

void myNavigation::removeElem()
{
    scroll_.cancel();
    // `placeList` sets a range only for a list that overflows, so the old one has to go here.
    scroll_.setRange({});
    // These lists point into `btn` and `btn_generaux`, so they are emptied together with them.
    homeButtons_.clear();
    generalButtons_.clear();
    rows_.clear();
    btn.removeChildren();
    btn_generaux.removeChildren();
    zn.setRect({});
    mcLabelNiveau.setVisible(false);
    mcLabelNiveau_2.setVisible(false);
    param_niveau = nullptr;
}

void myNavigation::setModeScene()
{
    const auto dim = [](const std::vector<myNavigationFct*>& buttons) {
        for (myNavigationFct* button : buttons)
            button->setOpacity(categoryOpacity(*button->param));
    };
    dim(homeButtons_);
    dim(generalButtons_);
    for (const myElemNavigation* row : rows_)
        dim(row->icons());
}

void myNavigation::setBtn(LevelKey view)
{
    removeElem();
    if (view == HOME)
        return buildHome();
    // In version 2.0 this is the selector's `param_niv`, so the selector must be set before this
    // call. Without a floor the page stays empty.
    param_niveau = floorOf(*view);
    if (param_niveau)
        buildFloor();
}

void myNavigation::buildHome()
{
    const bool portrait = Globals.displayPortrait;
    const double scale = portrait ? 1.6 : 1.5;
    const int perRow = portrait ? 5 : 3;
    // `level.init` ends with nothing highlighted, so the name is lit here.
    level.bat_name.mcFond.setOpacity(0.3);

    homeButtons_ = addButtons(btn, categoriesOf(homeID()), scale, perRow);
    if (portrait) {
        // Moves the grid left by half a full row, so that such a row is centred on the origin. A
        // shorter row still begins at the left.
        for (Node* button : homeButtons_)
            button->setX(button->x() - perRow * myNavigationFct::size * scale / 2);
    }
    // Taken after the shift, so that the zone covers the buttons where they end up.
    zn.setRect(btn.bounds());
    const double x = Globals.stage_width / 2;
    placeList({x, portrait ? selectorBottom() + 150 : 50}, x - 70);
}

void myNavigation::buildFloor()
{
    // `buildGeneralButtons` reads this list, and the second heading needs the height of the
    // finished buttons; hence the order.
    Globals.themeList = generalCategories(*param_niveau);
    buildGeneralButtons();

    mcLabelNiveau.texte.setText(param_niveau->nom);
    mcLabelNiveau_2.setY(btn_generaux.y() + btn_generaux.height() - 30);
    mcLabelNiveau.setVisible(true);
    mcLabelNiveau_2.setVisible(true);

    double y = 10;
    for (const auto& room : param_niveau->elem) {
        auto& row = btn.add<myElemNavigation>(room->nom, room->ID);
        row.setScale(Globals.displayPortrait ? 1.3 : 1);
        row.setY(y);
        y += row.height();
        rows_.push_back(&row);
    }
    const double x = floorViewX();
    // Begins 70 left of the rows, which gives the finger a margin for dragging.
    zn.setRect({-70, 0, Globals.stage_width - x + 70, y + 20});
    placeList({x, mcLabelNiveau_2.y() + 50}, x - 40);
    selectFirst(rows_, [](auto& row) { return sameID(row.ID, Globals.ID_Nav); });
}

void myNavigation::buildGeneralButtons()
{
    const bool portrait = Globals.displayPortrait;
    mcLabelNiveau.setY(portrait ? selectorBottom() + 120 : 0);
    btn_generaux.setY(mcLabelNiveau.y() + (portrait ? 50 : 60));

    const double scale = portrait ? 1.2 : 1.3;
    // At least 1, because `addButtons` divides by it.
    const int perRow = std::max(1, truncateToInt(floorViewWidth() / (myNavigationFct::size * scale)));
    generalButtons_ = addButtons(btn_generaux, Globals.themeList, scale, perRow);
    for (myNavigationFct* button : generalButtons_)
        button->onPress = [this, button] { f_onPress_CatGen(*button); };
}

std::shared_ptr<NavigationNode> myNavigation::floorOf(int tile) const
{
    if (Globals.navigationV2())
        return level.param_niv;
    const ElemList<NavigationNode>& floors = param.front()->elem;
    const auto found = std::ranges::find(floors, tile, &NavigationNode::level);
    return found == floors.end() ? nullptr : *found;
}

QString myNavigation::homeID() const
{
    return Globals.navigationV2() ? level.ID_HOME : "0";
}

double myNavigation::selectorBottom() const
{
    // Holds for portrait only, where the selector has this scale.
    return level.y() + level.height() * portraitSelectorScale;
}

void myNavigation::placeList(QPointF origin, double maskLeft)
{
    const QRectF masque(QPointF(Globals.displayPortrait ? 0 : maskLeft, origin.y()),
                        QPointF(Globals.stage_width, Globals.stage_height - y() - Globals.barre_bas_h));
    elem.setPosition(origin);
    elem.setMask(masque);
    // A list 700 high behind a mask of 500 hides 200; from an origin of 60 it scrolls between -140
    // and 60.
    if (const double hidden = elem.height() - masque.height(); hidden > 0)
        scroll_.setRange({{origin.y() - hidden, origin.y()}});
}

void myNavigation::selectorPressed(LevelKey key)
{
    // Comes first, because it sets the `param_niveau` that is tested below.
    setBtn(key);
    if (key == HOME) {
        level.ID_HOME = homeID();
        handOver(HandOver::Categorie, "HOME", homeID());
    } else if (param_niveau) {
        handOver(HandOver::General_Cat, param_niveau->nom, param_niveau->ID);
    } else {
        Globals.ID_Theme = "-1";
    }
}

void myNavigation::f_onPress(QPointF point)
{
    // The margin left of a scrolling list is for dragging only. A phone's home view has its origin in the middle.
    const bool centred = Globals.displayPortrait && !param_niveau;
    if (scroll_.scrolls() && !centred && elem.pointer().x() <= 0)
        return;

    selectNone(generalButtons_);
    // `homeButtons_` is empty on a floor and `rows_` in the home view, so at most one of the two
    // searches finds something.
    if (const auto* button = selectFirst(homeButtons_, [&](auto& each) { return each.takes(point); }))
        return handOver(HandOver::page, "HOME", homeID(), button->ID_cat);

    const auto spansPoint = [&](auto& row) { return point.y() >= row.y() && point.y() <= row.y() + row.height(); };
    // A tap on an icon hands over the room with that category; a tap elsewhere on the row hands
    // over the room with "-1".
    if (const auto* row = selectFirst(rows_, spansPoint))
        handOver(row->ID_cat ? HandOver::page : HandOver::cat, row->nom, row->ID, row->ID_cat.value_or("-1"));
}

void myNavigation::f_onPress_CatGen(const myNavigationFct& pressed)
{
    selectNone(rows_);
    if (!pressed.enabled())
        return;
    // Compares the buttons themselves and not their identifiers, so that just the pressed one
    // matches.
    selectFirst(generalButtons_, [&](auto& button) { return &button == &pressed; });
    // `param_niveau` is set here, since these buttons exist only while a floor is shown.
    handOver(HandOver::General, param_niveau->nom, param_niveau->ID, pressed.ID_cat, pressed.param->CatGen_ID);
}

void myNavigation::handOver(HandOver typ, const QString& nom, const QString& place, const QString& category,
                            int general)
{
    // Written before the call of `navID`, so that whoever it reaches can read the new place and
    // category.
    Globals.ID_Nav = place;
    Globals.ID_Theme = category;
    Globals.Theme_Gen_Actif = general;
    // The selector only prepares the workspace: the user is still on the way to a room.
    navID(typ, nom, typ != HandOver::Categorie && typ != HandOver::General_Cat);
}

} // namespace lumo
