/*
 * Checks the conversion between the hex text on the KNX line and typed values. Tables of type,
 * text and value run through decode, encode or both, and one test walks whole ranges of raw words
 * there and back. A write that the codec refuses shows up as "no text", so refusals stand in the
 * same tables as results.
 */
#include "connections/codec/DPT_KNX.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

DecodedValue decode(const QString& DPT, const QString& raw)
{
    return DPT_KNX::fromKNX(raw, DPT);
}

// An empty optional from toKNX becomes "no text", which cannot be mistaken for hex digits.
std::string encode(const QString& DPT, const WriteRecord& record)
{
    return DPT_KNX::toKNX(record, DPT).value_or("no text").toStdString();
}

struct Pair {
    const char* DPT;
    const char* raw;
    double value;
};

TEST(Codec, NumbersGoBothWays)
{
    // Each row is used in both directions, so the raw text must be exactly what a write produces,
    // in upper case and with leading zeros. In binary floating point 0.29 * 100 is slightly below
    // 29, and plain cutting would give 1C instead of 1D. For type 9, 34E2 has exponent 6 and
    // mantissa 1250, hence 1250 * 64 * 0.01 = 800.
    const Pair pairs[] = {
        {"1.001", "0", 0},
        {"1", "1", 1},
        {"5.001", "00", 0},
        {"5.001", "7F", 127 * 100 / 255.0},
        {"5.001", "FF", 100},
        {"5.003", "FF", 360},
        {"5.004", "FF", 255},
        {"5.1", "64", 100},
        {"5.001.9", "FF", 100},
        {"6.010", "FB", -5},
        {"6.010", "80", -128},
        {"6.001", "7F", 127},
        {"7.001", "FFFF", 65535},
        {"7.003", "0096", 1.5},
        {"7.003", "001D", 0.29},
        {"7.004", "000F", 1.5},
        {"8.001", "FF9C", -100},
        {"8.001", "8000", -32768},
        {"8.001", "7FFF", 32767},
        {"8.003", "FB2E", -12.34},
        {"8.004", "FF9C", -10},
        {"8.010", "04E2", 12.5},
        {"8.010", "FF9C", -1},
        {"9.001", "1800", 0},
        {"9.001", "18FA", 20},
        {"9.001", "18FB", 20.08},
        {"9.001", "9FC1", -5.04},
        {"9", "1FFF", 163.76},
        {"9", "9800", -163.84},
        {"9.004", "2400", 163.84},
        {"9", "A3FF", -164},
        {"9.004", "34E2", 800},
        {"9", "7FFF", 670760.96},
        {"9", "F800", -671088.64},
        {"12.001", "FFFFFFFF", 4294967295},
        {"13.001", "FFFFFFFF", -1},
        {"13", "80000000", -2147483648},
        {"14.056", "3F800000", 1},
        {"14", "C0200000", -2.5},
        {"14", "00000000", 0},
        {"14", "3DCCCCCD", 0.1f},
        {"17.001", "3F", 63},
        {"20.102", "03", 3},
        {"29", "FFFFFFFFFFFFFF9C", -100},
        {"29", "0000010000000000", 0x1p40},
        {"232.600", "FF7F00", 16744192},
        {"251.600", "000000FF7F00", 16744192},
    };
    for (const auto& [DPT, raw, value] : pairs) {
        EXPECT_EQ(decode(DPT, raw).number(), value) << DPT << ' ' << raw;
        // numberText has to keep enough digits for the value to lead back to the same raw text.
        EXPECT_EQ(encode(DPT, {.valeur = numberText(value)}), raw) << DPT << ' ' << value;
    }
}

TEST(Codec, EveryByteAndEveryTemperatureStepSurvivesTheRoundTrip)
{
    const auto check = [](const char* DPT, int word, int digits) {
        // QString::number leaves out leading zeros, so 5 is padded to 05.
        const QString raw = QString::number(word, 16).toUpper().rightJustified(digits, u'0');
        EXPECT_EQ(encode(DPT, {.valeur = numberText(decode(DPT, raw).number())}), raw.toStdString()) << DPT;
    };
    for (int byte = 0; byte < 256; ++byte) {
        check("5.001", byte, 2);
        check("5.003", byte, 2);
    }
    for (int mantissa = 0; mantissa < 2048; ++mantissa) {
        // Both ranges have exponent 3, a step of 0.08. The first runs from 0 to 163.76, the
        // second, with the sign bit, from -163.84 to -0.08. Writes go to the step below, so a
        // quotient a trace too small would come back one step too low.
        check("9.001", 0x1800 | mantissa, 4);
        check("9.001", 0x9800 | mantissa, 4);
    }
}

TEST(Codec, ReportsAreReadIntoTheFieldsOfTheirTypeAndNoOthers)
{
    using enum HvacMode;
    // The whole DecodedValue is compared, so a field that the type should leave unset fails as
    // well. Types unknown to the codec, such as 09.001 and 99, give the hex number together with
    // its text: 0c1A is 3098. Lower case and a trailing carriage return are accepted. As 9.001,
    // 0c1a has exponent 1 and mantissa 1050, so 1050 * 0.02 = 21.
    const struct {
        const char* DPT;
        const char* raw;
        DecodedValue value;
    } cases[] = {
        {"2.001", "2", {.valeur = 1.0, .control = 0}},
        {"3.007", "B", {.c = 3, .StepCode = 1}},
        {"4.001", "41", {.valeur = QString("A")}},
        {"6.020", "AB", {.v1 = 1, .v2 = 0, .v3 = 1, .v4 = 0, .v5 = 1, .v6 = 3}},
        {"9.001", "0c1a", {.valeur = 21.0}},
        {"9.001", "8000\r", {.valeur = -20.48}},
        {"10.001", "6E0509", {.Day = 3, .Hour = 14, .Minutes = 5, .Seconds = 9}},
        {"11.001", "180C17", {.Year = 23, .Month = 12, .Day = 24}},
        {"15",
         "987654A3",
         {.v1 = 9, .v2 = 8, .v3 = 7, .v4 = 6, .v5 = 5, .v6 = 4, .v7 = 3, .v8 = 1, .v9 = 0, .v10 = 1, .v11 = 0}},
        {"16.000", "4845004C4CE90000000000000000FF", {.valeur = QString("HELLé")}},
        {"17.001", "C5", {.valeur = 5.0}},
        {"18.001", "85", {.v1 = 1, .v2 = 5}},
        {"19.001",
         "FD030C6E1E2DAA80",
         {.Year = 253,
          .Month = 3,
          .Minutes = 30,
          .Seconds = 45,
          .DayOfMonth = 12,
          .DayOfWeek = 3,
          .HourOfDay = 14,
          .F = 1,
          .WD = 0,
          .NWD = 1,
          .NY = 0,
          .ND = 1,
          .NDoW = 0,
          .NT = 1,
          .SUTI = 0,
          .CLQ = 1}},
        {"20.102", "11", {.valeur = 17.0, .HVACMode = Comfort}},
        {"20.102", "04", {.valeur = 4.0, .HVACMode = BuildingProtection}},
        {"20.102", "0F", {.valeur = 15.0, .HVACMode = reserved}},
        {"20.105", "03", {.valeur = 3.0}},
        {"21.001", "10", {.v1 = 1, .v2 = 0}},
        {"21.001", "18", {.v1 = 1, .v2 = 1}},
        {"21.002", "06", {.v1 = 1, .v2 = 1, .v3 = 0}},
        {"21.003", "FF", {}},
        {"23", "E", {.valeur = 2.0}},
        {"24.001", "4F4B0041", {.valeur = QStringList{"O", "K"}}},
        {"26.001", "45", {.v1 = 1, .v2 = 5}},
        {"100", "4100429", {.valeur = QString("AB\t")}},
        {"HVAC_Status", "20", {.valeur = 32.0, .HVACMode = Auto}},
        {"HVAC_Status", "06", {.valeur = 6.0, .HVACMode = Night}},
        {"Solvaren_GLT-Object", "FF800010", {.Position = 100, .Slat = 128 * 100 / 255.0, .Status = 16}},
        {"09.001", "0c1A", {.valeur = 3098.0, .txt = "0c1A"}},
        {"99", "10000000000000000", {.valeur = 0x1p64, .txt = "10000000000000000"}},
        {"5.001", "NaN", {}},
        {"", "01", {}},
    };
    for (const auto& [DPT, raw, value] : cases)
        EXPECT_TRUE(decode(DPT, raw) == value) << DPT << ' ' << raw;
}

TEST(Codec, AnUnreadableReportGivesFieldsWithoutNumbers)
{
    for (const char* raw : {"", "xyz", "-1"}) {
        // std::get throws if valeur holds anything but a double, so an unreadable text must still
        // leave a numeric field, with NaN in it.
        for (const char* DPT : {"1", "2", "5.001", "6", "8", "9", "13", "14", "17", "20.102", "29", "232"})
            EXPECT_FALSE(isNumber(std::get<double>(decode(DPT, raw).valeur))) << DPT << ' ' << raw;
        // value() throws on an unset field, so Status must be present here although it holds no
        // number.
        EXPECT_FALSE(isNumber(decode("Solvaren_GLT-Object", raw).Status.value()));
        EXPECT_EQ(decode("20.102", raw).HVACMode, HvacMode::reserved);
    }
}

TEST(Codec, WritesAreCutAndClampedToTheirType)
{
    // Values beyond the range end at its limit: 101 percent is FF, -1 is 00. Fractions are cut, so
    // 50 percent is 127.5 and gives 7F, and -0.9 gives 00. Type 9.001 goes to the step below: 21.5
    // / 0.08 = 268.75 gives 268, but -5 / 0.08 = -62.5 gives -63, which is 9FC1. Type 16 keeps the
    // first 14 characters.
    const struct {
        const char* DPT;
        QString valeur;
        const char* raw;
    } cases[] = {
        {"2", "3", "3"},
        {"3.007", "9", "9"},
        {"1.001", "", "no text"},
        {"4", "A", "41"},
        {"4", "\t", "09"},
        {"4", "€", "3F"},
        {"4", "", "no text"},
        {"5.001", "50", "7F"},
        {"5.001", "99.9", "FE"},
        {"5.001", "1", "02"},
        {"5.003", "180", "7F"},
        {"5.001", "101", "FF"},
        {"5.001", "-1", "00"},
        {"5.001", "null", "00"},
        {"6", "200", "7F"},
        {"6", "-200", "80"},
        {"6", "-0.9", "00"},
        {"6.020", "251", "FB"},
        {"7", "70000", "FFFF"},
        {"8", "-1e9", "8000"},
        {"9.001", "21.5", "190C"},
        {"9.001", "22.3", "1916"},
        {"9.001", "-5", "9FC1"},
        {"9", "1e300", "7FFF"},
        {"9", "-1e308", "F800"},
        {"10", "7210249", "6E0509"},
        {"11", "1575959", "180C17"},
        {"12", "-1", "00000000"},
        {"13", "1e10", "7FFFFFFF"},
        {"14", "1e300", "7F7FFFFF"},
        {"14", "null", "7FC00000"},
        {"15", "305419896", "12345678"},
        {"16", "KNX ok", "4B4E58206F6B0000000000000000"},
        {"16", "abcdefghijklmnopqrst", "6162636465666768696A6B6C6D6E"},
        {"17", "64", "3F"},
        {"18", "133", "85"},
        {"20.102", "Night", "03"},
        {"20.102", "Party", "05"},
        {"29", "-1e30", "8000000000000000"},
        {"232.600", "1e9", "FFFFFF"},
    };
    for (const auto& [DPT, valeur, raw] : cases)
        EXPECT_EQ(encode(DPT, {.valeur = valeur}), raw) << DPT << ' ' << valeur.toStdString();

    // Apart from the empty one, these types can be read but not written.
    for (const char* DPT :
         {"", "19", "20.105", "21.001", "23", "24", "26", "100", "HVAC_Status", "Solvaren_GLT-Object"})
        EXPECT_EQ(encode(DPT, {.valeur = "1"}), "no text") << DPT;
    EXPECT_EQ(encode("5.001", {}), "no text");
    // The HVACMode field wins over valeur.
    EXPECT_EQ(encode("20.102", {.valeur = "1", .HVACMode = HvacMode::Standby}), "02");
}

TEST(Codec, SectorCommandsLeaveLowestOctetFirst)
{
    // A single sector n is coded as 2n - 1. Sector 200 gives 399, or 18F: the first octet is 8F,
    // and the remaining 1 shares the second with Befehl 2, shifted by two bits, 1 + 8 = 09. The
    // third has Funktion in its low bits, Priority from bit 5 and Automatiksperre in bit 7, so 9
    // with Priority 2 is 49. Funktion also picks the arguments: 3 takes BP, 6 takes DT and 7 none,
    // whatever else is set. Without a Sektor, or for 8 without Pos, there is no text.
    const std::pair<WriteRecord, const char*> cases[] = {
        {{.Sektor = "3", .Befehl = 1, .Funktion = 8, .Priority = 0, .Pos = 128, .Slat = 64}, "050408804000"},
        {{.valeur = "50", .Sektor = "1..4", .Befehl = 1, .Funktion = 9, .Priority = 2}, "0604497F0000"},
        {{.valeur = "120", .Sektor = "1", .Befehl = 1, .Funktion = 10}, "01040AFF0000"},
        {{.valeur = "7", .Sektor = "1", .Befehl = 1, .Funktion = 11}, "01040B070000"},
        {{.Sektor = "1", .Befehl = 1, .Funktion = 3, .DT = 9, .BP = 2}, "010403020000"},
        {{.Sektor = "1", .Befehl = 1, .Funktion = 6, .DT = 9, .BP = 2}, "010406090000"},
        {{.Sektor = "1", .Befehl = 1, .Funktion = 7, .P2 = 1}, "010407000000"},
        {{.Sektor = "1", .Befehl = 1, .Funktion = 1, .P2 = 1, .P4 = 3}, "010401010003"},
        {{.Sektor = "2", .Befehl = 5, .Funktion = 3, .Automatiksperre = 1}, "031483000000"},
        {{.Sektor = "200", .Befehl = 2, .P3 = 5}, "8F0900000500"},
        {{.Sektor = "1", .Befehl = 1, .Funktion = 8, .Slat = 64}, "no text"},
        {{.Befehl = 1, .Funktion = 7}, "no text"},
    };
    for (const auto& [record, raw] : cases)
        EXPECT_EQ(encode("SolvarenObject_6bytes", record), raw);
}

TEST(Codec, BlindCommandsCarryTheArgumentsOfTheirFunction)
{
    // OT is bit 7 of the first octet, with BT below it: 1 and 5 give 85. Then come Funktion and
    // its arguments: two for 8, Arg1 alone for 12, the percentage in valeur for 10. Funktion 1
    // takes none, so its Arg1 and valeur are dropped, and 9 without a valeur gives no text.
    const std::pair<WriteRecord, const char*> cases[] = {
        {{.valeur = "50", .Funktion = 10, .OT = 1, .BT = 5}, "850A7F00"},
        {{.Funktion = 8, .OT = 0, .BT = 3, .Arg1 = 10, .Arg2 = 20}, "03080A14"},
        {{.Funktion = 12, .OT = 0, .BT = 3, .Arg1 = 10}, "030C0A00"},
        {{.valeur = "50", .Funktion = 1, .OT = 0, .BT = 3, .Arg1 = 10}, "03010000"},
        {{.Funktion = 9, .OT = 0, .BT = 3}, "no text"},
    };
    for (const auto& [record, raw] : cases)
        EXPECT_EQ(encode("Solvaren_GLT-Cmd", record), raw);
}

} // namespace
} // namespace lumo
