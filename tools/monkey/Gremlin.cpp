/*
 * Makes trouble for the app from the side of the house and the box, with every choice taken from
 * the dice. Each action writes to the journal before it touches the box, so the cause is already
 * on record if the app fails over it. Line and web faults are tracked separately, and `repair`
 * ends both together.
 */
#include "monkey/Gremlin.h"

#include <QBuffer>

namespace lumo::monkey {
namespace {

using box::HttpFault;
using box::LineFault;

/// Painting the garden five times a second would take up most of a run.
void serveSmallPictures(box::HttpServer& http)
{
    // Encoded once; the same bytes then answer every request for a picture.
    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QBuffer file;
    picture.save(&file, "JPEG");
    for (const char* path : {"/camera/*", "/jpg/image.jpg"})
        http.serve(path, {.body = file.data(), .contentType = "image/jpeg", .delayMs = 3000});
}

} // namespace

Gremlin::Gremlin(box::Box& box, Dice& dice, Journal& journal) : box_(box), dice_(dice), journal_(journal)
{
    serveSmallPictures(box.http());
}

void Gremlin::changeHouse()
{
    // An empty list does not replace the last one, so changes go on at the old addresses while
    // nothing is watched.
    if (const QStringList watched = box_.watched(); !watched.isEmpty())
        lastWatched_ = watched;
    // Mostly a watched address; one time in ten, or if none has been seen yet, any point of the
    // project.
    const QString address = lastWatched_.isEmpty() || dice_.oneIn(10)
                                ? dice_.oneOf(box_.project().wiring().points).first.address
                                : dice_.oneOf(lastWatched_);
    const QString type = box_.bus().type(address);
    const bool bit = type.startsWith("1.");
    // A bit gets 0 or 1. Other types get that half the time, and else a number from -10 to 110,
    // which oversteps a percentage at both ends.
    QString hex = box::encode(bit || dice_.oneIn(2) ? dice_.between(0, 1) : dice_.between(-10, 110), type);
    if (!bit && dice_.oneIn(8)) {
        // Keeps the length and replaces every digit. Among the twelve choices 0 stands three times
        // and F four times, so extreme values are frequent.
        for (QChar& digit : hex)
            digit = dice_.oneOf(QString("0001478CFFFF"));
    }
    journal_.write("the house sends " + address + '=' + hex);
    box_.setHex(address, hex);
}

void Gremlin::dropConnections()
{
    journal_.write("the box closes the line");
    box_.line().closeConnections();
}

void Gremlin::breakLine()
{
    constexpr std::pair<LineFault, const char*> faults[] = {
        {LineFault::Silence, "falls silent"}, {LineFault::Close, "hangs up"},        {LineFault::Garbage, "babbles"},
        {LineFault::Refuse, "refuses"},       {LineFault::DeadBus, "loses the bus"},
    };
    const auto [fault, name] = dice_.oneOf(faults);
    journal_.write(QString("the line %1").arg(name));
    setLineFault(fault);
    // Three times in four the data stays whole; otherwise it is split with a setting of 7.
    box_.line().splitEvery(dice_.oneOf({0, 0, 0, 7}));
}

// `lineFault_` still holds the old fault at the test, so the connection is closed on leaving it,
// also when `repair` sets `None`.
void Gremlin::setLineFault(LineFault fault)
{
    // These two swallow watches and reports, which a connection that lives on never does.
    if (lineFault_ == LineFault::Silence || lineFault_ == LineFault::Garbage)
        box_.line().closeConnections();
    lineFault_ = fault;
    box_.line().setFault(fault);
}

void Gremlin::breakHttp()
{
    constexpr std::pair<HttpFault, const char*> faults[] = {
        {{HttpFault::Silence}, "not at all"},      {{HttpFault::Close}, "by hanging up"},
        {{HttpFault::Status, 503}, "with 503"},    {{HttpFault::Garbage}, "with nonsense"},
        {{HttpFault::Cut}, "by halves"},           {{HttpFault::Stall}, "until it stalls"},
        {{HttpFault::Late, 700}, "a little late"}, {{HttpFault::Late, 8000}, "very late"},
    };
    const auto [fault, name] = dice_.oneOf(faults);
    journal_.write(QString("the web services answer %1").arg(name));
    // The star applies the fault to all paths.
    box_.http().setFault("*", fault);
    httpBroken_ = true;
}

void Gremlin::repair()
{
    // Without a fault it does nothing, and the journal gets no line about a repair.
    if (!broken())
        return;
    journal_.write("the box is repaired");
    setLineFault(LineFault::None);
    box_.line().splitEvery(0);
    box_.http().clearFaults();
    box_.http().releaseHeld();
    httpBroken_ = false;
}

} // namespace lumo::monkey
