#include "platform/Numbers.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

TEST(Numbers, TextsReadAsNumbers)
{
    const std::pair<QString, double> numbers[] = {{"12", 12},   {" -2.5 ", -2.5}, {"+3", 3}, {".5", 0.5}, {"5.", 5},
                                                  {"1e3", 1e3}, {"0x1F", 31},     {"", 0},   {"  ", 0}};
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(toNumber(text), value) << qPrintable(text);
    for (const QString text : {"null", "12abc", "1,5", "inf", "nan", "1e999", "+", "+-1", "0x", "0x1G", "١"})
        EXPECT_FALSE(isNumber(toNumber(text))) << qPrintable(text);

    EXPECT_EQ(hexToNumber(u"fFz1"), 255);
    EXPECT_FALSE(isNumber(hexToNumber(u"z")));
}

TEST(Numbers, TextsAreShortestAndNeverHaveAnExponent)
{
    const std::pair<double, std::string> cases[] = {{7, "7"},
                                                    {-0.0, "0"},
                                                    {23 * 0.1, "2.3000000000000003"},
                                                    {1.5e-7, "0.00000015"},
                                                    {1e21, "1000000000000000000000"},
                                                    {NaN, "NaN"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numberText(value).toStdString(), text);
    for (const double extreme : {5e-324, -std::numeric_limits<double>::max()})
        EXPECT_EQ(toNumber(numberText(extreme)), extreme);
}

TEST(Numbers, RoundingAndCuttingAreSafeAtTheEdges)
{
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
    EXPECT_EQ(truncateToInt(-2.9), -2);
    EXPECT_EQ(roundToInt(NaN), 0);
    EXPECT_EQ(roundToInt(-INFINITY), std::numeric_limits<int>::min());
    EXPECT_EQ(truncateToInt64(1e300), std::numeric_limits<qint64>::max());
}

} // namespace
} // namespace lumo
