/*
 * Checks the number text helpers: FormatFixed and AppendFixed, which write a fixed count of
 * decimals and round exact ties away from zero; leading-number parsers that accept a comma or a
 * point; ParseNumber, which needs the whole text to be one finite number; saturating integer
 * conversions; and results that do not change with the C numeric locale.
 */
#include "core/model/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <string>
#include <utility>
#include <vector>
#include <climits>
#include <limits>
#include <optional>

namespace {

// One formatting case: value, count of decimals and expected text.
struct FixedCase
{
    double value;
    int decimals;
    const char* expected;
};

TEST(FormatFixed, RoundsExactTiesAwayFromZero)
{
    // Exact binary ties such as 2.625 and 0.125 round away from zero. 9.995 and 9.9995 round down,
    // because the stored double lies just below the decimal literal. 99.95 carries into a new
    // digit ("100.0"). 4503599627370497 is 2^52 + 1, and 4294967295/4294967296 sit on either side
    // of 2^32.
    const FixedCase cases[] = {
        {2.625, 2, "2.63"},   {4.125, 2, "4.13"},  {-2.625, 2, "-2.63"}, {4.25, 1, "4.3"},
        {0.5, 0, "1"},        {-0.5, 0, "-1"},     {2.5, 0, "3"},        {9.995, 2, "9.99"},
        {9.9995, 3, "9.999"}, {99.95, 1, "100.0"}, {0.125, 2, "0.13"},   {1.0, 2, "1.00"},
        {12.034, 3, "12.034"}, {0.0, 1, "0.0"},    {-1.7, 0, "-2"},      {4.8000001, 2, "4.80"},
        {1e9 + 0.5, 0, "1000000001"}, {5e13 + 0.125, 2, "50000000000000.13"},
        {-1e15 - 0.25, 1, "-1000000000000000.3"}, {4503599627370497.0, 0, "4503599627370497"},
        {0.0, 0, "0"}, {7.0, 0, "7"}, {42.0, 0, "42"}, {0.001, 5, "0.00100"},
        {1e-10, 15, "0.000000000100000"}, {4294967295.0, 0, "4294967295"},
        {4294967296.0, 0, "4294967296"}, {42949672.965, 2, "42949672.97"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), QString::fromLatin1(c.expected))
            << c.value << " with " << c.decimals;
}

// The integer path of the common case gives the exact rounding, as the
// exact expansion does: single-precision values widened, as the records hold
// them, and values a hair to either side of a half at every scale.
TEST(FormatFixed, AgreesWithTheExactExpansionOffTies)
{
    // Reference result: to_chars with 60 decimals gives the digits past the requested count. A tie
    // is a '5' followed only by zeros, and to_chars with the requested decimals gives the rounded
    // text. Ties are left out because the reference does not round them the way FormatFixed does.
    const auto exact = [](double value, int decimals) {
        char buffer[512];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 60).ptr;
        const std::string digits(buffer, end);
        const std::string tail = digits.substr(digits.find('.') + 1 + static_cast<size_t>(decimals));
        const bool tie = tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos;
        const auto rounded = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                           decimals).ptr;
        return std::pair{tie, QString::fromLatin1(buffer, rounded - buffer)};
    };
    std::vector<double> values;
    // 200000 float values from -300 upward in steps of 0.0137f, widened to double.
    for (int i = 0; i < 200000; ++i)
        values.push_back(static_cast<double>(static_cast<float>(i) * 0.0137f - 300.0f));
    // For each scale from 1 to 1e8, the doubles one step below and above 0.5, 1234.5 and 99999.5
    // divided by the scale, so each lies a hair off a half.
    for (double scale = 1.0; scale < 1e9; scale *= 10.0) {
        for (const double half : {0.5, 1234.5, 99999.5}) {
            values.push_back(std::nextafter(half / scale, 0.0));
            values.push_back(std::nextafter(half / scale, 1e300));
        }
    }
    QString appended = QStringLiteral("x");
    for (const double value : values) {
        for (int decimals = 0; decimals <= 3; ++decimals) {
            const auto [tie, expected] = exact(value, decimals);
            if (!tie) {
                ASSERT_EQ(FormatFixed(value, decimals), expected) << value << " with " << decimals;
            }
        }
    }
    // AppendFixed adds its text after what the string already holds.
    AppendFixed(appended, -2.625, 2);
    EXPECT_EQ(appended, QStringLiteral("x-2.63"));
}

// Every count of digits up to 2^52 units, at both ends of its range.
TEST(FormatFixed, WritesEveryCountOfDigits)
{
    const auto zeros = [](int n) { return QString(n, QLatin1Char('0')); };
    double power = 1.0;
    // power is 10^(digits-1), so for digits = 3 the checks are 100 → "100", 99 → "99" and 0.1 →
    // "0.100". For digits from 4 to 13, power/1000 has an integer part, such as 1000/1000 →
    // "1.000".
    for (int digits = 1; digits <= 16; ++digits, power *= 10.0) {
        EXPECT_EQ(FormatFixed(power, 0), QLatin1Char('1') + zeros(digits - 1));
        EXPECT_EQ(FormatFixed(power - 1.0, 0),
                  digits == 1 ? QStringLiteral("0") : QString(digits - 1, QLatin1Char('9')));
        if (digits <= 3) {
            EXPECT_EQ(FormatFixed(power / 1000.0, 3),
                      QStringLiteral("0.") + zeros(3 - digits) + QLatin1Char('1') + zeros(digits - 1));
        } else if (digits <= 13) {
            EXPECT_EQ(FormatFixed(power / 1000.0, 3), QLatin1Char('1') + zeros(digits - 4) + QStringLiteral(".000"));
        }
    }
}

// NaN and infinity are written as zero with the requested decimals.
TEST(FormatFixed, NonFiniteValuesPrintAsZero)
{
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 2), QStringLiteral("0.00"));
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 1), QStringLiteral("0.0"));
}

TEST(ParseLeadingDouble, AcceptsCommaAndPointAndRejectsSpecialForms)
{
    const struct
    {
        const char* text;
        double expected;
    } cases[] = {
        {"4,56", 4.56}, {"4.56", 4.56},   {"  -2.5x", -2.5}, {"1.234,5", 1.234}, {"", 0.0},
        {"abc", 0.0},   {"nan", 0.0},     {"inf", 0.0},      {"-inf", 0.0},      {"0x1A", 0.0},
        {"1e3", 1000.0}, {"1e999", 0.0},  {",5", 0.5},       {"+7", 7.0},        {"3e", 3.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseLeadingDouble(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(ParseNumber, ReadsOnlyAWholeTextThatIsOneFiniteNumber)
{
    const struct
    {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"4,56", 4.56}, {" 7 ", 7.0},          {"-2.5", -2.5},         {"1e3", 1000.0},
        {",5", 0.5},    {"", std::nullopt},     {"abc", std::nullopt},  {"12abc", std::nullopt},
        {"1,2,3", std::nullopt}, {"3e", std::nullopt}, {"1e999", std::nullopt},
        {"inf", std::nullopt},   {"nan", std::nullopt}, {"-", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseNumber(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(ParseLeadingFiniteDouble, TellsNoNumberFromZero)
{
    // The optional sets the text "0" apart from texts with no number, such as "-" or "." alone,
    // and 1e308 is still accepted.
    EXPECT_EQ(ParseLeadingFiniteDouble(u"0"), 0.0);
    EXPECT_EQ(ParseLeadingFiniteDouble(u" 2,5 cm"), 2.5);
    EXPECT_EQ(ParseLeadingFiniteDouble(u"1e308"), 1e308);
    for (const char16_t* text : {u"", u"  ", u"abc", u"nan", u"-inf", u"1e999", u"-", u"."})
        EXPECT_FALSE(ParseLeadingFiniteDouble(text).has_value()) << QString::fromUtf16(text).toStdString();
}

TEST(ParseLeadingInt, SaturatesInsteadOfOverflowing)
{
    EXPECT_EQ(ParseLeadingInt(u"42abc"), 42);
    EXPECT_EQ(ParseLeadingInt(u" -17"), -17);
    // Twenty digits clamp to INT_MAX or INT_MIN, and text without digits gives 0.
    EXPECT_EQ(ParseLeadingInt(u"99999999999999999999"), INT_MAX);
    EXPECT_EQ(ParseLeadingInt(u"-99999999999999999999"), INT_MIN);
    EXPECT_EQ(ParseLeadingInt(u"x"), 0);
}

TEST(NumberText, IndependentOfTheNumericLocale)
{
    // Switches the numeric locale to German and skips when it is missing. The later setlocale back
    // to "C" keeps the switch out of other tests.
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (!german)
        GTEST_SKIP() << "German locale not installed";
    EXPECT_EQ(FormatFixed(2.625, 2), QStringLiteral("2.63"));
    EXPECT_DOUBLE_EQ(ParseLeadingDouble(u"4.5"), 4.5);
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace

// TruncateToInt cuts toward zero (12.9 → 12, -12.9 → -12), clamps values out of int range and
// infinity to INT_MIN or INT_MAX, and turns NaN into 0.
TEST(TruncateToInt, SaturatesAbsurdValuesInsteadOfUndefinedConversions)
{
    const struct
    {
        double value;
        int expected;
    } cases[] = {
        {12.9, 12},
        {-12.9, -12},
        {1e30, INT_MAX},
        {-1e30, INT_MIN},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncateToInt(c.value), c.expected) << c.value;
}
