/*
 * Draws the picture of the navigation button from a house, a smaller neighbour and a stack of
 * three plates, all created once. `show` then only switches visibility, opacity and the captions'
 * look, so one picture can follow another without a reset. The words of the captions are left to
 * whoever calls `show`.
 */
#include "navigation/myLogoNav.h"

#include "platform/Icon.h"
#include "shell/services/Drawing.h"

namespace lumo {
namespace {

constexpr char32_t homeIcon = 0xE88A;
constexpr int picturesPerSet = 4;
constexpr double quiet = 0.3;

constexpr double captionLeft = 24;
constexpr double captionWidth = 90;
constexpr QRectF onlyCaption{captionLeft, -12, captionWidth, 24};
constexpr QRectF upperCaption{captionLeft, -19, captionWidth, 18};
constexpr QRectF lowerCaption{captionLeft, -1, captionWidth, 20};
constexpr TextStyle smallCaption{.size = Look::smallText};
constexpr TextStyle largeCaption{.weight = Weight::semiBold};

/// Three plates on top of each other, of which the lower two show their front edges only.
void drawStack(Node& stack)
{
    stack.add<Shape>(polygon({{0, -17}, {15, -8}, {0, 1}, {-15, -8}}));
    for (const double y : {-1.0, 7.0})
        stack.add<Shape>(polygon({{-15, y}, {-11, y - 2.4}, {0, y + 4.2}, {11, y - 2.4}, {15, y}, {0, y + 9}}));
}

} // namespace

PlaceLogo::PlaceLogo()
    : mcTxt(addPart<Text>("mcTxt", onlyCaption)), mcTxt2(addPart<Text>("mcTxt2", onlyCaption, largeCaption)),
      neighbour_(add<Icon>(homeIcon, 26)), house_(add<Icon>(homeIcon, 38)), stack_(add())
{
    neighbour_.setPosition(-16, 4);
    neighbour_.setOpacity(quiet);
    drawStack(stack_);
    show(picture_);
}

void PlaceLogo::show(Picture picture)
{
    picture_ = picture;
    // Relies on the order of the enum, in which the site pictures come last.
    const bool site = picture >= Picture::siteHome;
    // The plate to light, or -1 for a house: upperFloor (2) and siteUpperFloor (6) give 0,
    // lowerFloor (4) gives 2 and siteHome (5) gives -1.
    const int plate = (static_cast<int>(picture) - 1) % picturesPerSet - 1;
    const bool floor = plate >= 0;

    house_.setVisible(!floor);
    neighbour_.setVisible(picture == Picture::siteHome);
    stack_.setVisible(floor);
    // The children are the plates from top to bottom, in the order in which `drawStack` added
    // them.
    for (int index = 0; const auto& layer : stack_.children())
        layer->setOpacity(index++ == plate ? 1 : quiet);

    mcTxt.setVisible(site);
    mcTxt.setStyle(floor ? smallCaption : largeCaption);
    mcTxt.setBox(floor ? upperCaption : onlyCaption);
    mcTxt2.setVisible(floor);
    mcTxt2.setBox(site ? lowerCaption : onlyCaption);
}

myLogoNav::myLogoNav()
    : mcFond(addPart<Shape>("mcFond", roundedRect({-32, -28, 146, 56}, Look::cardRadius))),
      mcLogo(addPart<PlaceLogo>("mcLogo"))
{
    mcFond.setOpacity(0.12);
    addPart<Zone>("mcZn", QRectF(-40, -35, 158, 70));
}

} // namespace lumo
