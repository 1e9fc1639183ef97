#include "core/evaluation/AbzugBetrag.h"
#include "core/evaluation/AbzugSumme.h"

#include <gtest/gtest.h>

namespace {

TEST(AbzugBetrag, ShortfallOverTargetTimesFactorPriceAndArea)
{
    // 0.40 cm short of SD 4.0 at 20.00 per m2 over 12.50 m2: 0.1 x 3.75 x 250.
    const std::optional<double> betrag = AbzugBetrag(0.40, 4.0, 20.00, 12.50);
    ASSERT_TRUE(betrag.has_value());
    EXPECT_DOUBLE_EQ(*betrag, 93.75);
}

TEST(AbzugBetrag, NoTargetThicknessGivesNoAmount)
{
    EXPECT_FALSE(AbzugBetrag(0.40, 0.0, 20.00, 12.50).has_value());
    EXPECT_FALSE(AbzugBetrag(0.40, -1.0, 20.00, 12.50).has_value());
    EXPECT_EQ(BetragText(AbzugBetrag(0.40, 0.0, 20.00, 12.50)), QString());
}

TEST(BetragText, ZeroIsAnEmptyField)
{
    EXPECT_EQ(BetragText(0.0), QString());
    EXPECT_EQ(BetragText(0.004), QString());
    EXPECT_EQ(BetragText(-0.001), QString());
    EXPECT_EQ(BetragText(0.005), QStringLiteral("0.01"));
    EXPECT_EQ(BetragText(12.345), QStringLiteral("12.35"));
}

TEST(BetragText, AnAmountOnAHalfCentRoundsUpAsTheDecimalProductDoes)
{
    // 0.05 cm short of 4.0 at 10.00 over 100 m2 is 46.875; 4.00 - 3.95 puts it
    // a hair below the half cent in binary. Added up, it counts the same.
    const double betrag = *AbzugBetrag(4.00 - 3.95, 4.0, 10.00, 100.0);
    EXPECT_EQ(BetragText(betrag), QStringLiteral("46.88"));
    AbzugSumme summe;
    summe.Add(betrag);
    summe.Add(betrag);
    EXPECT_EQ(summe.Text(), QStringLiteral("93.76"));
}

TEST(RundeAufHundertstel, TruncatesAfterAddingHalf)
{
    EXPECT_FLOAT_EQ(RundeAufHundertstel(4.125f), 4.13f);
    EXPECT_FLOAT_EQ(RundeAufHundertstel(3.2049f), 3.2f);
    EXPECT_FLOAT_EQ(RundeAufHundertstel(3.6f), 3.6f);
    EXPECT_DOUBLE_EQ(RundeAufHundertstel(2.675), 2.68);
}

TEST(AbzugSumme, AddsTheTwoDecimalTextsInSinglePrecision)
{
    // 123456.56 is 123456.5625 as a single; three of them carry the sum a cent
    // above the exact 370369.68.
    AbzugSumme summe;
    for (int i = 0; i < 3; ++i)
        summe.Add(123456.5612);
    EXPECT_EQ(summe.Text(), QStringLiteral("370369.69"));
    double exakt = 0.0;
    for (int i = 0; i < 3; ++i)
        exakt += 123456.56;
    EXPECT_EQ(BetragText(exakt), QStringLiteral("370369.68"));
}

TEST(AbzugSumme, EmptySumIsAnEmptyField)
{
    AbzugSumme summe;
    EXPECT_EQ(summe.Text(), QString());
    summe.Add(0.001);
    EXPECT_EQ(summe.Text(), QString());
    summe.Add(12.344);
    EXPECT_EQ(summe.Text(), QStringLiteral("12.34"));
}

} // namespace
