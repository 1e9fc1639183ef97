/*
 * Tests CMessung, a measurement point whose five series values become layer thicknesses through a
 * sheet's masks. The tests cover the defaults of a new measurement and the layer getters and
 * texts. They also cover the surface caps chosen by the work item's evaluation rule and
 * Deckschicht_ID, and the below-limit flag against a target taken as its field shows it. The rest
 * check station matching and the station text notations.
 */
#include "core/evaluation/CMessung.h"

#include "core/model/AufmassblattData.h"
#include "core/model/CBauleistung.h"
#include "core/model/CZTVA.h"

#include <gtest/gtest.h>

namespace {

CMessung Messung(std::array<float, 5> v)
{
    CMessung m;
    m.Schicht1 = v[0];
    m.Schicht2 = v[1];
    m.Schicht3 = v[2];
    m.Schicht4 = v[3];
    m.Schicht5 = v[4];
    return m;
}

TEST(CMessung, NewMeasurement)
{
    // A new measurement has no sheet and no LZA index, -99999999 as its axis position and station
    // 0.
    const CMessung m;
    EXPECT_EQ(m.Aufmassblatt_ID, -1);
    EXPECT_EQ(m.m_nLZAIndex, -1);
    EXPECT_EQ(m.LageZurAchse, -99999999);
    EXPECT_EQ(m.m_fStation, 0.0f);
}

TEST(CMessung, LayerGettersUseTheSheetMasks)
{
    const Aufmassblatt_Data sheet; // 1, 3, 11, 15, 31
    const CMessung m = Messung({4, 12, 20, 30, 45});
    // Each thickness is a difference of series values: binder 12 - 4, base course 2 20 - 12, base
    // course 1 30 - 20, foundation 45 - 30.
    EXPECT_EQ(m.GetBinderschicht(sheet), 8.0f);
    EXPECT_EQ(m.GetTragschicht2(sheet), 8.0f);
    EXPECT_EQ(m.GetTragschicht1(sheet), 10.0f);
    EXPECT_EQ(m.GetFundationsschicht(sheet), 15.0f);
    EXPECT_EQ(m.GetLayerText(kLayerTragschicht1, sheet), "10.0");
    EXPECT_EQ(m.GetSchicht1Text(), "4.0");
    // A missing series value (-1) makes the layer text "#".
    EXPECT_EQ(Messung({-1, 12, 20, 30, 45}).GetLayerText(kLayerBinderschicht, sheet), "#");
}

TEST(CMessung, SurfaceCapsOfShAndLsa)
{
    const Aufmassblatt_Data sheet;
    CBauleistung sh;
    sh.SpAuswertung = CBauleistung::kSpSH;
    bool capped = true;
    // The capped flag is reset when no cap applies; SH caps the surface at 4.8, and the capped
    // text uses a comma with a leading "* ".
    EXPECT_EQ(Messung({4.8f, 0, 0, 0, 0}).GetCappedDeckschicht(sheet, sh, capped), 4.8f);
    EXPECT_FALSE(capped);
    EXPECT_EQ(Messung({4.9f, 0, 0, 0, 0}).GetCappedDeckschicht(sheet, sh, capped), 4.8f);
    EXPECT_TRUE(capped);
    EXPECT_EQ(Messung({4.9f, 0, 0, 0, 0}).GetDeckschichtText(sheet, sh), "* 4,8");

    CBauleistung lsa;
    lsa.SpAuswertung = CBauleistung::kSpLSA;
    lsa.Deckschicht_ID = 10;
    // Under LSA the cap depends on Deckschicht_ID: 10 caps at 5.5, 11 caps at 4.5, and 12 leaves
    // 5.6 uncapped with a dot.
    EXPECT_EQ(Messung({5.6f, 0, 0, 0, 0}).GetDeckschichtText(sheet, lsa), "* 5,5");
    lsa.Deckschicht_ID = 11;
    EXPECT_EQ(Messung({5.0f, 0, 0, 0, 0}).GetDeckschichtText(sheet, lsa), "* 4,5");
    lsa.Deckschicht_ID = 12;
    EXPECT_EQ(Messung({5.6f, 0, 0, 0, 0}).GetDeckschichtText(sheet, lsa), "5.6");
    EXPECT_EQ(Messung({-1, 0, 0, 0, 0}).GetDeckschichtText(sheet, lsa), "#");
}

TEST(CMessung, LayerTextWithLimitUsesTheSurfaceFactorForEveryLayer)
{
    const Aufmassblatt_Data sheet;
    CBauleistung b;
    b.Soll_Tragschicht = 10.0f;
    b.Soll_Deckschicht = 4.0f;
    b.SpAuswertung = CBauleistung::kSpSH;
    CZTVA ztva;
    ztva.ED_DE = 10; // factor 0.90
    const CMessung m = Messung({4.9f, 12, 20, 28.9f, 45});
    bool under = false;
    // Index 1 reads 28.9 - 20 = 8.9, index 9 gives the capped surface, and index -3 gives the
    // foundation 45 - 28.9 = 16.1.
    EXPECT_EQ(m.GetLayerTextWithLimit(sheet, b, ztva, 1, under), "8.9");
    EXPECT_TRUE(under); // 8.9 < 10 x 0.90
    EXPECT_EQ(m.GetLayerTextWithLimit(sheet, b, ztva, 9, under), "* 4,8");
    EXPECT_FALSE(under);
    EXPECT_EQ(m.GetLayerTextWithLimit(sheet, b, ztva, -3, under), "16.1");
    EXPECT_FALSE(under); // no target for the foundation layer
}

// The printed sheet marks a value under the limit of the target as its
// field shows it: 4.45 stored is 4.5, whose limit is 4.05, not 4.01.
TEST(CMessung, LayerTextWithLimitTakesTheTargetAsItsFieldShowsIt)
{
    const Aufmassblatt_Data sheet;
    CBauleistung b;
    b.Soll_Deckschicht = 4.45f;
    CZTVA ztva;
    ztva.ED_DE = 10; // factor 0.90
    bool under = false;
    EXPECT_EQ(Messung({4.03f, 0, 0, 0, 0}).GetLayerTextWithLimit(sheet, b, ztva, 4, under), "4.0");
    EXPECT_TRUE(under);
    EXPECT_EQ(Messung({4.05f, 0, 0, 0, 0}).GetLayerTextWithLimit(sheet, b, ztva, 4, under), "4.1");
    EXPECT_FALSE(under);
}

TEST(CMessung, IsAtStationToTheMetre)
{
    CMessung m;
    // Stations compare rounded to three decimals: 1.2341 and 1.2344 are both 1.234, while 1.2346
    // becomes 1.235.
    m.m_fStation = 1.2341f;
    EXPECT_TRUE(m.IsAtStation(1.2344f));
    m.m_fStation = 1.2344f;
    EXPECT_FALSE(m.IsAtStation(1.2346f));
}

TEST(CMessung, StationTextInTheWorkItemsNotation)
{
    CMessung m;
    m.m_fStation = 12.034f;
    CBauleistung b;
    // By default the station prints as whole part, " + " and three digits; without plus notation
    // it prints as 12,034, and with ProfilNr only the whole part remains.
    EXPECT_EQ(m.GetStationText(b), "12 + 034");
    b.PlusNotation = false;
    EXPECT_EQ(m.GetStationText(b), "12,034");
    b.ProfilNr = true;
    EXPECT_EQ(m.GetStationText(b), "12");
}

} // namespace
