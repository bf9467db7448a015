/*
 * Furnishes the multimedia pages with devices that are reached in three ways. The players and the
 * cinema write to points on the bus, the radio's buttons carry URLs, and the television's tile
 * refers by name to a panel that OpenRemoteController receives when the box starts. Small helpers
 * turn a channel into the keys of a slider or a selector, so that the players and the cinema's
 * tiles get theirs in the same way.
 */
#include "box/demo/Multimedia.h"

#include "box/Box.h"
#include "box/demo/Panels.h"
#include "box/services/OpenRemoteController.h"
#include "box/services/UrlDevices.h"

namespace lumo::box {
namespace {

// Takes the place of cardCentre on the cinema's panels.
constexpr double wideCardCentre = 335;

// The slider writes the command and shows the status, from 0 to 100 % in steps of 1.
Params volumeKeys(const Channel& volume)
{
    return volume.keys() + range(0, 100, 1, "%") + Params{{"display_text", "Volume"}};
}

/// The keys of a view selector whose cells count from 0.
Params selectorKeys(const Channel& choice, int columns, const QStringList& cells)
{
    // The division drops a remainder, so the number of cells should be a multiple of the columns:
    // 6 cells in 3 columns give 2 lines, but 7 would also give 2.
    Params keys = choice.keys() +
                  Params{{"nbr_column", columns}, {"nbr_line", int(cells.size()) / columns}, {"idSelectFirstView", 0}};
    // The captions count from 1 although the cells' values count from 0: a playlist channel that
    // starts at 1 stands on "txtView_2", "Jazz".
    for (int number = 1; const QString& cell : cells)
        keys[QString("txtView_%1").arg(number++)] = cell;
    return keys;
}

// Adds the points "skip" and "play" to the player and four buttons that write them. Each point
// serves two buttons: skip takes 0 for back and 1 for on, play takes 0 for pause and 1 for play.
// Only "play" has a start value.
void addTransportLine(Panel& panel, double x, double y, Function& player)
{
    const Point skip = player.point("skip", "1.007");
    const Point play = player.point("play", "1.010", 0);
    addButtonLine(panel, y,
                  {writes(skip, 0) + symbol(Pictogram::Previous), writes(play, 1) + symbol(Pictogram::Play),
                   writes(play, 0) + symbol(Pictogram::Pause), writes(skip, 1) + symbol(Pictogram::Next)},
                  LineSize::Big, x);
}

// From top to bottom the panel holds the playlists, the volume and the transport keys; `loudness`
// is the volume's start value in percent.
void addPlayer(Group& group, const QString& name, double loudness)
{
    Function& player = group.function(name);
    Panel& panel = titledPanel(player);
    panel.group("viewGroup")
        .control("3x2", cardCentre, 195,
                 selectorKeys(addChannel(player, "playlist", "5.010", 1), 3,
                              {"Morning", "Jazz", "Classical", "Dinner", "Party", "Quiet"}));
    panel.group("sliderGroup")
        .control("H_1", cardCentre, 394, volumeKeys(addChannel(player, "volume", "5.001", loudness)));
    addTransportLine(panel, cardCentre, 468, player);
}

void addRadio(Group& group)
{
    // A button of the radio needs no point on the bus: its keys name the URL interface and the
    // address to request, here one below "radio/".
    const auto asks = [](const QString& command) {
        return Params{{"int_ID", urlInterface}, {"URL", UrlDevices::address("radio/" + command)}};
    };
    Panel& panel = titledPanel(group.function("Radio"));
    std::vector<Params> stations;
    for (int number = 1; number <= 6; ++number)
        stations.push_back(asks(QString("station?number=%1").arg(number)) + caption(QString::number(number)));
    addLabel(panel, cardCentre, 140, "Stations");
    addButtonLine(panel, 185, stations, LineSize::Small);
    // Holding a volume key is meant to go on stepping; the mute key between them goes without
    // this.
    const Params repeating = {{"dt_repeat", 300}};
    panel.group("btnSimple", cardCentre, 280)
        .control("66x46", -80, 0, asks("volume?step=-1") + repeating + symbol(Pictogram::VolumeDown))
        .control("66x46", 0, 0, asks("mute") + symbol(Pictogram::Mute))
        .control("66x46", 80, 0, asks("volume?step=1") + repeating + symbol(Pictogram::VolumeUp));
    addButtonLine(panel, 380, {asks("power?on=0") + caption("OFF"), asks("power?on=1") + caption("ON")});
}

OpenRemoteController::Screen remoteControl()
{
    using enum Pictogram;
    // The picture's number becomes part of the image's file name. "Source" and "OK" use images
    // without a pictogram and are therefore written out below.
    const auto key = [](int id, const QString& name, Pictogram picture, QPoint place, bool repeats = false) {
        const QString image = QString("myBtnLibreBig_1~s~%1.jpg").arg(pictogramNumber(picture));
        return OpenRemoteController::Button{id, name, image, place, repeats};
    };
    // The first two buttons are placed by coordinates on the screen. Those in the two grids are
    // placed by column and row, both from 0: in the grid of 3 by 3, {1, 2} is the middle of the
    // bottom row. The ids run on through all of them, from 10 to 19, and do not repeat.
    return {1,
            "Remote control",
            {key(10, "Power", Power, {58, 50}), {11, "Source", "myBtnLibreBig_2~t.jpg", {212, 50}}},
            {{{50, 140, 330, 210},
              3,
              3,
              {key(12, "Up", ArrowUp, {1, 0}),
               key(13, "Left", ArrowLeft, {0, 1}),
               {14, "OK", "myBtnLibreBig_1~t.jpg", {1, 1}},
               key(15, "Right", ArrowRight, {2, 1}),
               key(16, "Down", ArrowDown, {1, 2})}},
             {{50, 390, 330, 70},
              3,
              1,
              {key(17, "Quieter", VolumeDown, {0, 0}, true), key(18, "Mute", Mute, {1, 0}),
               key(19, "Louder", VolumeUp, {2, 0}, true)}}}};
}

void addTelevision(Project& house, Group& group)
{
    house.interfaces.push_back(OpenRemoteController::interface());
    // The service belongs to the box, which does not exist for the project yet, so the panel is
    // handed over at the start. The names "Living room" and "Television" must match "ID_Control"
    // and "ID_Group" below, by which the tile refers to it.
    house.onStart.push_back([](Box& box) {
        box.service<OpenRemoteController>().panels.push_back({"Living room", {{"Television", {remoteControl()}}}});
    });
    group.function("Television")
        .panel({{"Cmd_Type", "Openremote"},
                {"int_ID", openRemoteInterface},
                {"ID_Control", "Living room"},
                {"ID_Group", "Television"}});
}

/// The tiles are the sources of one amplifier, which the first of them holds the addresses of.
void addCinema(Group& group)
{
    // These references are used after further functions have been added, so the group has to keep
    // its functions where they are in memory.
    Function& film = group.function("Film");
    Function& television = group.function("Channels");
    Function& music = group.function("Music");
    const Channel source = addChannel(film, "source", "5.010", 1);
    const Channel volume = addChannel(film, "volume", "5.001", 40);
    // The modes follow the order in which the tiles were added: Film is 1, Channels 2 and Music 3.
    // The source starts at 1, which is Film. The loop takes in the whole group, so it must hold
    // nothing but these three tiles.
    for (int mode = 1; Function & tile : group.functions) {
        tile.params = source.keys() + Params{{"id_mode", mode++}};
        Panel& panel = tile.panel();
        addLabel(panel, wideCardCentre, 24, tile.name);
        panel.group("sliderGroup").control("H_1", wideCardCentre, 460, volumeKeys(volume));
    }
    // Uses the panels that the loop above has made, and so has to come after it. Each player gets
    // three sounds of its own and three common ones, which fill the 3 by 2 cells.
    for (const auto& [player, sounds] : {std::pair(&film, QStringList{"Stereo", "Surround", "Night"}),
                                         {&music, {"Stereo", "Concert hall", "Jazz club"}}}) {
        Panel& panel = player->panels.front();
        panel.group("viewGroup")
            .control("3x2", wideCardCentre, 195,
                     selectorKeys(addChannel(*player, "sound", "5.010", 1), 3,
                                  sounds + QStringList{"Speech", "Bass", "Direct"}));
        addTransportLine(panel, wideCardCentre, 380, *player);
    }
    // Sixteen channels fill 4 by 4 cells; the start value 5 is the sixth of them, "Nature".
    television.panels.front()
        .group("viewGroup")
        .control("4x4", wideCardCentre, 235,
                 selectorKeys(addChannel(television, "channel", "5.010", 5), 4,
                              {"One", "Two", "Three", "Local", "News", "Nature", "History", "Arts", "Sport", "Motor",
                               "Films", "Series", "Kids", "Music", "Travel", "Food"}));
}

} // namespace

void furnishMultimedia(Project& house)
{
    // Returns the group by reference, so that the devices are added to the house itself.
    const auto in = [&](const QString& place) -> Group& {
        return house.place(place).category("multimedia").group("Devices");
    };
    addPlayer(in("Living room"), "Music", 40);
    addTelevision(house, in("Living room"));
    addRadio(in("Kitchen"));
    addPlayer(in("Lounge"), "Music", 20);
    addCinema(house.place("Home cinema").category("multimedia_VOSK").group("Sources"));
}

} // namespace lumo::box
