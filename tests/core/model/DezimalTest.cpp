/*
 * Tests Dezimal, an exact decimal type, and FormatStoredDecimal, which formats a stored floating
 * value. It reads text or a floating value, keeps sums, differences and products exact, and rounds
 * half away from zero when fewer digits are asked for. Results beyond ten to the 37th are clamped
 * to plus or minus that limit rather than overflowing, while text beyond it is refused.
 */
#include "core/model/Dezimal.h"

#include "support/DezimalLiteral.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Comma and point both mark the decimals, leading spaces are skipped and reading stops at the
// first character that does not fit. So "1.234,5" keeps only 1.234, and a text with no leading
// number reads as 0. Trailing zeros typed stay in the text, as in "-2.50".
TEST(Dezimal, ReadsTextsDigitForDigit)
{
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"4.45", "4.45"},   {"4,45", "4.45"},  {"  -2.50x", "-2.50"}, {"* 4.5", "0"},
        {"", "0"},          {"abc", "0"},      {"nan", "0"},          {",5", "0.5"},
        {"+7", "7"},        {"1e3", "1000"},   {"2.5e-1", "0.25"},    {"12.", "12"},
        {"1.234,5", "1.234"}, {"10000.125", "10000.125"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dezimal::AusText(QString::fromLatin1(c.text)).Text(), QString::fromLatin1(c.expected)) << c.text;
}

// The expected figures are the decimals the values stand for, not their binary expansions, rounded
// once to stellen digits. For example, 123456.09375 has 3 as its third decimal and keeps .09. NaN
// and infinity yield plain "0" with no decimals.
TEST(Dezimal, ReadsASingleAsTheDecimalItStandsFor)
{
    const struct
    {
        double wert;
        int stellen;
        const char* expected;
    } cases[] = {
        {4.45f, 2, "4.45"},        {4.5f - 0.05f, 2, "4.45"}, {0.7f, 1, "0.7"},     {1197.15f, 2, "1197.15"},
        {-4.45f, 2, "-4.45"},      {2.675, 2, "2.68"},        {0.125, 2, "0.13"},   {0.0, 2, "0.00"},
        // The double 2.675 stands for 2.675, a tie, as 0.125 is exactly.
        {-1.0f, 2, "-1.00"},       {123456.09375, 2, "123456.09"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "0"},
        {std::numeric_limits<double>::infinity(), 2, "0"},
        {1e20, 2, "100000000000000000000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dezimal::AusWert(c.wert, c.stellen).Text(), QString::fromLatin1(c.expected)) << c.wert;
}

// Every exact half cent rounds up, small or large.
TEST(Dezimal, AHalfCentRoundsUpAtEverySize)
{
    const struct
    {
        Dezimal exakt;
        const char* gedruckt;
    } cases[] = {
        {5.625_dz, "5.63"},        {46.875_dz, "46.88"},     {161.875_dz, "161.88"}, {485.625_dz, "485.63"},
        {1133.125_dz, "1133.13"},  {9.725_dz, "9.73"},       {10000.125_dz, "10000.13"},
        {123456.785_dz, "123456.79"}, {5.624_dz, "5.62"},    {-5.625_dz, "-5.63"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.exakt.Text(2), QString::fromLatin1(c.gedruckt)) << c.exakt.Text().toStdString();
}

TEST(Dezimal, ArithmeticIsExact)
{
    EXPECT_EQ(4.5_dz - 0.05_dz, 4.45_dz);
    // The exact difference 4.45 ends in a half at one digit, so Text(1) rounds it up to 4.5.
    EXPECT_EQ((4.5_dz - 0.05_dz).Text(1), "4.5");
    EXPECT_EQ(0.1_dz + 0.2_dz, 0.3_dz);
    EXPECT_EQ(4.0_dz * 0.85_dz, 3.4_dz);
    // 2.5 times 0.85 is exactly 2.125, a tie that rounds up to 2.13.
    EXPECT_EQ((2.5_dz * 0.85_dz).Text(2), "2.13");
    EXPECT_EQ(4.5_dz, 4.50_dz);
    EXPECT_LT(3.59_dz, 3.6_dz);
    EXPECT_GT(3.60_dz, 3.5_dz);
    EXPECT_EQ((-(1.5_dz)).Text(), "-1.5");
    EXPECT_EQ((12.34_dz).Gerundet(4).Text(), "12.3400");
    // Abgeschnitten cuts toward zero on both signs, so 4.59 and -4.59 keep their .5.
    EXPECT_EQ((4.59_dz).Abgeschnitten(1).Text(), "4.5");
    EXPECT_EQ((-4.59_dz).Abgeschnitten(1).Text(), "-4.5");
}

// 5690.40 / 301 is 18.90498. Rounding it once gives 18.90, but rounding to 18.905 first and then
// to cents would give 18.91.
TEST(Dezimal, QuotientRoundsOnceHalfUp)
{
    EXPECT_EQ(Dezimal::Quotient(5690.40_dz, 301_dz, 2).Text(), "18.90");
    EXPECT_EQ(Dezimal::Quotient(16.5_dz, 4_dz, 2).Text(), "4.13");
    EXPECT_EQ(Dezimal::Quotient(12.5_dz, 3_dz, 2).Text(), "4.17");
    EXPECT_EQ(Dezimal::Quotient(100_dz, 3_dz, 2).Text(), "33.33");
    // Division by zero yields zero at the requested number of digits.
    EXPECT_EQ(Dezimal::Quotient(1_dz, 0_dz, 2).Text(), "0.00");
    EXPECT_EQ(Dezimal::Quotient(-1_dz, 8_dz, 2).Text(), "-0.13");
    EXPECT_EQ(Dezimal::Quotient(1_dz, 3_dz, 0).Text(), "0");
}

// 37 nines, the largest magnitude of whole units the type holds.
const Dezimal kRiesig = Dezimal::AusText(u"9999999999999999999999999999999999999");

TEST(Dezimal, ResultsBeyondTheTypeSaturateInsteadOfOverflowing)
{
    // Adding 1 to 37 nines reaches the clamp limit itself, ten to the 37th.
    const Dezimal grenze = kRiesig + 1_dz;
    EXPECT_EQ(grenze.Text(), "10000000000000000000000000000000000000");
    EXPECT_EQ(kRiesig + kRiesig, grenze);
    EXPECT_EQ(kRiesig * kRiesig, grenze);
    EXPECT_EQ(-kRiesig * kRiesig, -grenze);
    // 37 nines divided by 0.001 is about ten to the 40th, so the quotient clamps too.
    EXPECT_EQ(Dezimal::Quotient(kRiesig, 0.001_dz, 0), grenze);
    EXPECT_EQ(kRiesig.Gerundet(2), grenze.Gerundet(2));
}

// Values the type holds come out exact, whatever their operands' digits.
TEST(Dezimal, IntermediateValuesNeverSaturateWhenTheResultFits)
{
    // Each operand carries 18 decimals, so the raw product carries 36. Only the result must fit,
    // and it comes out as 12 with 18 decimals.
    EXPECT_EQ((3.000000000000000000_dz * 4.000000000000000000_dz).Text(), "12.000000000000000000");
    EXPECT_EQ((kRiesig * 0.000000000000000001_dz).Text(), "9999999999999999999.999999999999999999");
    EXPECT_EQ((15000000000000000000_dz - 9999999999999999999.999999999999999999_dz).Text(),
              "5000000000000000000.000000000000000001");
    EXPECT_EQ(Dezimal::Quotient(kRiesig, kRiesig, 18).Text(), "1.000000000000000000");
    EXPECT_EQ(Dezimal::Quotient(1_dz, 0.000000000000000003_dz, 2).Text(), "333333333333333333.33");
    EXPECT_LT(kRiesig - 0.1_dz, kRiesig);
}

// The exponent shifts every digit typed before decimals are cut to 18. A 40-digit mantissa times
// ten to the minus 36 gives 1000. A nineteenth decimal with no exponent is lost, leaving zero.
TEST(Dezimal, TextsApplyTheirExponentBeforeDigitsAreCut)
{
    const struct
    {
        const char* text;
        const char* expected; // nullptr: beyond the type, refused
    } cases[] = {
        {"1000000000000000000000000000000000000000e-36", "1000.000000000000000000"},
        {"0.0000000000000000001e20", "10"},
        {"0.0000000000000000001", "0.000000000000000000"},
        {"123e-20", "0.000000000000000001"},
        {"1e36", "1000000000000000000000000000000000000"},
        {"1e37", nullptr},
        {"99999999999999999999999999999999999999999999", nullptr},
        {"1e999999999999", nullptr},
        {"1e-999999999999", "0.000000000000000000"},
        {"0e999999999999", "0"},
    };
    for (const auto& c : cases) {
        // AusTextGeprueft returns no value for text at or beyond ten to the 37th, where AusText
        // yields 0. A huge negative exponent or a zero mantissa still reads, as zero.
        const std::optional<Dezimal> wert = Dezimal::AusTextGeprueft(QString::fromLatin1(c.text));
        ASSERT_EQ(wert.has_value(), c.expected != nullptr) << c.text;
        EXPECT_EQ(Dezimal::AusText(QString::fromLatin1(c.text)).Text(), c.expected ? c.expected : "0") << c.text;
    }
}

// InEinheiten scales by ten to the given power and rounds half away from zero, so 4.449 becomes
// 44.49 and then 44. It clamps to plus or minus the long long maximum, the same magnitude on both
// signs.
TEST(Dezimal, UnitsRoundHalfAwayAndHoldAtTheEnds)
{
    EXPECT_EQ(4.45_dz .InEinheiten(1), 45);
    EXPECT_EQ((-4.45_dz).InEinheiten(1), -45);
    EXPECT_EQ(4.449_dz .InEinheiten(1), 44);
    EXPECT_EQ(12_dz .InEinheiten(3), 12000);
    EXPECT_EQ(kRiesig.InEinheiten(1), std::numeric_limits<long long>::max());
    EXPECT_EQ((-kRiesig).InEinheiten(1), -std::numeric_limits<long long>::max());
}

TEST(FormatStoredDecimal, ShowsAStoredSingleAsItsDecimal)
{
    const struct
    {
        double wert;
        int stellen;
        const char* expected;
    } cases[] = {
        // 4.6f - 0.05f is the single 4.5499997, no 4.55.
        {4.5f - 0.05f, 1, "4.5"}, {4.6f - 0.05f, 1, "4.5"}, {4.35f, 1, "4.4"}, {4.45f, 1, "4.5"},
        {99.95f, 1, "100.0"},     {4.44, 1, "4.4"},         {-4.45f, 1, "-4.5"}, {0.0, 1, "0.0"},
        {7.5f, 2, "7.50"},        {1197.15f, 2, "1197.15"}, {12.0346, 3, "12.035"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatStoredDecimal(c.wert, c.stellen), QString::fromLatin1(c.expected)) << c.wert;
}

} // namespace
