/*
 * Tests CAuswertungszeile, an evaluation row whose columns hold exact decimals and marks (missing,
 * not positive, no layer, below limit). SetMeasured, SetReplaced and SetValue fill the columns.
 * GetWertText and WriteWertText write the texts when asked, with one digit rounded half up, and
 * the below-limit mark compares that shown figure with the limit text. ComputeBinderDeck and
 * ComputeTotal fill the derived columns after their parts are set, and those columns take on their
 * parts' marks. Further tests cover the running number, station, heights and position texts, and
 * that a copied row is independent of the first.
 */
#include "core/evaluation/CAuswertungszeile.h"

#include "core/model/CKonvert.h"
#include "support/DezimalLiteral.h"

#include <gtest/gtest.h>

namespace {

TEST(CAuswertungszeile, SetLfdNrMarksInsertedPoints)
{
    CAuswertungszeile z;
    // A whole running number prints as an integer and leaves the row an ordinary point.
    z.SetLfdNr(12.0f);
    EXPECT_EQ(z.GetLfdNrText(), "12");
    EXPECT_FALSE(z.m_bKommentar);
    // A fractional running number sets m_bKommentar and prints nothing.
    z.SetLfdNr(12.5f);
    EXPECT_EQ(z.GetLfdNrText(), "");
    EXPECT_TRUE(z.m_bKommentar);
}

TEST(CAuswertungszeile, SetMeasuredSetsOneMark)
{
    CAuswertungszeile z;
    // The arguments are column, whether the layer exists, the value and the limit as text; 3.56 is
    // rounded half up before the comparison.
    z.SetMeasured(kSpalteDeckschicht, true, 3.56_dz, "3.60");
    EXPECT_EQ(z.GetWertText(kSpalteDeckschicht), "3.6"); // shown 3.6 is not below 3.60
    EXPECT_FALSE(z.m_bUnterGrenze[kSpalteDeckschicht]);
    // 3.5 lies below 3.60, so this column gets the mark while the surface column keeps none.
    z.SetMeasured(kSpalteBinderschicht, true, 3.5_dz, "3.60");
    EXPECT_TRUE(z.m_bUnterGrenze[kSpalteBinderschicht]);
    // -1 stands for a missing value: the column is marked missing and prints empty.
    z.SetMeasured(kSpalteTragschicht1, true, -1.0_dz, "8.50");
    EXPECT_TRUE(z.m_bFehlt[kSpalteTragschicht1]);
    EXPECT_EQ(z.GetWertText(kSpalteTragschicht1), "");
    // Zero is not treated as missing; it gets the not-positive mark instead.
    z.SetMeasured(kSpalteTragschicht2, true, 0.0_dz, "8.50");
    EXPECT_TRUE(z.m_bNichtPositiv[kSpalteTragschicht2]);
    // A column passed without its layer gets the no-layer mark whatever value comes with it, and
    // it is the one column here that IsValid rejects.
    z.SetMeasured(kSpalteFundationsschicht, false, 5.0_dz, "");
    EXPECT_TRUE(z.m_bKeineSchicht[kSpalteFundationsschicht]);
    EXPECT_FALSE(z.IsValid(kSpalteFundationsschicht));
    EXPECT_TRUE(z.IsValid(kSpalteDeckschicht));
}

// A value is shown with one digit, rounded half up from its exact decimal,
// and compared with the limit exactly as shown: the red mark and the
// deduction's test see the same figures.
TEST(CAuswertungszeile, ValuesAreShownAndComparedAsExactDecimals)
{
    // Each case gives the value, the limit text, the expected shown text and whether the mark is
    // set; for example 4.449 shows 4.4, below 4.50, and 4.0 is below 4.01.
    const struct
    {
        Dezimal wert;
        const char* grenze;
        const char* gezeigt;
        bool unter;
    } cases[] = {
        {4.45_dz, "4.50", "4.5", false}, {4.449_dz, "4.50", "4.4", true}, {3.6_dz, "3.60", "3.6", false},
        {3.55_dz, "3.60", "3.6", false}, {3.549_dz, "3.55", "3.5", true},  {4.0_dz, "4.01", "4.0", true},
    };
    // Each case uses a fresh row so no mark carries over, and the streamed decimal text names a
    // failing case.
    for (const auto& c : cases) {
        CAuswertungszeile z;
        z.SetMeasured(kSpalteDeckschicht, true, c.wert, QString::fromLatin1(c.grenze));
        EXPECT_EQ(z.GetWertText(kSpalteDeckschicht), QString::fromLatin1(c.gezeigt)) << c.wert.Text().toStdString();
        EXPECT_EQ(z.m_bUnterGrenze[kSpalteDeckschicht] != 0, c.unter) << c.wert.Text().toStdString();
    }
    // A stored single is read as the decimal it stands for.
    CAuswertungszeile z;
    // 4.5f - 0.05f as a single lies just below 4.45, so rounding its binary value would show 4.4;
    // the expected 4.5 shows the value is taken as 4.45.
    z.SetValue(kSpalteDeckschicht, static_cast<double>(4.5f - 0.05f));
    EXPECT_EQ(z.GetWertText(kSpalteDeckschicht), "4.5");
}

TEST(CAuswertungszeile, GetValueSkipsTheStar)
{
    CAuswertungszeile z;
    // A replaced value prints with a leading "* ", while GetValue returns the bare decimal.
    z.SetReplaced(kSpalteDeckschicht, 4.5_dz);
    EXPECT_EQ(z.GetWertText(kSpalteDeckschicht), "* 4.5");
    EXPECT_EQ(z.GetValue(kSpalteDeckschicht), 4.5_dz);
    // Column indices outside the row, above or below, give a default Dezimal.
    EXPECT_EQ(z.GetValue(8), Dezimal());
    EXPECT_EQ(z.GetValue(-1), Dezimal());
}

// A row keeps numbers and writes its texts when asked: each is the text of
// the exact decimal, whether made alone or written into a line.
TEST(CAuswertungszeile, TextsAreThoseOfTheExactDecimals)
{
    // Zero, a half-way value, negatives and a three-digit value check that both text paths agree
    // with Dezimal::Text(1).
    for (const Dezimal& x : {0.0_dz, 0.05_dz, 9.95_dz, 123.45_dz, -0.5_dz, -12.34_dz}) {
        CAuswertungszeile z;
        z.SetReplaced(kSpalteTragschicht1, x);
        EXPECT_EQ(z.GetWertText(kSpalteTragschicht1), "* " + x.Text(1)) << x.Text().toStdString();
        // The test reads the text from zeile up to the returned end pointer, so it does not rely
        // on a terminator.
        char zeile[CAuswertungszeile::kZahlTextMax];
        const char* ende = z.WriteWertText(zeile, kSpalteTragschicht1);
        EXPECT_EQ(QString::fromLatin1(zeile, ende - zeile), "* " + x.Text(1));
    }
    CAuswertungszeile z;
    // A row with no station set prints an empty station.
    EXPECT_EQ(z.GetStationText(), "");
    z.SetLfdNr(-3.0f);
    // Station 1.5 with a decimal comma prints three decimals, 1,500.
    z.SetStation(1.5f, CKonvert::DecimalComma);
    EXPECT_EQ(z.GetLfdNrText(), "-3");
    EXPECT_EQ(z.GetStationText(), "1,500");
    // With the third argument true, the station prints as a lone double quote instead of its
    // number.
    z.SetStation(1.5f, CKonvert::DecimalComma, true);
    EXPECT_EQ(z.GetStationText(), "\"");
}

TEST(CAuswertungszeile, DeckeIsComparedAsShown)
{
    CAuswertungszeile z;
    z.SetMeasured(kSpalteBinderschicht, true, 4.1_dz, "");
    z.SetMeasured(kSpalteDeckschicht, true, 3.1_dz, "");
    // Decke is binder plus surface, 4.1 + 3.1 = 7.2, compared as shown with the limit text; a
    // limit of 7.21 then sets the mark.
    z.ComputeBinderDeck(true, "7.20");
    EXPECT_EQ(z.GetWertText(kSpalteDecke), "7.2");
    EXPECT_FALSE(z.m_bUnterGrenze[kSpalteDecke]);
    z.ComputeBinderDeck(true, "7.21");
    EXPECT_TRUE(z.m_bUnterGrenze[kSpalteDecke]);
}

TEST(CAuswertungszeile, DerivedColumnsTakeTheMarksOfTheirParts)
{
    CAuswertungszeile z;
    z.SetMeasured(kSpalteTragschicht1, true, 10.0_dz, "");
    // Base course 2 and binder are passed as absent layers.
    z.SetMeasured(kSpalteTragschicht2, false, 0.0_dz, "");
    z.SetMeasured(kSpalteBinderschicht, false, 0.0_dz, "");
    z.SetMeasured(kSpalteDeckschicht, true, 4.0_dz, "");
    // With the binder absent, Decke takes on the no-layer mark and prints empty.
    z.ComputeBinderDeck(true, "");
    EXPECT_TRUE(z.m_bKeineSchicht[kSpalteDecke]);
    EXPECT_EQ(z.GetWertText(kSpalteDecke), "");
    // The total comes to 10.0 + 4.0 = 14.0 and stays valid despite the absent layers.
    z.ComputeTotal();
    EXPECT_EQ(z.GetWertText(kSpalteGesamt), "14.0");
    EXPECT_TRUE(z.IsValid(kSpalteGesamt));

    // Once a part is missing, recomputing the total marks the total missing too, and it prints
    // empty.
    z.SetMeasured(kSpalteDeckschicht, true, -1.0_dz, "");
    z.ComputeTotal();
    EXPECT_TRUE(z.m_bFehlt[kSpalteGesamt]);
    EXPECT_EQ(z.GetWertText(kSpalteGesamt), "");
}

TEST(CAuswertungszeile, WithoutSurfaceCourseDeckeIsNotPositive)
{
    CAuswertungszeile z;
    z.SetMeasured(kSpalteBinderschicht, true, 4.0_dz, "");
    z.SetMeasured(kSpalteDeckschicht, true, 4.0_dz, "");
    // Passing false gives Decke the not-positive mark even though both parts are 4.0.
    z.ComputeBinderDeck(false, "");
    EXPECT_TRUE(z.m_bNichtPositiv[kSpalteDecke]);
    EXPECT_EQ(z.GetWertText(kSpalteDecke), "");
}

TEST(CAuswertungszeile, LayerTypeCodes)
{
    // These are the expected columns for layer-type codes 0 to 6; code 7 lies outside the table
    // and maps to -1.
    const int expected[] = {0, 6, 1, 3, 7, 4, 5};
    for (int type = 0; type < 7; ++type)
        EXPECT_EQ(LayerTypeToColumn(type), expected[type]);
    EXPECT_EQ(LayerTypeToColumn(7), -1);
    CAuswertungszeile z;
    z.SetMeasured(kSpalteTragschicht2, true, 0.0_dz, "");
    // The zero value set above is reported as missing but not invalid through index 1; index 9
    // reads as empty text with no below-limit mark.
    EXPECT_TRUE(z.IsMissing(1));
    EXPECT_FALSE(z.IsInvalid(1));
    EXPECT_EQ(z.GetValueText(9), "");
    EXPECT_FALSE(z.IsBelowLimit(9));
}

TEST(CAuswertungszeile, HeightsAndPosition)
{
    CAuswertungszeile z;
    // Heights print with three decimals, so 12.3456 prints as 12.346; 0.0 and -1.0 print empty, as
    // does a position of -99999999, the value a new CMessung holds for LageZurAchse.
    z.SetHeights({12.3456, 0.0, -1.0, 1.0, 2.0005}, -99999999);
    EXPECT_EQ(z.GetHoeheText(0), "12.346");
    EXPECT_EQ(z.GetHoeheText(1), "");
    EXPECT_EQ(z.GetHoeheText(2), "");
    EXPECT_EQ(z.GetLageText(), "");
    // A copied row keeps its own heights when the first one's change.
    const CAuswertungszeile kopie = z;
    // An empty height list clears every height text, including indices that were never set.
    z.SetHeights({}, -2500);
    EXPECT_EQ(z.GetLageText(), "-2500");
    EXPECT_EQ(z.GetHoeheText(0), "");
    EXPECT_EQ(z.GetHoeheText(4), "");
    // The copy still prints its fourth height as 1.000 and has nothing at index 5, past its five
    // heights.
    EXPECT_EQ(kopie.GetHoeheText(3), "1.000");
    EXPECT_EQ(kopie.GetHoeheText(5), "");
}

} // namespace
