#include "core/evaluation/CAuswertungszeile.h"

#include <gtest/gtest.h>

namespace {

TEST(CAuswertungszeile, SetLfdNrMarksInsertedPoints)
{
    CAuswertungszeile z;
    z.SetLfdNr(12.0f);
    EXPECT_EQ(z.m_strLfdNr, "12");
    EXPECT_FALSE(z.m_bKommentar);
    z.SetLfdNr(12.5f);
    EXPECT_EQ(z.m_strLfdNr, "");
    EXPECT_TRUE(z.m_bKommentar);
}

TEST(CAuswertungszeile, SetMeasuredSetsOneMark)
{
    CAuswertungszeile z;
    z.SetMeasured(kSpalteDeckschicht, true, 3.56, "3.60");
    EXPECT_EQ(z.m_strWert[kSpalteDeckschicht], "3.6"); // shown 3.6 is not below 3.60
    EXPECT_FALSE(z.m_bUnterGrenze[kSpalteDeckschicht]);
    z.SetMeasured(kSpalteBinderschicht, true, 3.5, "3.60");
    EXPECT_TRUE(z.m_bUnterGrenze[kSpalteBinderschicht]);
    z.SetMeasured(kSpalteTragschicht1, true, -1.0, "8.50");
    EXPECT_TRUE(z.m_bFehlt[kSpalteTragschicht1]);
    EXPECT_EQ(z.m_strWert[kSpalteTragschicht1], "");
    z.SetMeasured(kSpalteTragschicht2, true, 0.0, "8.50");
    EXPECT_TRUE(z.m_bNichtPositiv[kSpalteTragschicht2]);
    z.SetMeasured(kSpalteFundationsschicht, false, 5.0, "");
    EXPECT_TRUE(z.m_bKeineSchicht[kSpalteFundationsschicht]);
    EXPECT_FALSE(z.IsValid(kSpalteFundationsschicht));
    EXPECT_TRUE(z.IsValid(kSpalteDeckschicht));
}

TEST(CAuswertungszeile, GetValueSkipsTheStar)
{
    CAuswertungszeile z;
    z.SetReplaced(kSpalteDeckschicht, 4.5);
    EXPECT_EQ(z.m_strWert[kSpalteDeckschicht], "* 4.5");
    EXPECT_DOUBLE_EQ(z.GetValue(kSpalteDeckschicht), 4.5);
    EXPECT_EQ(z.GetValue(8), 0.0);
    EXPECT_EQ(z.GetValue(-1), 0.0);
}

TEST(CAuswertungszeile, DeckeIsComparedAsShown)
{
    CAuswertungszeile z;
    z.SetMeasured(kSpalteBinderschicht, true, 4.1, "");
    z.SetMeasured(kSpalteDeckschicht, true, 3.1, "");
    z.ComputeBinderDeck(true, "7.20");
    EXPECT_EQ(z.m_strWert[kSpalteDecke], "7.2");
    EXPECT_FALSE(z.m_bUnterGrenze[kSpalteDecke]);
    z.ComputeBinderDeck(true, "7.21");
    EXPECT_TRUE(z.m_bUnterGrenze[kSpalteDecke]);
}

TEST(CAuswertungszeile, DerivedColumnsTakeTheMarksOfTheirParts)
{
    CAuswertungszeile z;
    z.SetMeasured(kSpalteTragschicht1, true, 10.0, "");
    z.SetMeasured(kSpalteTragschicht2, false, 0.0, "");
    z.SetMeasured(kSpalteBinderschicht, false, 0.0, "");
    z.SetMeasured(kSpalteDeckschicht, true, 4.0, "");
    z.ComputeBinderDeck(true, "");
    EXPECT_TRUE(z.m_bKeineSchicht[kSpalteDecke]);
    EXPECT_EQ(z.m_strWert[kSpalteDecke], "");
    z.ComputeTotal();
    EXPECT_EQ(z.m_strWert[kSpalteGesamt], "14.0");
    EXPECT_TRUE(z.IsValid(kSpalteGesamt));

    z.SetMeasured(kSpalteDeckschicht, true, -1.0, "");
    z.ComputeTotal();
    EXPECT_TRUE(z.m_bFehlt[kSpalteGesamt]);
    EXPECT_EQ(z.m_strWert[kSpalteGesamt], "");
}

TEST(CAuswertungszeile, WithoutSurfaceCourseDeckeIsNotPositive)
{
    CAuswertungszeile z;
    z.SetMeasured(kSpalteBinderschicht, true, 4.0, "");
    z.SetMeasured(kSpalteDeckschicht, true, 4.0, "");
    z.ComputeBinderDeck(false, "");
    EXPECT_TRUE(z.m_bNichtPositiv[kSpalteDecke]);
    EXPECT_EQ(z.m_strWert[kSpalteDecke], "");
}

TEST(CAuswertungszeile, LayerTypeCodes)
{
    const int expected[] = {0, 6, 1, 3, 7, 4, 5};
    for (int type = 0; type < 7; ++type)
        EXPECT_EQ(LayerTypeToColumn(type), expected[type]);
    EXPECT_EQ(LayerTypeToColumn(7), -1);
    CAuswertungszeile z;
    z.SetMeasured(kSpalteTragschicht2, true, 0.0, "");
    EXPECT_TRUE(z.IsMissing(1));
    EXPECT_FALSE(z.IsInvalid(1));
    EXPECT_EQ(z.GetValueText(9), "");
    EXPECT_FALSE(z.IsBelowLimit(9));
}

TEST(CAuswertungszeile, HeightsAndPosition)
{
    CAuswertungszeile z;
    z.SetHeights({12.3456, 0.0, -1.0, 1.0, 2.0005}, -99999999);
    EXPECT_EQ(z.m_strHoehe[0], "12.346");
    EXPECT_EQ(z.m_strHoehe[1], "");
    EXPECT_EQ(z.m_strHoehe[2], "");
    EXPECT_EQ(z.m_strLage, "");
    z.SetHeights({}, -2500);
    EXPECT_EQ(z.m_strLage, "-2500");
}

} // namespace
