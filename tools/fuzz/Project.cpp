#include "box/services/ExportService.h"
#include "data/store/SQLite_lumovex.h"
#include "data/store/mySyncroDB_AIR.h"
#include "fuzz/Target.h"
#include "navigation/myNavigation.h"
#include "platform/Storage.h"

#include <QFile>
#include <QRegularExpression>

namespace lumo {
namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool synchronise(Rig& rig)
{
    std::optional<SyncStatus> end;
    mySyncroDB_AIR download;
    download.affStatus = [&](SyncStatus status, const QString&) {
        require(!end, "A synchronisation reports after its end");
        if (isFinal(status))
            end = status;
    };
    download.startSyncro();
    rig.advanceUntil([&] { return end.has_value(); });
    return end == SyncStatus::Done;
}

/// The box's answer to a synchronisation. It meets the database of the small project, so that it may hold a mere change
/// to that; what comes of it is loaded and walked through.
void runExport(Rig& rig, const QByteArray& input)
{
    constexpr size_t mostPages = 8;
    if (!worthTheTrip(ProjectExport::parse(input).has_value()))
        return;
    static const QString path = Storage::path(SQLite_lumovex::fileName(0));
    static const QByteArray original = bytesOf(path);
    if (bytesOf(path) != original)
        require(Storage::writeAtomically(path, original), "The project cannot be put back");

    rig.box.clearRecord();
    rig.box.http().serve(box::ExportService::path, box::Reply::xml(input));
    if (!synchronise(rig))
        return require(bytesOf(path) == original, "A failed synchronisation has changed the project");

    rig.reload();
    if (rig.side() != Rig::Side::workspace)
        return;
    for (size_t page = 0; page < std::min(mostPages, rig.categories().size()); ++page)
        rig.show(*rig.categories()[page]);
    rig.touchAround(2);
    rig.openNavigation();
    rig.touchAround(6, &rig.first<myNavigation>());
}

const Target exported("export", runExport, box::smallProject);

/// Changes parameters of the loaded project for as long as it lives.
class Overrides {
public:
    explicit Overrides(const std::vector<ControlParams>& maps)
    {
        for (const ControlParams& map : maps)
            originals_.emplace_back(map, map.entries());
    }

    ~Overrides()
    {
        for (auto& [map, entries] : originals_) {
            for (const QString& key : map.entries().keys())
                map.remove(key);
            for (const auto& [key, value] : entries.asKeyValueRange())
                map.set(key, value);
        }
    }

    /// "key=value" sets, and a bare "key" removes; "3:" in front of either keeps it to the fourth record. The key "#5"
    /// is a record's sixth, and "*" is all but those that say what the element is and where it is connected.
    void apply(const QString& line)
    {
        static const QRegularExpression form("^(?:(\\d{1,3}):)?([^=]*)(=)?(.*)");
        const QRegularExpressionMatch match = form.match(line);
        for (size_t index = 0; index < originals_.size(); ++index) {
            if (match.hasCaptured(1) && match.captured(1).toUInt() % originals_.size() != index)
                continue;
            ControlParams& map = originals_[index].first;
            for (const QString& key : keysFor(match.captured(2), map))
                match.hasCaptured(3) ? map.set(key, match.captured(4)) : map.remove(key);
        }
    }

private:
    static QStringList keysFor(const QString& pattern, const ControlParams& map)
    {
        static const QRegularExpression shaping("[tT]ype$|^int_ID$|^adr_|^DPT_|^[xy]$");
        QStringList keys = map.entries().keys();
        if (pattern.startsWith(u'#') && !keys.isEmpty())
            return {keys[pattern.mid(1).toUInt() % keys.size()]};
        keys.removeIf([](const QString& key) { return key.contains(shaping); });
        return pattern == u"*" ? keys : QStringList{pattern};
    }

    std::vector<std::pair<ControlParams, ControlParams::Map>> originals_;
};

/// A tile's title, then lines that change the parameters of the tile and of all in its panel. A line ">1F" is a value
/// that the box reports on every address.
const Target parameters("parameters", [](Rig& rig, const QByteArray& input) {
    const QByteArray body = headAndBody(input).second;
    for (const QString& title : rig.tilesFor(input)) {
        rig.begin(input);
        const Rig::Tile tile = rig.tileTitled(title);
        Overrides overrides(tile.parameters());
        QStringList reports;
        for (const QString& line : QString::fromUtf8(body).split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(u'>'))
                reports << line.mid(1);
            else
                overrides.apply(line);
        }

        rig.show(tile);
        for (const QString& value : reports.mid(0, 3)) {
            for (const QString& address : rig.box.watched())
                rig.box.line().sendLine("eE " + address + u'=' + value);
            rig.paint();
        }
        rig.touchAround(8);
    }
});

} // namespace
} // namespace lumo
