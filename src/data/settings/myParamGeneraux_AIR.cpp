/*
 * Lays out the logo, the settings panel and the home-page picker for a landscape or a portrait
 * screen. The orientation and the bar heights are read once, in the constructor, which then starts
 * with the picker hidden. From then on showPicker swaps the picker with the other two.
 */
#include "data/settings/myParamGeneraux_AIR.h"

#include "shell/services/NightDrawing.h"

namespace lumo {
namespace {

bool editionHasLogo()
{
    return Globals.Edition != Edition::Wirk;
}

// placeInPortrait finds these texts by name. The edition line is therefore made in every edition
// and merely hidden where it does not apply.
void drawLogo(Node& logo)
{
    Night::addLogo(logo);

    const TextStyle word{
        .size = 44, .weight = Weight::regular, .align = Align::centre, .letterSpacing = 2, .colour = Night::ink};
    logo.addPart<Text>("mcTxt", QRectF(-115, -14, 230, 56), word, "Lumo5").setY(Night::logoHeight + 34);

    const TextStyle brand{.size = 20, .align = Align::centre, .letterSpacing = 5, .colour = Night::softInk};
    Text& edition = logo.addPart<Text>("mcLogoSolvaren", QRectF(-115, 0, 230, 28), brand, "SOLVAREN");
    edition.setY(Night::logoHeight + 84);
    edition.setVisible(Globals.Edition == Edition::Solvaren);
}

} // namespace

myParamGeneraux_AIR::myParamGeneraux_AIR()
    : mcLogo(addPart("mcLogo")), mcParameters(addPart<myParameter_AIR>("mcParameters")),
      selectHomePage(addPart<mySelectHomePage>("selectHomePage"))
{
    drawLogo(mcLogo);
    if (Globals.displayPortrait)
        placeInPortrait();
    else
        placeInLandscape();
    showPicker(false);
}

void myParamGeneraux_AIR::showPicker(bool shown)
{
    mcLogo.setVisible(!shown && editionHasLogo());
    mcParameters.setVisible(!shown);
    selectHomePage.setVisible(shown);
}

void myParamGeneraux_AIR::placeInLandscape()
{
    const double top = Globals.barre_haut_h + 24;
    mcLogo.setPosition(-335, top + 150);
    // The panel's x = 0 is its middle: beside the logo it spans -165 to 455, and without one it is
    // centred.
    mcParameters.setPosition(editionHasLogo() ? 145 : 0, top);
    // The picker's x = 0 is its left edge, hence the shift by half its width.
    selectHomePage.setPosition(-mySelectHomePage::drawnWidth / 2, top);
}

void myParamGeneraux_AIR::placeInPortrait()
{
    constexpr double pictureScale = 0.6;
    constexpr double shownHeight = Night::logoHeight * pictureScale;
    const auto place = [this](const char* part, double x, double y, double scale) {
        mcLogo.part(part)->setPosition(x, y);
        mcLogo.part(part)->setScale(scale);
    };
    mcLogo.setPosition(0, Globals.barre_haut_h + 50);
    place("mcLogo", -125, 0, pictureScale);
    place("mcLogoSolvaren", -125, shownHeight + 15, 0.8);
    place("mcTxt", 125, 40, 0.9);

    const double width = Globals.stage_width - 20;
    mcParameters.setPosition(0, mcLogo.y() + shownHeight + 50);
    const double room = Globals.stage_height - Globals.barre_bas_h - 20 - mcParameters.y();
    // The smaller ratio wins, so that the panel fits both ways: a width of 620 allows 1, a room of
    // 448 allows 448 / 560 = 0.8, and 0.8 is taken. The room depends on the panel's y, which must
    // be set before.
    mcParameters.setScale(std::min(width / SettingsForm::width, room / SettingsForm::height));

    selectHomePage.setPosition(-width / 2, mcLogo.y());
    selectHomePage.setScale(width / mySelectHomePage::drawnWidth);
}

} // namespace lumo
