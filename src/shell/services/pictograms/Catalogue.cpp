/*
 * Supplies the picture of each pictogram as coloured paths. artOf looks in a cache and, on the
 * first request, has draw make the art. draw tries the table of icon font glyphs, then the table
 * of hand-drawn sketches, and finally the colour wheel, which is the one picture with several
 * layers. Art in the plain colour is marked tintable; art with colours of its own is not.
 */
#include "shell/services/pictograms/Catalogue.h"

#include "platform/Icon.h"
#include "shell/services/codeCouleur.h"
#include "shell/services/pictograms/HandDrawn.h"

#include <map>

namespace lumo {
namespace {

using enum Pictogram;

/// What a tintable pictogram looks like until it is tinted.
constexpr Rgb plain = ColourTheme::gris_6;

// Fixed colours for pictograms that must not be tinted, such as the three lamps. Using one of them
// in the glyph table is what makes an entry untintable.
constexpr Rgb red = 0xD93A32;
constexpr Rgb amber = 0xF0A01E;
constexpr Rgb green = 0x2FA84F;
constexpr Rgb blue = 0x3478D4;
// Listed clockwise from the top of the wheel. The number of colours sets the size of the segments:
// six give 60 degrees each, and a seventh would narrow them all without other changes.
constexpr Rgb wheelColours[] = {red, amber, green, 0x25B4C4, blue, 0xA648C2};

// A row of the font table. Leaving out the colour makes the pictogram plain and therefore
// tintable.
struct Glyph {
    Pictogram pictogram;
    char32_t codePoint;
    Rgb colour = plain;
};

// Searched from the top, and the first match wins, so a second row for the same pictogram would
// never be used. The name behind each row is the icon's name in the font; only the code point
// counts.
constexpr Glyph glyphs[] = {
    {Pictogram::ArrowUp, 0xE5D8},          // arrow_upward
    {Pictogram::ArrowDown, 0xE5DB},        // arrow_downward
    {Pictogram::ArrowLeft, 0xE5C4},        // arrow_back
    {Pictogram::ArrowRight, 0xE5C8},       // arrow_forward
    {Pictogram::Plus, 0xE145},             // add
    {Pictogram::Minus, 0xE15B},            // remove
    {Pictogram::SceneLabel, 0xE02C, blue}, // movie
    {Pictogram::RedLamp, 0xE5C9, red},     // cancel
    {Pictogram::GreenLamp, 0xE86C, green}, // check_circle
    {Pictogram::AmberLamp, 0xE000, amber}, // error
    {Pictogram::Stop, 0xE047},             // stop
    {Pictogram::Check, 0xE5CA},            // check
    {Pictogram::Cross, 0xE5CD},            // close
    {Pictogram::Grip, 0xE25D},             // drag_handle
    {Pictogram::Light, 0xE0F0},            // lightbulb
    {Pictogram::LightOff, 0xE90F},         // lightbulb_outline
    {Pictogram::CeilingLamp, 0xF02A},      // light
    {Pictogram::Brightness, 0xE3AB},       // brightness_6
    {Pictogram::Holiday, 0xEB3E},          // beach_access
    {Pictogram::Standby, 0xF037},          // mode_standby
    {Pictogram::Comfort, 0xEFED},          // chair
    {Pictogram::Night, 0xEF44},            // bedtime
    {Pictogram::Door, 0xEB4F},             // meeting_room
    {Pictogram::Garage, 0xF011},           // garage
    {Pictogram::Gate, 0xF1F6},             // fence
    {Pictogram::Locked, 0xE897},           // lock
    {Pictogram::Unlocked, 0xE898},         // lock_open
    {Pictogram::Key, 0xE0DA},              // vpn_key
    {Pictogram::Security, 0xE32A},         // security
    {Pictogram::Bell, 0xE7F4},             // notifications
    {Pictogram::Camera, 0xE04B},           // videocam
    {Pictogram::Keypad, 0xE0BC},           // dialpad
    {Pictogram::Motion, 0xE536},           // directions_walk
    {Pictogram::Play, 0xE037},             // play_arrow
    {Pictogram::Pause, 0xE034},            // pause
    {Pictogram::Previous, 0xE045},         // skip_previous
    {Pictogram::Next, 0xE044},             // skip_next
    {Pictogram::Rewind, 0xE020},           // fast_rewind
    {Pictogram::FastForward, 0xE01F},      // fast_forward
    {Pictogram::VolumeUp, 0xE050},         // volume_up
    {Pictogram::VolumeDown, 0xE04D},       // volume_down
    {Pictogram::Mute, 0xE04F},             // volume_off
    {Pictogram::Multimedia, 0xE030},       // library_music
    {Pictogram::Television, 0xE333},       // tv
    {Pictogram::Radio, 0xE03E},            // radio
    {Pictogram::Speaker, 0xE32D},          // speaker
    {Pictogram::Repeat, 0xE040},           // repeat
    {Pictogram::Command, 0xE9F6},          // toggle_on
    {Pictogram::Automatic, 0xE863},        // autorenew
    {Pictogram::Info, 0xE88E},             // info
    {Pictogram::Settings, 0xE8B8},         // settings
    {Pictogram::Scene, 0xE8DA},            // theaters
    {Pictogram::Calendar, 0xEBCC},         // calendar_month
    {Pictogram::WeekTimer, 0xE8B5},        // schedule
    {Pictogram::Thermometer, 0xE1FF},      // device_thermostat
    {Pictogram::Cooling, 0xEB3B},          // ac_unit
    {Pictogram::Warning, 0xE002},          // warning
    {Pictogram::Blocked, 0xE14B},          // block
    {Pictogram::Energy, 0xEC1C},           // electric_bolt
    {Pictogram::Solar, 0xEC0F},            // solar_power
    {Pictogram::Fuel, 0xEF55},             // local_fire_department
    {Pictogram::Water, 0xE798},            // water_drop
    {Pictogram::Electricity, 0xE63C},      // power
    {Pictogram::Auto, 0xF01A},             // hdr_auto
    {Pictogram::Graph, 0xE6E1},            // show_chart
    {Pictogram::Wind, 0xEFD8},             // air
    {Pictogram::Home, 0xE88A},             // home
    {Pictogram::Bed, 0xEFDF},              // bed
    {Pictogram::Dining, 0xE56C},           // restaurant
    {Pictogram::Bath, 0xEA41},             // bathtub
    {Pictogram::Garden, 0xE545},           // local_florist
    {Pictogram::Pool, 0xEB48},             // pool
    {Pictogram::Car, 0xE531},              // directions_car
    {Pictogram::Meter, 0xE9E4},            // speed
    {Pictogram::Power, 0xE8AC},            // power_settings_new
    {Pictogram::ZoomIn, 0xE8FF},           // zoom_in
    {Pictogram::ZoomOut, 0xE900},          // zoom_out
    {Pictogram::Favourite, 0xE838},        // star
};

// Holds functions rather than finished sketches, so a picture costs nothing until it is asked for.
// A pictogram that also stood in the glyph table would be drawn from the font, since that table is
// searched first.
constexpr std::pair<Pictogram, Sketch (*)()> sketches[] = {
    {Pictogram::Absence, HandDrawn::absence},     {Pictogram::Presence, HandDrawn::presence},
    {Pictogram::FloorLamp, HandDrawn::floorLamp}, {Pictogram::Blind, HandDrawn::blind},
    {Pictogram::BlindUp, HandDrawn::blindUp},     {Pictogram::BlindDown, HandDrawn::blindDown},
    {Pictogram::SlatsOpen, HandDrawn::slatsOpen}, {Pictogram::SlatsClosed, HandDrawn::slatsClosed},
    {Pictogram::Awning, HandDrawn::awning},       {Pictogram::BuildingProtection, HandDrawn::buildingProtection},
    {Pictogram::Curtains, HandDrawn::curtains},   {Pictogram::RollerShutter, HandDrawn::rollerShutter},
    {Pictogram::Window, HandDrawn::window},       {Pictogram::Intercom, HandDrawn::intercom},
    {Pictogram::Radiator, HandDrawn::radiator},   {Pictogram::Heating, HandDrawn::heating},
    {Pictogram::Ventilation, HandDrawn::fan},     {Pictogram::FanOff, HandDrawn::fanOff},
    {Pictogram::Valve, HandDrawn::valve},         {Pictogram::Cursor, HandDrawn::cursor},
    {Pictogram::Weather, HandDrawn::sunAndCloud}, {Pictogram::Sun, HandDrawn::sun},
    {Pictogram::Cloud, HandDrawn::cloud},         {Pictogram::Rain, HandDrawn::rain},
    {Pictogram::Storm, HandDrawn::storm},         {Pictogram::Socket, HandDrawn::socket},
    {Pictogram::UpDown, HandDrawn::upDown},
};

// Makes the art anew on each call; artOf is what keeps it.
PictogramArt draw(Pictogram pictogram)
{
    for (const Glyph& glyph : glyphs) {
        // The result is one layer plus the tintable flag, which comes from comparing colours: Stop
        // has no colour of its own and gives true, RedLamp is red and gives false. A row given
        // gris_6 explicitly would count as tintable too.
        if (glyph.pictogram == pictogram)
            return {{{Icon::outline(glyph.codePoint, Sketch::grid), glyph.colour}}, glyph.colour == plain};
    }
    for (const auto& [drawn, sketch] : sketches) {
        // Sketches carry no colour, so they are always plain and tintable.
        if (drawn == pictogram)
            return {{{sketch().outline(), plain}}, true};
    }
    PictogramArt art;
    if (pictogram == Pictogram::ColourWheel) {
        // Each colour becomes its own layer, with index running from 0 to 5 for the six colours.
        // The tintable flag keeps its default of false, so the wheel isn't recoloured.
        for (int index = 0; const Rgb colour : wheelColours)
            art.layers.push_back({HandDrawn::wheelSegment(index++, std::ssize(wheelColours)).outline(), colour});
    }
    // A pictogram found in neither table and other than the wheel ends here with no layers, so its
    // picture is empty.
    return art;
}

} // namespace

// The returned reference stays valid while other pictograms are added, because std::map never
// moves its elements and nothing here erases them. A container that relocates its elements, such
// as a vector, would break callers that hold on to it.
const PictogramArt& artOf(Pictogram pictogram)
{
    static std::map<Pictogram, PictogramArt> known;
    // One lookup both finds an existing entry and inserts an empty one. The const applies to the
    // iterator, not to the art it points to, so the entry can still be filled below. An empty
    // picture is kept like any other and not drawn again.
    const auto [entry, isNew] = known.try_emplace(pictogram);
    if (isNew)
        entry->second = draw(pictogram);
    return entry->second;
}

} // namespace lumo
