/*
 * Maps each display profile to its host, design size and stretch, and derives from these the
 * window to open and the stage size. applySizes writes its results to Globals, which the frame
 * reads when it is built.
 */
#include "shell/root/DisplayProfiles.h"

#include "platform/Numbers.h"
#include "shell/services/Globals.h"

#include <map>

namespace lumo {
namespace {

constexpr QSize landscape{1024, 768};
constexpr QSize upright{640, 1136};

/// Beyond these proportions a page has room for larger tiles.
constexpr double wideScreen = 1.4;
constexpr double wideElementScale = 1.15;

} // namespace

const ProfileTraits& ProfileTraits::of(DisplayProfile profile)
{
    // The lookup throws for a profile without an entry, so a new profile needs one here.
    static const std::map<DisplayProfile, ProfileTraits> table{
        {DisplayProfile::Tablet, {tablet, landscape, width}},
        {DisplayProfile::FixedTablet, {tablet, landscape}},
        {DisplayProfile::Phone, {phone, upright}},
        {DisplayProfile::ScaledPhone, {phone, {1024, 1818}, height}},
        {DisplayProfile::Web, {web, landscape}},
        {DisplayProfile::WebHD, {web, {1440, 768}}},
        {DisplayProfile::WebPhone, {web, upright}},
        {DisplayProfile::Desktop, {desktop, landscape}},
        {DisplayProfile::DesktopHD, {desktop, landscape}},
        {DisplayProfile::DesktopPhone, {desktop, upright}},
    };
    return table.at(profile);
}

QSize ProfileTraits::windowSize() const
{
    // Asked first, so that DesktopPhone gets its own 640 by 1136 and not 480 by 852.
    if (host == desktop)
        return design;
    if (portrait())
        return {480, 852};
    return stretch == width ? QSize(1280, 800) : design;
}

void ProfileTraits::applySizes(QSizeF screen) const
{
    const double proportions = screen.width() / screen.height();
    // A width stretch relies on the stage_height already in Globals: at 768, a 1280 by 800 screen
    // gives 1.6 * 768 = 1228.8, rounded to 1229, and 1229 / 768 exceeds 1.4, which enlarges the
    // tiles.
    Globals.stage_width = stretch == width ? roundHalfUp(proportions * Globals.stage_height) : design.width();
    if (stretch != width)
        Globals.stage_height = stretch == height ? roundHalfUp(design.width() / proportions) : design.height();

    if (portrait()) {
        Globals.displayPortrait = true;
        Globals.catExceptions << "timer";
    } else if (Globals.stage_width / Globals.stage_height > wideScreen) {
        Globals.page_elem_scale = wideElementScale;
    }
}

} // namespace lumo
