/*
 * Tests the shared helpers for addresses, dates, numbers and short texts, and the text tables of
 * the languages. Most cases are tables of input and expected text. Globals and Txt are shared
 * objects: setLang on the one changes what the other returns and then tells the listed elements,
 * so a test sets language, edition, host and port before it reads a result.
 */
#include "shell/services/Globals.h"

#include "platform/Numbers.h"
#include "shell/services/LangElem.h"
#include "shell/services/Txt.h"
#include "support/Headless.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

// Logs its name with the word for today as it reads at the moment of the call, which shows whether
// the texts were switched before the elements were told. The log is held by reference and has to
// outlive the caption.
struct Caption : LangElem {
    Caption(QStringList& log, const QString& name) : log(log), name(name) {}
    void setText() override { log << name + ':' + Txt.c_today; }

    QStringList& log;
    QString name;
};

// Both kinds leave out an empty port. A download also leaves out 80, while a service address
// leaves out 0 and null but keeps 80.
TEST(Globals, TheTwoKindsOfAddressDifferInWhichPortTheyLeaveOut)
{
    const Sandbox sandbox;
    Globals.box_IP = "box";
    const struct {
        const char *port, *download, *service;
    } cases[] = {
        {"", "http://box/a", "http://box/a"},
        {"80", "http://box/a", "http://box:80/a"},
        {"0", "http://box:0/a", "http://box/a"},
        {"null", "http://box:null/a", "http://box/a"},
        {"8080", "http://box:8080/a", "http://box:8080/a"},
    };
    for (const auto& c : cases) {
        Globals.box_Port = c.port;
        EXPECT_EQ(Globals.setURL("/a"), c.download) << c.port;
        EXPECT_EQ(Globals.setURLBox("/a"), c.service) << c.port;
    }
}

TEST(Globals, AnEditionRewritesThePathButNeverTheHost)
{
    const Sandbox sandbox;
    Globals.interfaceHost = [](const QString& ID) { return "tavi" + ID; };
    Globals.box_Port = "81";
    EXPECT_EQ(Globals.testURL("/tavi"), "/tavi");
    Globals.Edition = Edition::Solvaren;
    // Each lower-case match in the path is replaced, the upper-case one stays.
    EXPECT_EQ(Globals.testURL("/tavi/TAVI/tavi"), "/solvaren/TAVI/solvaren");
    // No host is set yet, so the path comes back alone and without the edition's name.
    EXPECT_EQ(Globals.setURLBox("/tavi"), "/tavi");
    Globals.Edition = Edition::Wirk;
    Globals.box_IP = "tavi";
    EXPECT_EQ(Globals.setURL("/tavi"), "http://tavi:81/wirk");
    EXPECT_EQ(Globals.setURLBox("/tavi"), "http://tavi:81/wirk");
    // A second argument takes the host from interfaceHost, here tavi3, and the port 81 is dropped.
    EXPECT_EQ(Globals.setURLBox("/tavi", "3"), "http://tavi3/wirk");
}

TEST(Globals, DatesAndTimesAreLocalAndInTheCurrentLanguage)
{
    const Sandbox sandbox;
    // The 57 ms matter below: the full format shows them as 05 hundredths, cut and not rounded.
    // Days and months stay without a leading zero, the clock gets one.
    const qint64 time = QDateTime({2024, 3, 5}, {14, 7, 9, 57}).toMSecsSinceEpoch();
    const std::pair<DateFormat, const char*> cases[] = {
        {DateFormat::date_small, "5.3"},
        {DateFormat::date_small_2, "5.3.2024"},
        {DateFormat::date, "Tue 5.3.2024"},
        {DateFormat::full, "Tue 5.3.2024  14:07:09"},
        {DateFormat::date_time, "Tue 5.3 - 14:07:09"},
        {DateFormat::heure, "14:07:09"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(Globals.SetDateFormat(time, format), expected);
    EXPECT_EQ(Globals.setHoursFormat(time), "14:07");
    EXPECT_EQ(Globals.setHoursFormat(time, HoursFormat::full), "14:07:09.05");
    Globals.setLang("de");
    EXPECT_EQ(Globals.SetDateFormat(time + 5 * 86'400'000, DateFormat::date), "So 10.3.2024");
}

// The whole part counts days and the fraction is the time of day: noon gives .5 and six o'clock
// .25. From 1 January to 1 July 2024 there are 182 days, 45292 to 45474. An offset taken from the
// wrong season would shift the fraction by an hour.
TEST(Globals, ASpreadsheetDateUsesTheZonesOffsetOfThatDay)
{
    EXPECT_EQ(Globals.toExcelDate(QDateTime({2024, 1, 1}, {12, 0}).toMSecsSinceEpoch()), "45292.5");
    EXPECT_EQ(Globals.toExcelDate(QDateTime({2024, 7, 1}, {6, 0}).toMSecsSinceEpoch()), "45474.25");
    const ScopedTimeZone utc("UTC");
    // Twelve hours after the start of 1970, which is day 25569 in this count.
    EXPECT_EQ(Globals.toExcelDate(43'200'000), "25569.5");
}

TEST(Globals, AShownNumberIsCutPaddedOrRoundedAndGrouped)
{
    // With one or more digits the number is cut or padded, so 5.999 becomes 5.99. With none it is
    // rounded, halves going up: 1234.5 gives 1'235 and -2.5 gives -2. An infinite, undefined or
    // negative count of digits acts like 0, and -0.2 loses its sign.
    const struct {
        const char* text;
        double digits;
        const char* expected;
    } cases[] = {
        {"1234567.891", 2, "1'234'567.89"},
        {"12.5", 3, "12.500"},
        {"7", 1, "7.0"},
        {"5.999", 2, "5.99"},
        {"999.99", 0, "1'000"},
        {"1234.5", 0, "1'235"},
        {"5", 2, "5.00"},
        {"-1234.56", 1, "-1'234.5"},
        {"-123.5", 1, "-123.5"},
        {"-2.5", 0, "-2"},
        {"-0.2", 0, "0"},
        {"2.5", INFINITY, "3"},
        {"2.5", NaN, "3"},
        {"2.5", -1, "3"},
        {"abc", 0, "NaN"},
        {"NaN", 2, "NaN.00"},
        {"1.5e-7", 2, "0.00"},
        {"1.5e6", 1, "1'500'000.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Globals.setValeurAff(c.text, c.digits), c.expected) << c.text;
    EXPECT_EQ(Globals.setValeurAff(1.5e-7, 8), "0.00000015");
    // A huge count of digits must be limited, or the padding would use up the memory.
    EXPECT_LT(Globals.setValeurAff(1, 1e12).size(), 200);
}

TEST(Globals, ShorteningAndClampingAtTheirLimits)
{
    EXPECT_EQ(Globals.limit_txt("12345678", 11), "12345678");
    EXPECT_EQ(Globals.limit_txt("123456789", 11), "123456789...");
    EXPECT_EQ(Globals.limit_txt("1234567890123", 11), "123456789...");
    // The last character takes two UTF-16 units. A cut after nine units would split it, so it is
    // dropped whole and eight units remain.
    EXPECT_EQ(Globals.limit_txt("12345678\U0001F4A1", 11), "12345678...");
    EXPECT_EQ(Globals.test_min_max(-1, 0, 5), 0);
    // With the limits the wrong way round, the upper one wins.
    EXPECT_EQ(Globals.test_min_max(1, 9, 5), 5);
    // An undefined value passes through and is not turned into a limit.
    EXPECT_FALSE(isNumber(Globals.test_min_max(NaN, 0, 5)));
}

TEST(Globals, ANewLanguageReachesEachListedElementOnceAndInOrder)
{
    const Sandbox sandbox;
    QStringList log;
    Caption first(log, "first"), second(log, "second"), removed(log, "removed");
    auto destroyed = std::make_unique<Caption>(log, "destroyed");
    // One caption is listed twice and two are gone before the change, one by an explicit call and
    // one by its destruction. Two lines in the log show that the second listing added nothing.
    for (Caption* caption : {&first, &removed, destroyed.get(), &second, &first})
        Globals.addLangElem(*caption);
    Globals.deleteLangElem(removed);
    destroyed.reset();
    Globals.setLang("de");
    EXPECT_EQ(log, QStringList({"first:Heute", "second:Heute"}));
}

// Italian has no table here and stands for the unknown language, so it has to give the English
// text. The list sizes guard code that picks a day or month by its index.
TEST(Txt, EveryLanguageHasWholeListsAndAnUnknownOneIsEnglish)
{
    const Sandbox sandbox;
    EXPECT_EQ(Txt.t_btn_1, "Save");
    for (const auto& [language, room] :
         {std::pair{"fr", "Pièce / Zone"}, {"de", "Zimmer / Zone"}, {"it", "Room / Zone"}}) {
        Globals.setLang(language);
        EXPECT_EQ(Txt.p_hp_titre(2), room);
        EXPECT_EQ(Txt.c_jours.size(), 7);
        EXPECT_EQ(Txt.c_jours_2.size(), 7);
        EXPECT_EQ(Txt.c_mois.size(), 12);
        EXPECT_EQ(Txt.p_label(11) + Txt.p_label(12) + Txt.p_label(13) + Txt.p_label(14), "");
    }
    // The loop ended with the unknown language, so English is expected from here on.
    EXPECT_EQ(Txt.p_label(10), "VPN Password");
    EXPECT_EQ(Txt.p_label_p(2), "Remote Access");
    EXPECT_EQ(Txt.graph_t(1), "Day");
    // Numbers outside the list give an empty text.
    EXPECT_EQ(Txt.graph_t(0) + Txt.graph_t(5), "");
}

TEST(Txt, TextsKeepTheirBlanksAndALanguageComesBackWhole)
{
    const Sandbox sandbox;
    // Reads the texts anew at each call, as setLang changes what they hold. The blanks at their
    // ends are part of the comparison.
    const auto read = [] {
        return QStringList{Txt.p_con_1,          Txt.p_con_4,      Txt.p_con_7, Txt.c_jours.last(),
                           Txt.c_jours_2.last(), Txt.c_mois.at(2), Txt.vpn_t8};
    };
    const std::pair<const char*, QStringList> cases[] = {
        {"en",
         {"connecting ", "Data Transfert ", "update Database ", "Sun", "Sunday", "March", "ERREUR TimeOUT connection"}},
        {"fr",
         {"connexion ", "transfert de données ", "mise à jour de la base de donnée ", "Di", "Dimanche", "Mars",
          "ERREUR TimeOUT connexion"}},
        {"de",
         {"Verbindung", "Datenübertragung ", "Aktualisierung der Datenbank ", "So", "Sonnstag", "März",
          "ERROR TimeOUT"}},
    };
    for (const auto& [language, texts] : cases) {
        Globals.setLang(language);
        EXPECT_EQ(read(), texts) << language;
    }
    // After a detour through French, German must be back in full, with no French text left over.
    Globals.setLang("fr");
    Globals.setLang("de");
    EXPECT_EQ(read(), cases[2].second);
}

TEST(Txt, ACaptionIsTranslatedInAnyCaseOrComesBackAsItWas)
{
    const Sandbox sandbox;
    // Several captions can share a translation: both Timer and calendar give Calendrier in French.
    // The same caption may be known in one language and not in another, as code ok is translated
    // in French and German but returned with its own capitals in English. An empty language acts
    // like English.
    const std::array<const char*, 3> cases[] = {
        {"en", "open", "Open"},
        {"en", "aUtomatic", "aUtomatic"},
        {"it", "Clock", "Timer"},
        {"fr", "setpoint", "setpoint"},
        {"fr", "light", "Lumière"},
        {"de", "Code ok", "KODE OK"},
        {"de", "Del", "Del"},
        {"de", "", ""},
        {"en", "on", "ON"},
        {"", "AutomatisM", "Automatic"},
        {"fr", "Timer", "Calendrier"},
        {"fr", "calendar", "Calendrier"},
        {"fr", "Code ok", "CODE CORRECT"},
        {"en", "code OK", "code OK"},
    };
    for (const auto& [language, caption, expected] : cases) {
        Globals.setLang(language);
        EXPECT_EQ(Txt.testText(caption), expected) << caption;
    }
}

} // namespace
} // namespace lumo
