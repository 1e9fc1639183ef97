/*
 * Checks the parser for typed layer values and the formatter that shows them. ParseMesswert cuts
 * values to one decimal, reads "#" as -1, gives a plain 0 for negative, unreadable or out-of-range
 * text, and sets the entered flag only for nonempty text. FormatThickness rounds to one decimal,
 * shows -1 as "#" and shows nothing for zero or other negatives.
 */
#include "core/evaluation/Messwert.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseMesswert, ReadsTypedCells)
{
    struct Case
    {
        const char* text;
        float expected;
    };
    // 4,56 and 4.59 both give 4.5, so the extra digits are cut off, not rounded. Comma and point
    // both read as the decimal mark.
    const Case cases[] = {
        {"4,56", 4.5f}, {"4.59", 4.5f}, {"-2", 0.0f}, {"#", -1.0f}, {"0.7", 0.7f},
        {"0,7", 0.7f},  {"12", 12.0f},  {"abc", 0.0f}, {"-0.05", 0.0f}, {"2.3", 2.3f},
        {"1e1", 10.0f}, {"nan", 0.0f},  {"inf", 0.0f}, {" 3,3", 3.3f},
        // Beyond the range of a stored single: unreadable, not infinite.
        {"1e39", 0.0f}, {"1e300", 0.0f},
    };
    for (const Case& c : cases) {
        bool entered = false;
        const float value = ParseMesswert(QString::fromUtf8(c.text), entered);
        EXPECT_EQ(value, c.expected) << c.text;
        // A negative input such as -0.05 must give a plain zero, not -0.0.
        EXPECT_EQ(std::signbit(value), c.expected < 0) << c.text;
        EXPECT_TRUE(entered) << c.text;
    }
}

TEST(ParseMesswert, EmptyTextLeavesTheFlag)
{
    bool entered = false;
    EXPECT_EQ(ParseMesswert(u"", entered), 0.0f);
    EXPECT_FALSE(entered);
    // Empty text neither sets nor clears the flag.
    entered = true;
    ParseMesswert(u"", entered);
    EXPECT_TRUE(entered);
}

TEST(FormatThickness, ShowsOneDecimalMissingOrNothing)
{
    EXPECT_EQ(FormatThickness(4.0), "4.0");
    // 4.25 rounds up to 4.3, while the parser would cut it to 4.2.
    EXPECT_EQ(FormatThickness(4.25), "4.3");
    EXPECT_EQ(FormatThickness(static_cast<double>(0.7f)), "0.7");
    EXPECT_EQ(FormatThickness(-1.0), "#");
    EXPECT_EQ(FormatThickness(0.0), "");
    EXPECT_EQ(FormatThickness(-2.0), "");
}

} // namespace
