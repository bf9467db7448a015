/*
 * Compares what the app shows with what the simulated box holds, and throws a `DriverError` at the
 * first difference. The waiting functions let the app's time run until it is fit to be checked.
 * After that, controls and tiles are told the box's values once more and must look the same as
 * before, while the bars of tiles are also worked out independently. `CommandWatch` covers the
 * other direction: a command at the box needs a recent cause.
 */
#include "monkey/Checks.h"

#include "connections/codec/DPT_KNX.h"
#include "connections/myConnections.h"
#include "controls/PanelControl.h"
#include "controls/sliders/mySlider_H_1.h"
#include "monitoring/tiles/myInfoEnergy.h"
#include "pages/tiles/StatusBar.h"
#include "pages/tiles/myFunction.h"
#include "scenes/model/mySceneFunction.h"
#include "scenes/timers/week/myTimerWeek.h"

#include <QRegularExpression>

namespace lumo::monkey {
namespace {

// Tests before it first advances, so a condition that already holds costs no time. With a limit of
// 25 it advances at most 25 times and tests 26 times.
void await(AppDriver& app, const std::function<bool()>& condition, int limitSeconds, const QString& complaint)
{
    for (int waited = 0; !condition(); ++waited) {
        if (waited == limitSeconds)
            throw DriverError(complaint);
        app.advance(1000);
    }
}

/// The record that names an element's status addresses.
const ControlParams& recordOf(const StatusControl& element)
{
    // Tiles keep their status addresses in `param_int`, other controls in `param`. Reading the
    // wrong one would leave nothing to retell, and the check would pass without testing anything.
    if (const auto* tile = dynamic_cast<const myFunction*>(&element))
        return tile->param_int;
    if (const auto* tile = dynamic_cast<const InfoTile*>(&element))
        return tile->param_int;
    return element.param;
}

QStringList statusAddresses(const ControlParams& record)
{
    QStringList addresses;
    for (const QString& key : record.entries().keys()) {
        if (key.startsWith("adr_KNX_status") || key == "adr_KNX_blocking")
            addresses << record.list(key);
    }
    return addresses;
}

/// A line for each part that shows. Where colours tell what the user has selected, only those of an alarm count.
void describe(const Node& node, const QString& path, bool allColours, QStringList& look)
{
    // A hidden part drops out with all that lies under it, so showing or hiding one changes the
    // number of lines.
    if (!node.visible())
        return;
    const QRectF area = node.bounds();
    QString line = path + QString::asprintf(": %.1f, %.1f, %.1f x %.1f, turned %.1f", area.x(), area.y(), area.width(),
                                            area.height(), node.rotation());
    // The empty path is the element itself, whose tint always counts. The parts of a page tile
    // report theirs just when it is one of the two alarm colours.
    if (allColours || path.isEmpty() || node.tint() == codeCouleur.c_rouge || node.tint() == codeCouleur.c_vert)
        line += QString::asprintf(", tint %06X, opacity %.2f", node.tint().value_or(0), node.opacity());
    if (const auto* text = dynamic_cast<const Text*>(&node))
        line += ", \"" + text->text() + '"';
    look << line;
    for (const auto& child : node.children())
        describe(*child, path + '.' + QString::fromStdString(child->name()), allColours, look);
}

QStringList lookOf(const Node& element)
{
    QStringList look;
    describe(element, {}, !dynamic_cast<const PageTile*>(&element), look);
    return look;
}

/// An element that is up to date does not change when it is told once more all that the box knows.
void checkRetold(const QString& name, Node& element, box::Box& box)
{
    auto* status = dynamic_cast<StatusControl*>(&element);
    if (!status)
        return;
    // A meter's forecast also depends on when it was drawn.
    if (auto* meter = dynamic_cast<myInfoEnergy*>(&element))
        meter->setAff();
    const QStringList before = lookOf(element);
    const QStringList addresses = statusAddresses(recordOf(*status));
    // Addresses for which the box has no value are passed over.
    for (const QString& address : addresses) {
        if (const QString hex = box.hex(address); !hex.isEmpty())
            status->setStatus({{}, {address, DPT_KNX::fromKNX(hex, box.bus().type(address))}});
    }
    const QStringList after = lookOf(element);
    if (before == after)
        return;
    // Finds the first line that differs. If one list is merely longer, this is the index just past
    // the shorter one, and `value` gives an empty string for it.
    const auto line = std::ranges::mismatch(before, after).in1 - before.begin();
    throw DriverError(QString("%1 (%2) differs from the box. It shows\n  %3\ninstead of\n  %4")
                          .arg(name, addresses.join(", "), before.value(line), after.value(line)));
}

/// This one takes nothing from the app's decoding and drawing.
void checkBar(const myFunction& tile, const box::Box& box)
{
    const QString type = tile.param_int.text("statusType");
    const QStringList addresses = tile.param_int.list("adr_KNX_status");
    const Node* bar = tile.part("mcStatus.mcStatusDisplay");
    if (!bar || addresses.size() != 1 || (type != "switch" && type != "dimmer"))
        return;
    // Brings both sides to 0 to 1. A dimmer at 75 gives 0.75, and the bar agrees when its x is a
    // quarter of its length, as 0.25 + 0.5 = 0.75.
    const double right = box.value(addresses.first()) / (type == "dimmer" ? 100 : 1);
    const double shown = bar->shown() ? bar->x() / StatusBar::length + 0.5 : NaN;
    // The comparison is negated on purpose: a hidden bar gives NaN, for which every comparison is
    // false, so it fails here as well. Without a number from the box there is nothing to hold the
    // bar against.
    if (isNumber(right) && !(std::abs(shown - std::clamp(right, 0.0, 1.0)) < 0.01))
        throw DriverError(QString("The bar of \"%1\" stands at %2, the box at %3").arg(tile.nom).arg(shown).arg(right));
}

/// Some controls show what the user has asked for: the slider of a blind while that is on its way, and a horizontal
/// slider or a week timer's switch until the house answers.
bool followsTheHouse(const PanelControl& control)
{
    const auto* status = dynamic_cast<const StatusControl*>(&control);
    return status && !status->objStatus.BlindMove && !dynamic_cast<const mySlider_H_1*>(&control) &&
           !dynamic_cast<const myTimerWeek*>(&control);
}

bool isCommand(const box::Request& request)
{
    // Only "/device/" is tied to the start of the path, the others to its end. The last one wants
    // at least one more character after "save".
    static const QRegularExpression commands(R"(^/device/|/click$|/ptz\.cgi$|/save\w+\.php$)");
    return request.path.contains(commands);
}

} // namespace

bool lineIsUp()
{
    // Also true when there are no interfaces at all.
    return std::ranges::all_of(myConnections.interfaces, [](const auto& entry) { return entry.second->f_connected; });
}

void awaitOpenScreen(AppDriver& app)
{
    const auto open = [&app] {
        return !Globals.mcZnAll->visible() && !Globals.loadingWindow->visible() &&
               app.side() != AppDriver::Side::flipping;
    };
    await(app, open, 35, "The screen stays blocked");
}

void awaitLine(AppDriver& app)
{
    // Looks at both ends: the app must believe itself connected, and the box must count exactly
    // one connection. A leftover second one keeps this waiting.
    const auto up = [&app] {
        return lineIsUp() && !Globals.mcNotConnected->visible() && app.box.line().openConnections() == 1;
    };
    await(app, up, 25, "The line to a healthy box does not come back");
}

void checkAgainstBox(AppDriver& app)
{
    for (PanelControl* control : app.all<PanelControl>()) {
        if (followsTheHouse(*control))
            checkRetold("A control", *control, app.box);
    }
    // Comes before the tiles are retold, so that the bars are read as the app left them.
    for (const myFunction* tile : app.all<myFunction>())
        checkBar(*tile, app.box);
    for (PageTile* tile : app.all<PageTile>())
        checkRetold("The tile \"" + tile->nom + '"', *tile, app.box);
}

void checkPicture(AppDriver& app)
{
    if (const int stale = app.stalePixels(); stale > 0)
        throw DriverError(QString("%1 pixels were not repainted").arg(stale));
}

// Time since the last cause decides whether a command may arrive. If a finger acts and each review
// covers 1000 ms, `quietMs_` goes 0, 1000, 2000, 3000: the first three reviews accept commands,
// and the fourth throws if it finds one.
QStringList CommandWatch::review(qint64 passedMs, bool lineInTrouble)
{
    QStringList commands = box_.writes();
    for (const box::Request& request : box_.http().record()) {
        if (isCommand(request))
            commands << request.path;
    }
    // Each review must see new commands only. This also comes before the throw, so a complaint
    // leaves no old commands behind.
    box_.clearRecord();

    const bool due = quietMs_ <= spreadMs;
    if (!due && !commands.isEmpty())
        throw DriverError("Nobody gave the command " + commands.first());
    // `exchange` stores the present state and yields the one of the last review, so the first
    // review after the trouble still counts as held up and queued commands get their time.
    const bool heldUp = std::exchange(wasInTrouble_, lineInTrouble) || lineInTrouble;
    // Trouble or a running scene holds an open window at 0, but cannot reopen one that has closed.
    quietMs_ = due && (heldUp || mySceneFunction::anyBusy()) ? 0 : quietMs_ + passedMs;
    return commands;
}

} // namespace lumo::monkey
