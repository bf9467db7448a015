/*
 * Builds the fixed layers of the screen, places and colours them, and hands some of their
 * addresses to Globals. The constructor creates the nodes, the three dress methods arrange them,
 * and the handles are set last. The geometry helpers read the stage and bar sizes from Globals at
 * each call, so those must be set before a frame is built, and a later change does not move what
 * is already placed. setScale acts on the finished frame, and the destructor takes the handles
 * back.
 */
#include "shell/root/Frame.h"

#include "platform/Paths.h"
#include "shell/services/Globals.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr double lineThickness = 1;

QRectF stage()
{
    return {0, 0, Globals.stage_width, Globals.stage_height};
}

QSizeF titleSize(double height)
{
    // Leaves a button and a gap of 12 free on both sides: a stage width of 1024 gives 1024 - 2 *
    // 172 = 680.
    return {Globals.stage_width - 2 * (myBarreHaut::buttonWidth + 12), height};
}

QRectF separatorLine()
{
    // Centred on x = 0, so the line is placed by the middle of the stage.
    return {-Globals.stage_width / 2, 0, Globals.stage_width, lineThickness};
}

QPointF titlePosition()
{
    return {Globals.stage_width / 2, Globals.barre_haut_h / 2};
}

} // namespace

QRectF Frame::workArea()
{
    // With a stage height of 768 and bars of 60 and 50, the area runs from 60 to 718.
    return stage().adjusted(0, Globals.barre_haut_h, 0, -Globals.barre_bas_h);
}

// Members are initialised in the order of their declaration in the class, whatever the order here.
// That order decides what lies on top, and a parent such as container or barre_haut has to come
// before its parts.
Frame::Frame(Node& root)
    : containerFond(root.addPart("containerFond")), container(root.addPart("container")),
      fondStatic(container.addPart<myFond>("fondStatic", stage().size())),
      barre_haut(container.addPart<myBarreHaut>("barre_haut", Globals.barre_haut_h, Globals.stage_width)),
      mcbtnNav(barre_haut.addPart<myLogoNav>("mcbtnNav")),
      FondTxt(barre_haut.addPart<myFondTxt>("FondTxt", titleSize(Globals.barre_haut_h))),
      barre_bas(container.addPart<myBarreBas>("barre_bas", Globals.barre_bas_h, Globals.stage_width)),
      btnLogo(container.addPart<myLogo2>("btnLogo", QSizeF(myBarreHaut::buttonWidth, Globals.barre_haut_h))),
      mcNavFond(container.addPart("mcNavFond")), navigationLayer(container.addPart("navigationLayer")),
      mcWorkspaceFond(container.addPart("mcWorkspaceFond")), myWorkspace(container.addPart("myWorkspace")),
      pagesLayer(myWorkspace.addPart("pagesLayer")),
      txtConnections(myWorkspace.addPart<myTxtConnexion>("txtConnections")),
      ligne_bas(container.addPart<Shape>("ligne_bas", separatorLine())),
      ligne_haut(container.addPart<Shape>("ligne_haut", separatorLine())),
      settingsLayer(container.addPart("settingsLayer")), loginLayer(container.addPart("loginLayer")),
      mcNotConnected(container.addPart<myNotConnected>("mcNotConnected", titleSize(44))),
      calendarLayer(container.addPart("calendarLayer")),
      loadingWindow(container.addPart<myLoadingWindow>("loadingWindow", stage().size())),
      mcZnAll(container.addPart<Zone>("mcZnAll", stage()))
{
    containerFond.setY(Globals.container_y0);
    containerFond.add<Shape>(stage(), codeCouleur.c_noir);
    containerFond.add<Shape>(stage(), codeCouleur.c_base).setOpacity(Globals.alphaFond);
    container.setY(Globals.container_y0);
    fondStatic.setPosition(stage().center());
    codeCouleur.setElemColor(fondStatic, codeCouleur.gris_2);
    dressBars();
    dressSides();
    dressOverlays();

    Globals.containerFond = &containerFond;
    Globals.container = &container;
    Globals.btnNav = &mcbtnNav;
    Globals.mcNotConnected = &mcNotConnected;
    Globals.loadingWindow = &loadingWindow;
    Globals.mcZnAll = &mcZnAll;
}

Frame::~Frame()
{
    Globals.containerFond = Globals.container = Globals.mcNotConnected = Globals.loadingWindow = Globals.mcZnAll =
        nullptr;
    Globals.btnNav = nullptr;
}

void Frame::setScale(double scale)
{
    // Only the ratio of the new scale to the old one is applied, so the old one must not be zero.
    // Going from 1 to 2 takes a container shrunk to 0.5 up to 1.0, and its position doubles too.
    const double change = scale / std::exchange(Globals.container_scale, scale);
    for (Node* scaled : {&containerFond, &container}) {
        scaled->setScale(scaled->scaleX() * change);
        scaled->setPosition(scaled->position() * change);
    }
}

void Frame::dressBars()
{
    codeCouleur.setColorBarre(barre_haut);
    mcbtnNav.setPosition(40, Globals.barre_haut_h / 2);
    codeCouleur.setColorBtnNav(mcbtnNav, State::unselect);
    FondTxt.setPosition(titlePosition());
    codeCouleur.setColorBarreTxt(FondTxt);
    btnLogo.setPosition(Globals.stage_width - btnLogo.width() / 2, Globals.barre_haut_h / 2);
    codeCouleur.setColorLogo(btnLogo, State::unselect);

    barre_bas.setY(workArea().bottom());
    codeCouleur.setColorBarre(barre_bas);

    ligne_haut.setPosition(Globals.stage_width / 2, workArea().top());
    // Raised by its own thickness to stay inside the work area.
    ligne_bas.setPosition(Globals.stage_width / 2, workArea().bottom() - lineThickness);
    for (Node* line : {&ligne_haut, &ligne_bas})
        codeCouleur.setElemColor(line, codeCouleur.c_base);
}

void Frame::dressSides()
{
    const QSizeF size = workArea().size();
    // Both backdrops hang from the middle of the work area, with their parts drawn around that
    // point, so that a flip turns them about their centre.
    mcNavFond.setPosition(workArea().center());
    codeCouleur.setElemColor(mcNavFond.addPart<myFond>("fondNav", size), codeCouleur.c_noir);
    codeCouleur.setElemColor(mcNavFond.addPart<myFondPage>("TextureNav", size), codeCouleur.c_base, Globals.alphaFond);

    mcWorkspaceFond.setPosition(workArea().center());
    codeCouleur.setElemColor(mcWorkspaceFond.addPart<myFond>("fondPage", size), codeCouleur.c_blanc);
    mcWorkspaceFond.addPart<myFondPage>("TexturePage", size).setOpacity(0.8);

    myWorkspace.setMask(stage());
    // The text reaches 192 to the right of its origin, so 204 leaves 12 to the edge of the stage.
    txtConnections.setPosition(Globals.stage_width - 204, Globals.container_y0 + workArea().bottom() - 18);
    txtConnections.setTint(codeCouleur.c_base);
}

void Frame::dressOverlays()
{
    mcNotConnected.setPosition(titlePosition());
    codeCouleur.setNotConnected(mcNotConnected);
    loadingWindow.setPosition(stage().center());
    codeCouleur.setElemColor(loadingWindow.mcFond, codeCouleur.c_base, 0.9);
    // The list type is spelled out because the pointers in it have different types.
    for (Node* overlay : std::initializer_list<Node*>{&mcNotConnected, &loadingWindow, &mcZnAll})
        overlay->setVisible(false);
}

} // namespace lumo
