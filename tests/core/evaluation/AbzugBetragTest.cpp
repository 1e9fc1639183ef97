/*
 * Checks the exact decimal arithmetic of deduction amounts. AbzugBetrag multiplies shortfall over
 * target thickness by 3.75, unit price and area, and gives no value without a positive target.
 * BetragText prints an amount to cents, with a rounded zero as an empty field. AbzugSumme rounds
 * each added amount to cents before summing.
 */
#include "core/evaluation/AbzugBetrag.h"
#include "core/evaluation/AbzugSumme.h"

#include "support/DezimalLiteral.h"

#include <gtest/gtest.h>

namespace {

// shortfall / SD x 3.75 x EP x area, exact, rounded half up once: every half
// cent rounds up, however large the amount.
TEST(AbzugBetrag, AnExactHalfCentRoundsUpAtEverySize)
{
    // First case traced: 0.10 / 4.0 = 0.025, x 3.75 = 0.09375, x 6.00 = 0.5625, x 10.00 = 5.625,
    // printed 5.63.
    const struct
    {
        Dezimal unter, sd, ep, flaeche;
        const char* betrag;
    } cases[] = {
        {0.10_dz, 4.0_dz, 6.00_dz, 10.00_dz, "5.63"},         // 5.625
        {0.05_dz, 4.0_dz, 10.00_dz, 100.00_dz, "46.88"},      // 46.875
        {0.10_dz, 9.0_dz, 25.90_dz, 150.00_dz, "161.88"},     // 161.875
        {0.30_dz, 9.0_dz, 25.90_dz, 150.00_dz, "485.63"},     // 485.625
        {0.70_dz, 9.0_dz, 25.90_dz, 150.00_dz, "1133.13"},    // 1133.125
        {0.40_dz, 4.0_dz, 266.67_dz, 100.00_dz, "10000.13"},  // 10000.125
        {0.40_dz, 4.0_dz, 20.00_dz, 12.50_dz, "93.75"},
        {0.01_dz, 3.0_dz, 0.01_dz, 1.00_dz, ""},              // 0.0000125 reads 0
    };
    for (const auto& c : cases) {
        const std::optional<Dezimal> betrag = AbzugBetrag(c.unter, c.sd, c.ep, c.flaeche);
        ASSERT_TRUE(betrag.has_value());
        // Streaming the price names the failing case.
        EXPECT_EQ(BetragText(betrag), QString::fromLatin1(c.betrag)) << c.ep.Text().toStdString();
    }
}

TEST(AbzugBetrag, NoTargetThicknessGivesNoAmount)
{
    EXPECT_FALSE(AbzugBetrag(0.40_dz, 0_dz, 20.00_dz, 12.50_dz).has_value());
    EXPECT_FALSE(AbzugBetrag(0.40_dz, -1.0_dz, 20.00_dz, 12.50_dz).has_value());
    EXPECT_EQ(BetragText(AbzugBetrag(0.40_dz, 0_dz, 20.00_dz, 12.50_dz)), QString());
}

TEST(BetragText, ZeroIsAnEmptyField)
{
    EXPECT_EQ(BetragText(0_dz), QString());
    EXPECT_EQ(BetragText(0.004_dz), QString());
    // 0.004 and -0.001 round to 0.00 and so print empty; 0.005 is the smallest that shows.
    EXPECT_EQ(BetragText(-0.001_dz), QString());
    EXPECT_EQ(BetragText(0.005_dz), QStringLiteral("0.01"));
    EXPECT_EQ(BetragText(12.345_dz), QStringLiteral("12.35"));
}

// The sum adds the amounts as printed: a checker adding the printed rows
// gets the printed sum.
TEST(AbzugSumme, AddsThePrintedAmounts)
{
    AbzugSumme summe;
    for (const Dezimal& betrag : {161.875_dz, 485.625_dz, 1133.125_dz, 1780.625_dz, 809.375_dz})
        summe.Add(betrag);
    // 161.88 + 485.63 + 1133.13 + 1780.63 + 809.38, not 4370.625 rounded.
    EXPECT_EQ(summe.Text(), QStringLiteral("4370.65"));
    AbzugSumme gross;
    for (int i = 0; i < 3; ++i)
        gross.Add(123456.09_dz);
    // 3 x 123456.09 = 370368.27 exactly, with no drift at this size.
    EXPECT_EQ(gross.Text(), QStringLiteral("370368.27"));
}

TEST(AbzugSumme, EmptySumIsAnEmptyField)
{
    AbzugSumme summe;
    EXPECT_EQ(summe.Text(), QString());
    summe.Add(0.001_dz);
    EXPECT_EQ(summe.Text(), QString());
    // The 0.001 before added 0.00, so this sum is 12.34 alone.
    summe.Add(12.344_dz);
    EXPECT_EQ(summe.Text(), QStringLiteral("12.34"));
}

} // namespace
