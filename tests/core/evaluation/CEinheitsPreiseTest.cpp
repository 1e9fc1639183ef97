/*
 * Tests CEinheitsPreise, which fills per-slot offered prices (AEP) and billing prices (EP) as
 * two-decimal texts. Its inputs are the offered unit prices in a CAbzugsberechnung and the target
 * and billed thicknesses in AbzugSpalten. A billing price is billed thickness over target
 * thickness times the offered price, rounded half up to the cent. A zero price or an empty or zero
 * target leaves the slot empty. The last argument chooses whether a package slot scales its summed
 * offered price or sums the rounded single EPs, and a second call leaves nothing of the first.
 */
#include "core/evaluation/AbzugSpalten.h"
#include "core/evaluation/CEinheitsPreise.h"
#include "core/model/CAbzugsberechnung.h"

#include "support/DezimalLiteral.h"

#include <gtest/gtest.h>

namespace {

// Binder and surface course 4.0 cm target, billed at 3.9 and 3.7 cm; base
// course 1 10.0 billed at 9.6; "Decke" 8.0 billed at 7.6; total 18.0 at 17.2.
AbzugSpalten Spalten()
{
    AbzugSpalten s;
    // Index 0 holds base course 1, index 1 the binder, index 3 the surface, index 4 Decke and
    // index 5 the total; the other slots stay empty.
    s.m_strSD = {"10.0", "4.0", "", "4.0", "8.0", "18.0", "", ""};
    s.m_strAbrDicke = {"9.60", "3.90", "", "3.70", "7.60", "17.20", "", ""};
    return s;
}

CAbzugsberechnung Preise(float ts, float bs, float ds)
{
    CAbzugsberechnung a;
    a.AEP_TS = ts;
    a.AEP_BS = bs;
    a.AEP_DS = ds;
    // Decke is priced as a single slot unless a test clears this flag.
    a.m_bEinzel[kSlotDecke] = true;
    return a;
}

TEST(CEinheitsPreise, OfferedPricesWithTwoDecimalsOrEmpty)
{
    CEinheitsPreise p;
    // TS is 9.6 / 10.0 x 20 = 19.20; a zero surface price leaves DS empty, so Decke is the
    // binder's 10.23 and the total is 20 + 10.23 = 30.23, while TS2 has no price.
    p.ComputeEinheitsPreise(Preise(20.0f, 10.23f, 0.0f), Spalten(), true);
    EXPECT_EQ(p.GetAEP(kSlotTS), QStringLiteral("20.00"));
    EXPECT_EQ(p.GetAEP(kSlotTS2), QString());
    EXPECT_EQ(p.GetAEP(kSlotBS), QStringLiteral("10.23"));
    EXPECT_EQ(p.GetAEP(kSlotDS), QString());
    EXPECT_EQ(p.GetAEP(kSlotDecke), QStringLiteral("10.23"));
    EXPECT_EQ(p.GetAEP(kSlotGesamt), QStringLiteral("30.23"));
    EXPECT_EQ(p.GetEP(kSlotTS), QStringLiteral("19.20"));
    EXPECT_EQ(p.GetEP(kSlotDS), QString());
}

TEST(CEinheitsPreise, PackageEPsAreSumsOfTheRoundedSingleEPs)
{
    // Binder 3.9 / 4.0 x 10.23 = 9.974, surface 3.7 / 4.0 x 9.28 = 8.584: the
    // package is 9.97 + 8.58 = 18.55, not the 18.56 of the unrounded prices.
    CEinheitsPreise p;
    // false selects package EPs summed from the rounded single EPs, so the total adds TS 19.20 to
    // 18.55.
    p.ComputeEinheitsPreise(Preise(20.0f, 10.23f, 9.28f), Spalten(), false);
    EXPECT_EQ(p.GetEP(kSlotBS), QStringLiteral("9.97"));
    EXPECT_EQ(p.GetEP(kSlotDS), QStringLiteral("8.58"));
    EXPECT_EQ(p.GetEP(kSlotDecke), QStringLiteral("18.55"));
    EXPECT_EQ(p.GetEP(kSlotGesamt), QStringLiteral("37.75"));
    EXPECT_EQ(p.GetEPWert(kSlotDecke), 18.55_dz);
}

TEST(CEinheitsPreise, ComputedPackageEPsScaleTheSummedOfferedPrices)
{
    CEinheitsPreise p;
    // true makes the package scale its summed offered price, here Decke 10.23 + 9.28 = 19.51.
    p.ComputeEinheitsPreise(Preise(20.0f, 10.23f, 9.28f), Spalten(), true);
    EXPECT_EQ(p.GetAEP(kSlotDecke), QStringLiteral("19.51"));
    // 7.6 / 8.0 x 19.51 = 18.5345; 17.2 / 18.0 x 39.51 = 37.754.
    EXPECT_EQ(p.GetEP(kSlotDecke), QStringLiteral("18.53"));
    EXPECT_EQ(p.GetEP(kSlotGesamt), QStringLiteral("37.75"));
}

TEST(CEinheitsPreise, OfferedPricesStayInSinglePrecision)
{
    // 10.01 as a single is 10.0100002: half of it rounds up to 5.01, where the
    // double 10.01 would give 5.00.
    AbzugSpalten s = Spalten();
    // Billing the surface at 2.00 of 4.0 halves its price, which puts the result exactly on the
    // half cent.
    s.m_strAbrDicke[3] = "2.00";
    CEinheitsPreise p;
    p.ComputeEinheitsPreise(Preise(0.0f, 0.0f, 10.01f), s, true);
    EXPECT_EQ(p.GetEP(kSlotDS), QStringLiteral("5.01"));
}

TEST(CEinheitsPreise, DeckeHasAPriceWhenChosenForTheMeanOnly)
{
    CAbzugsberechnung a = Preise(0.0f, 10.0f, 8.0f);
    // With the single flag cleared, Decke has no prices until its mean flag is set.
    a.m_bEinzel[kSlotDecke] = false;
    CEinheitsPreise p;
    p.ComputeEinheitsPreise(a, Spalten(), false);
    EXPECT_EQ(p.GetAEP(kSlotDecke), QString());
    EXPECT_EQ(p.GetEP(kSlotDecke), QString());
    a.m_bMittel[kSlotDecke] = true;
    // With the mean flag, Decke's offered price is 10 + 8 = 18.00 and its EP sums binder 9.75 and
    // surface 7.40.
    p.ComputeEinheitsPreise(a, Spalten(), false);
    EXPECT_EQ(p.GetAEP(kSlotDecke), QStringLiteral("18.00"));
    EXPECT_EQ(p.GetEP(kSlotDecke), QStringLiteral("17.15"));
}

TEST(CEinheitsPreise, NoTargetThicknessGivesNoBillingPrice)
{
    AbzugSpalten s = Spalten();
    // An empty base-course target and a zero surface target both leave their EPs empty, while the
    // binder still gets 3.9 / 4.0 x 10 = 9.75.
    s.m_strSD[0].clear();
    s.m_strSD[3] = "0.0";
    CEinheitsPreise p;
    p.ComputeEinheitsPreise(Preise(20.0f, 10.0f, 9.0f), s, true);
    EXPECT_EQ(p.GetEP(kSlotTS), QString());
    EXPECT_EQ(p.GetEP(kSlotDS), QString());
    EXPECT_EQ(p.GetEP(kSlotBS), QStringLiteral("9.75"));
}

TEST(CEinheitsPreise, EveryComputationStartsAfresh)
{
    CEinheitsPreise p;
    p.ComputeEinheitsPreise(Preise(20.0f, 10.0f, 9.0f), Spalten(), true);
    ASSERT_FALSE(p.GetEP(kSlotGesamt).isEmpty());
    // The second call sets binder and base-course prices to zero; none of the first call's Decke,
    // total or TS texts may survive it.
    p.ComputeEinheitsPreise(Preise(0.0f, 0.0f, 9.0f), Spalten(), true);
    EXPECT_EQ(p.GetAEP(kSlotDecke), QString());
    EXPECT_EQ(p.GetEP(kSlotDecke), QString());
    EXPECT_EQ(p.GetAEP(kSlotGesamt), QString());
    EXPECT_EQ(p.GetEP(kSlotGesamt), QString());
    EXPECT_EQ(p.GetEP(kSlotTS), QString());
}

TEST(CEinheitsPreise, APriceOnAHalfCentRoundsUpAsTheDecimalProductDoes)
{
    // 3.89 / 4.0 x 10.00 is 9.725, which binary division puts a hair below
    // the half cent; billed by hand it is 9.73, and so it must print.
    AbzugSpalten s = Spalten();
    s.m_strAbrDicke[1] = QStringLiteral("3.89");
    CEinheitsPreise p;
    // In the summed mode Decke is 9.73 plus the surface's 3.7 / 4.0 x 12 = 11.10, giving 20.83.
    p.ComputeEinheitsPreise(Preise(20.0f, 10.0f, 12.0f), s, false);
    EXPECT_EQ(p.GetEP(kSlotBS), QStringLiteral("9.73"));
    EXPECT_EQ(p.GetEP(kSlotDecke), QStringLiteral("20.83"));
}

} // namespace
