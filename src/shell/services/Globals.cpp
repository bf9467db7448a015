#include "shell/services/Globals.h"

#include "platform/Numbers.h"
#include "platform/Xml.h"
#include "shell/services/LangElem.h"
#include "shell/services/Txt.h"
#include "shell/services/TypedRecord.h"

#include <QDateTime>

#include <algorithm>

namespace lumo {
namespace {

/// No display has room for more, and a project's precision must not decide how much memory a text takes.
constexpr int mostDigits = 100;

/// The spreadsheet's day number of 1 January 1970.
constexpr double excelEpoch = 25569;

QString withPlaces(const QString& text, int places)
{
    const bool hasExponent = text.contains('e', Qt::CaseInsensitive) && isNumber(toNumber(text));
    const QString plain = hasExponent ? numberText(toNumber(text)) : text;
    return plain.section('.', 0, 0) + '.' + plain.section('.', 1, 1).leftJustified(places, '0', true);
}

QString withThousandsApart(QString text)
{
    const qsizetype firstDigit = text.startsWith('-') ? 1 : 0;
    const qsizetype point = text.contains('.') ? text.indexOf('.') : text.size();
    for (qsizetype at = point - 3; at > firstDigit; at -= 3)
        text.insert(at, '\'');
    return text;
}

} // namespace

GlobalState Globals;

QString GlobalState::testURL(const QString& path) const
{
    if (Edition == lumo::Edition::Lumo5)
        return path;
    return QString(path).replace("tavi", Edition == lumo::Edition::Solvaren ? "solvaren" : "wirk");
}

QString GlobalState::setURL(const QString& path) const
{
    const bool namesPort = !box_Port.isEmpty() && box_Port != "80";
    return "http://" + box_IP + (namesPort ? ':' + box_Port : QString()) + testURL(path);
}

QString GlobalState::setURLBox(const QString& path, const QString& int_ID) const
{
    if (int_ID != "0")
        return "http://" + (interfaceHost ? interfaceHost(int_ID) : QString()) + testURL(path);
    if (box_IP.isEmpty())
        return path;
    const bool namesPort = numberOr(toNumber(box_Port), 0) != 0;
    return "http://" + box_IP + (namesPort ? ':' + box_Port : QString()) + testURL(path);
}

QString GlobalState::SetDateFormat(qint64 time, DateFormat type)
{
    const QDate date = QDateTime::fromMSecsSinceEpoch(time).date();
    const QString weekday = Txt.c_jours.value(date.dayOfWeek() - 1) + ' ';
    const QString day = QString("%1.%2").arg(date.day()).arg(date.month());
    const QString year = QString(".%1").arg(date.year(), 4, 10, QChar('0'));
    const QString clock = setHoursFormat(time, HoursFormat::seconds);
    switch (type) {
    case DateFormat::date_small:
        return day;
    case DateFormat::date_small_2:
        return day + year;
    case DateFormat::date:
        return weekday + day + year;
    case DateFormat::full:
        return weekday + day + year + "  " + clock;
    case DateFormat::date_time:
        return weekday + day + " - " + clock;
    case DateFormat::heure:
        return clock;
    }
    return {};
}

QString GlobalState::setHoursFormat(qint64 time, HoursFormat type)
{
    const QTime clock = QDateTime::fromMSecsSinceEpoch(time).time();
    QString text = twoDigits(clock.hour()) + ':' + twoDigits(clock.minute());
    if (type != HoursFormat::minutes)
        text += ':' + twoDigits(clock.second());
    if (type == HoursFormat::full)
        text += '.' + twoDigits(clock.msec() / 10);
    return text;
}

QString GlobalState::toExcelDate(qint64 time)
{
    const double localSeconds = static_cast<double>(time) / 1000 + QDateTime::fromMSecsSinceEpoch(time).offsetFromUtc();
    return numberText(localSeconds / 3600 / 24 + excelEpoch);
}

QString GlobalState::setValeurAff(const QString& text, double digits)
{
    if (digits > 0 && std::isfinite(digits))
        return withThousandsApart(withPlaces(text, std::clamp(truncateToInt(digits), 1, mostDigits)));
    return withThousandsApart(numberText(roundHalfUp(toNumber(text))));
}

QString GlobalState::setValeurAff(double value, double digits)
{
    return setValeurAff(numberText(value), digits);
}

QString GlobalState::limit_txt(const QString& text, int n)
{
    if (text.size() <= n - 3)
        return text;
    QString kept = text.left(std::max(n - 2, 0));
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    return kept + "...";
}

double GlobalState::test_min_max(double value, double min, double max)
{
    const double raised = value < min ? min : value;
    return raised > max ? max : raised;
}

TypedRecord GlobalState::parse_xml(const XmlElement& xml)
{
    TypedRecord record;
    for (const XmlElement& entry : xml.children) {
        const QString key = entry.attribute(u"attr");
        const QString value = entry.attribute(u"value");
        if (entry.name == "string")
            record.set(key, value);
        else if (entry.name == "integer")
            record.set(key, toNumber(value));
        else if (entry.name == "hex")
            record.set(key, hexToNumber(value));
        else if (entry.name == "array")
            record.set(key, value.split(','));
        else if (entry.name == "boolean")
            record.set(key, value == "1");
        else if (entry.name == "object")
            record.set(key, parse_xml(entry));
    }
    return record;
}

void GlobalState::addLangElem(LangElem& element)
{
    if (!element.languageEntry_.active())
        element.languageEntry_ = elem_lang.subscribe([&element] { element.setText(); });
}

void GlobalState::deleteLangElem(LangElem& element)
{
    element.languageEntry_.reset();
}

void GlobalState::setLang(const QString& language)
{
    lang = language;
    Txt.setLangue();
    elem_lang();
}

} // namespace lumo
