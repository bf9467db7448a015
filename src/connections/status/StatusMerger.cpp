/*
 * Folds single address reports into the status of one element. Methods that average several
 * addresses read their lists at the first report, feed each report to them and derive the fields
 * from the remembered values; `inactif` comes from test_blocage. Lists, blocking entries and icon
 * sources live in the object, so one instance serves one element, with the same method and record
 * each time. Where a method clears the status, it must do so before it fills in its fields.
 */
#include "connections/status/StatusMerger.h"

#include "connections/ParamLists.h"
#include "connections/codec/DPT_KNX.h"
#include "shell/services/Globals.h"

#include <algorithm>

namespace lumo {
namespace {

using Lists = std::vector<StatusList>;

const QString statusKey = QStringLiteral("adr_KNX_status");

// The status word of a blind.
constexpr int positionUnknown = 0x10;
constexpr int notTravelling = 0x1818;
constexpr int sharedByAll = 0x208;
// These bits come from the word merged last. They do not overlap sharedByAll, and bits in neither
// mask are gone once a second word is merged.
constexpr int takenFromLast = 0x1D10;

int blindIconBits(const QString& meaning)
{
    static const QHash<QString, int> bits = {
        {"security", 0x80}, {"defekt", 0x1800}, {"bedienung", 0x600}, {"automatiksperre", 0x100}};
    // An unknown meaning gives 0, which has no bit in common with a status word, so setBlindIcon
    // leaves the icon off.
    return bits.value(meaning);
}

bool showsBlindObjects(const ControlParams& param)
{
    return param.text(QStringLiteral("statusType")) == DPT_KNX::blindStatus;
}

bool hasPlainKey(const ControlParams& param)
{
    return !param.label(statusKey).isEmpty();
}

/// The addresses of each numbered status key, up to the first that is absent or empty.
QList<QStringList> numberedKeys(const ControlParams& param)
{
    QList<QStringList> keys;
    for (int i = 1; !param.text(numberedKey(statusKey, i)).isEmpty(); ++i)
        keys << param.list(numberedKey(statusKey, i));
    return keys;
}

Lists listPerKey(const ControlParams& param)
{
    const QList<QStringList> keys = numberedKeys(param);
    return Lists(keys.begin(), keys.end());
}

Lists basicLists(const ControlParams& param)
{
    if (ControlParams record = param; hasPlainKey(record)) {
        record.set("adr_KNX_status_1", record.text(statusKey));
        record.set("DPT_KNX_status_1", record.text("DPT_KNX_status"));
    }
    return listPerKey(param);
}

// Pools the numbered keys into one list with one mean; the plain key is read only when they give
// no address. StatusList drops duplicates, so an address named under two keys counts once.
Lists singleList(const ControlParams& param)
{
    QStringList addresses;
    for (const QStringList& key : numberedKeys(param))
        addresses << key;
    return {StatusList(addresses.isEmpty() ? param.list(statusKey) : addresses)};
}

/// Red, green, blue and, if the light has one, white.
Lists colourLists(const ControlParams& param)
{
    Lists lists = listPerKey(param);
    // Brings the count to 3 or 4 whatever the record holds: absent colours become empty lists,
    // whose mean is NaN, and later keys are cut. setStatusRGB needs at least three.
    lists.resize(lists.size() < 4 || param.label("adr_KNX_status_4").isEmpty() ? 3 : 4);
    return lists;
}

/// Positions and slat angles.
Lists blindLists(const ControlParams& param)
{
    if (hasPlainKey(param))
        return {StatusList(param.list(statusKey)), StatusList()};

    Lists lists(2);
    const QList<QStringList> keys = numberedKeys(param);
    const bool keyPerBlind = Globals.navigation_version == u"1.0";
    for (qsizetype key = 0; key < keys.size(); ++key) {
        for (qsizetype item = 0; item < keys[key].size(); ++item) {
            // With one key per blind the item number picks the list, otherwise the key number
            // does. For keys (a, b) and (c, d) the positions are a and c in the first case, a and
            // b in the second. Numbers past the second have no list and are left out.
            if (const std::size_t list = keyPerBlind ? item : key; list < lists.size())
                lists[list].add(keys[key][item]);
        }
    }
    return lists;
}

// Stops at the first list that holds the address, so one named in two lists feeds only the
// earlier. setStatusBasic differs: it offers the report to each list.
void giveToFirstHolder(Lists& lists, const ValueEvent& reponse)
{
    for (StatusList& list : lists) {
        if (list.take(reponse))
            return;
    }
}

ControlStatus mergeBlindObjects(const StatusList& blinds)
{
    ControlStatus status;
    RunningMean position;
    RunningMean slat;
    for (const StatusList::Entry& blind : blinds.entries()) {
        // A blind without a position marks the result as incomplete and adds nothing else, not
        // even its status word.
        if (!isNumber(blind.Position)) {
            status.missingStatus = true;
            continue;
        }
        const int word = truncateToInt(blind.Status);
        if (!(word & positionUnknown)) {
            position.add(blind.Position);
            slat.add(blind.Slat);
        }
        // The first word is kept whole, later ones go through the masks: 0x208 followed by 0x1008
        // gives 0x8 from the shared bits and 0x1000 from the last word, together 0x1008. The order
        // of the list therefore matters.
        status.Status = isNumber(status.Status)
                            ? (truncateToInt(status.Status) & word & sharedByAll) | (word & takenFromLast)
                            : word;
        status.BlindMove |= !(word & notTravelling);
    }
    status.Position = position.value();
    status.Slat = slat.value();
    return status;
}

/// A factor or an offset that is blank or no number is not set.
double numberIfSet(const ControlParams& param, const QString& key, double whenUnset)
{
    return param.text(key).isEmpty() ? whenUnset : numberOr(param.number(key), whenUnset);
}

/// Which of a room controller's six status keys names the address; 0 for none.
int controllerKey(const ControlParams& param, const QString& adr)
{
    static const QStringList keys = {"adr_KNX_status_1", "adr_KNX_status_2", "adr_KNX_status_3",
                                     "adr_KNX_status_4", "adr_KNX_status_5", "adr_KNX_status_6"};
    const auto found = std::ranges::find(keys, adr, [&](const QString& key) { return param.text(key); });
    return found == keys.end() ? 0 : static_cast<int>(found - keys.begin()) + 1;
}

} // namespace

// `read` runs only at the first call; later calls return the same lists, whatever reader or record
// they pass. What a caller changes through the reference is remembered for the next report.
Lists& StatusMerger::lists(const ControlParams& param, Lists (*read)(const ControlParams&))
{
    if (!objStatusList)
        objStatusList = read(param);
    return *objStatusList;
}

// Takes each report, also those for other addresses, which Blocking ignores. The answer rests on
// the remembered entries, so a report on an address that is not a blocking one does not lift a
// block.
bool StatusMerger::test_blocage(const ControlParams& param, const ValueEvent& reponse)
{
    if (!objBlocking)
        objBlocking.emplace(param);
    objBlocking->take(reponse);
    return objBlocking->blocked();
}

void StatusMerger::setStatusBasic(const ValueEvent& reponse, const ControlParams& param, ControlStatus& status)
{
    ControlStatus merged;
    // Must precede lists(), which fills objStatusList: older values carry over only from the
    // second report on, and the first starts from NaN.
    if (objStatusList)
        merged.values = std::move(status.values);
    Lists& all = lists(param, basicLists);
    merged.values.resize(all.size(), NaN);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].take(reponse)) {
            merged.values[i] = all[i].mean();
            merged.missingStatus |= all[i].missing();
        }
    }
    merged.HVACMode = reponse.data.HVACMode;
    merged.inactif = test_blocage(param, reponse);
    status = std::move(merged);
}

void StatusMerger::setStatusLight(const ValueEvent& reponse, const ControlParams& param, ControlStatus& status)
{
    StatusList& list = lists(param, singleList).at(0);
    list.take(reponse);
    setStatusBtnCmd(reponse, param, status);
    status.valeur = list.mean();
}

void StatusMerger::setStatusSlider(const ValueEvent& reponse, const ControlParams& param, ControlStatus& status)
{
    setStatusLight(reponse, param, status);
    // setStatusLight works out the mean afresh, so factor and offset apply once per report: mean
    // 50, factor 2 and offset 5 give 105.
    status.valeur *= numberIfSet(param, QStringLiteral("statusFactor"), 1);
    status.valeur += numberIfSet(param, QStringLiteral("statusOffset"), 0);
}

void StatusMerger::setStatusRGB(const ValueEvent& reponse, const ControlParams& param, ControlStatus& status)
{
    Lists& channels = lists(param, colourLists);
    giveToFirstHolder(channels, reponse);
    setStatusBtnCmd(reponse, param, status);
    status._R = channels.at(0).mean();
    status._G = channels.at(1).mean();
    status._B = channels.at(2).mean();
    status._W = channels.size() > 3 ? channels[3].mean() : 0;
    status.missingStatus = channels[0].missing() || channels[1].missing() || channels[2].missing();
}

void StatusMerger::setStatusBlind(const ValueEvent& reponse, const ControlParams& param, ControlStatus& status)
{
    Lists& both = lists(param, blindLists);
    StatusList& positions = both.at(0);
    const StatusList& slats = both.at(1);
    if (showsBlindObjects(param)) {
        // take() ignores an unlisted address, so the reporting one is added first.
        positions.add(reponse.adr);
        positions.take(reponse);
        status = mergeBlindObjects(positions);
    } else {
        giveToFirstHolder(both, reponse);
        status = {};
        status.Position = positions.mean();
        status.Slat = slats.mean();
        status.missingStatus = positions.missing() || slats.missing();
    }
    // Comes last because both branches replace the whole status.
    status.inactif = test_blocage(param, reponse);
}

void StatusMerger::setStatusAC(const ValueEvent& reponse, const ControlParams& param, ControlStatus& status)
{
    constexpr int heatingBit = 0x20;
    const double valeur = reponse.data.number();
    // A report changes only what its own key stands for, and the other fields keep their values.
    // An address outside the six keys changes nothing but `inactif`.
    switch (controllerKey(param, reponse.adr)) {
    case 1:
        status.HVACMode = reponse.data.HVACMode;
        // In this version the same report also carries the direction: 33 contains the bit 0x20 and
        // means heating, 1 lacks it and means cooling.
        if (param.text("version") == u"V2.0")
            status.ac_mode = truncateToInt(valeur) & heatingBit ? AcMode::heating : AcMode::cooling;
        break;
    case 2:
        status.Setpoint = valeur;
        break;
    case 3:
        // With 0 configured, a report of 0 means cooling and 1 means heating.
        status.ac_mode = valeur == param.number("as_KNX_status_3") ? AcMode::cooling : AcMode::heating;
        break;
    case 4:
        status.SetpointStandby = valeur;
        break;
    case 5:
        status.SetpointComfort = valeur;
        break;
    case 6:
        status.SetpointNight = valeur;
        break;
    }
    status.inactif = test_blocage(param, reponse);
}

void StatusMerger::setStatusVentil(const ValueEvent& reponse, const ControlParams& param, ControlStatus& status)
{
    static const QHash<double, QString> speeds = {{0, "Off"}, {1, "1"}, {2, "2"}, {3, "3"}};
    // The lookup needs an exact match: 2 selects "2", while 2.5 or 7 leaves the mode as it was.
    if (reponse.adr == param.text(QStringLiteral("adr_KNX_status_1")))
        status.VentilMode = speeds.value(reponse.data.number(), status.VentilMode);
    status.inactif = test_blocage(param, reponse);
}

void StatusMerger::setStatusBtnCmd(const ValueEvent& reponse, const ControlParams& param, ControlStatus& status)
{
    status = {};
    status.inactif = test_blocage(param, reponse);
}

void StatusMerger::setStatusStIcon(const ValueEvent& reponse, const ControlParams& param, ControlStatus& status)
{
    if (showsBlindObjects(param))
        setBlindIcon(reponse, param, status);
    else
        setValueIcon(reponse, param, status);
}

void StatusMerger::setBlindIcon(const ValueEvent& reponse, const ControlParams& param, ControlStatus& status)
{
    StatusList& blinds = lists(param, singleList).at(0);
    blinds.add(reponse.adr);
    blinds.take(reponse);
    const int bits = blindIconBits(param.text(QStringLiteral("as_KNX_status")));
    status.etat = std::ranges::any_of(
        blinds.entries(), [bits](const StatusList::Entry& blind) { return truncateToInt(blind.Status) & bits; });
}

void StatusMerger::setValueIcon(const ValueEvent& reponse, const ControlParams& param, ControlStatus& status)
{
    if (!iconSources_) {
        iconSources_.emplace();
        const QStringList activeValues = param.list("as_KNX_status");
        if (param.has("DPT_KNX_status") && !activeValues.isEmpty()) {
            // The size before each insertion is the index of the address, which pairs addresses
            // and active values in order.
            for (const QString& adr : param.list(statusKey))
                iconSources_->push_back({adr, itemOrLast(activeValues, std::ssize(*iconSources_))});
        }
    }

    // The result of each source is kept in `status`, not in this object, so the caller must hand
    // in the same status each time. Sources at other addresses keep their earlier result.
    status.st.resize(iconSources_->size());
    const QString* text = std::get_if<QString>(&reponse.data.valeur);
    for (std::size_t i = 0; const auto& [adr, activeValue] : *iconSources_) {
        if (adr == reponse.adr)
            status.st[i] = text ? *text == activeValue : reponse.data.number() == toNumber(activeValue);
        ++i;
    }
    status.etat = std::ranges::count(status.st, true) > 0;
}

} // namespace lumo
