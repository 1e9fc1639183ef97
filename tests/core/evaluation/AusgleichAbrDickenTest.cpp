/*
 * Checks how the billing thicknesses entered on the compensation sheet reach the evaluation, and
 * how Evaluate fills the compensation's further layer, place and date. Each test first evaluates
 * the shared fixture. It then overwrites the compensation's per-layer billing thicknesses as the
 * dialog would, calls SetAbrDicken and compares the two-decimal texts per column. The package
 * columns Decke and Gesamt are built from the already rounded figures.
 */
#include "core/evaluation/CAusgleich.h"
#include "core/evaluation/CAuswertung.h"

#include "support/DezimalLiteral.h"
#include "support/ScriptedMessages.h"
#include "AuswertungFixture.h"

#include <gtest/gtest.h>

namespace {

class AusgleichAbrDickenTest : public ::testing::Test
{
protected:
    // Writes the four hand values into the compensation's layer slots; the tests call it after
    // Evaluate, so these values, not the computed ones, stand when SetAbrDicken reads m_ausgleich.
    void SetHand(const Dezimal& ds, const Dezimal& bs, const Dezimal& ts2, const Dezimal& ts1)
    {
        m_f.m_ausgleich.m_Schicht[CAusgleich::kDeckschicht].m_AD = ds;
        m_f.m_ausgleich.m_Schicht[CAusgleich::kBinderschicht].m_AD = bs;
        m_f.m_ausgleich.m_Schicht[CAusgleich::kTragschicht2].m_AD = ts2;
        m_f.m_ausgleich.m_Schicht[CAusgleich::kTragschicht1].m_AD = ts1;
    }

    // Declared before m_f, so it is constructed before the fixture and destroyed after it.
    ScriptedMessages m_messages;
    AuswertungFixture m_f;
};

TEST_F(AusgleichAbrDickenTest, BillingThicknessesOfTheDialogReachTheEvaluation)
{
    m_f.Evaluate();
    SetHand(4.1_dz, 3.9_dz, 9.25_dz, 10.0_dz);
    m_f.m_a.SetAbrDicken(m_f.m_ausgleich);
    const CAuswertung& a = m_f.m_a;
    EXPECT_EQ(a.m_strAbrDicke[kSpalteDeckschicht], "4.10");
    EXPECT_EQ(a.m_strAbrDicke[kSpalteBinderschicht], "3.90");
    // Base course 2 as the dialog shows it, not as the last evaluation had it.
    EXPECT_EQ(a.m_strAbrDicke[kSpalteTragschicht2], "9.25");
    EXPECT_EQ(a.m_strAbrDicke[kSpalteTragschicht1], "10.00");
    // Decke adds surface and binder: 4.10 + 3.90 = 8.00.
    EXPECT_EQ(a.m_strAbrDicke[kSpalteDecke], "8.00");
    // Binder + (surface + base course 1 + base course 2).
    EXPECT_EQ(a.m_strAbrDicke[kSpalteGesamt], "27.25");
}

// A capped billing thickness of 4.725 prints 4.73, and the packages add the
// printed figures: 4.73 + 3.90 = 8.63.
TEST_F(AusgleichAbrDickenTest, PackagesAddTheBillingThicknessesAsPrinted)
{
    m_f.Evaluate();
    SetHand(4.725_dz, 3.9_dz, 9.0_dz, 10.0_dz);
    m_f.m_a.SetAbrDicken(m_f.m_ausgleich);
    EXPECT_EQ(m_f.m_a.m_strAbrDicke[kSpalteDeckschicht], "4.73");
    EXPECT_EQ(m_f.m_a.m_strAbrDicke[kSpalteDecke], "8.63");
    // The total also adds the rounded surface figure: 3.90 + 4.73 + 10.00 + 9.00 = 27.63, not
    // 27.625.
    EXPECT_EQ(m_f.m_a.m_strAbrDicke[kSpalteGesamt], "27.63");
}

TEST_F(AusgleichAbrDickenTest, ColumnsOfAbsentLayersKeepTheirTexts)
{
    // Zero id and zero target give a work item without base course 2; the "x" set after Evaluate
    // shows that SetAbrDicken leaves that column's text alone.
    m_f.m_bl.Tragschicht2_ID = 0;
    m_f.m_bl.Soll_Tragschicht2 = 0;
    m_f.Evaluate();
    m_f.m_a.m_strAbrDicke[kSpalteTragschicht2] = "x";
    SetHand(4.0_dz, 4.0_dz, 9.0_dz, 10.0_dz);
    m_f.m_a.SetAbrDicken(m_f.m_ausgleich);
    EXPECT_EQ(m_f.m_a.m_strAbrDicke[kSpalteTragschicht2], "x");
    // 4.00 + 4.00 + 10.00 = 18.00: the hand value 9.0 for the absent base course 2 is not counted.
    EXPECT_EQ(m_f.m_a.m_strAbrDicke[kSpalteGesamt], "18.00");
}

TEST_F(AusgleichAbrDickenTest, StoredFurtherLayerGetsItsDeficit)
{
    // With automatic computation off, the stored further layer with target 4.0 and mean 3.5 gives
    // a deficit of 4.0 − 3.5 = 0.5 and no excess.
    m_f.m_bl.autom_Berechnung = false;
    m_f.m_bl.Name_OB1 = "Schutzschicht";
    m_f.m_bl.Soll_OB1 = 4.0f;
    m_f.m_bl.Ist_OB1 = 3.5f;
    m_f.m_bl.AD_OB1 = 3.5f;
    m_f.Evaluate();
    EXPECT_EQ(m_f.m_ausgleich.m_OB1.m_Minder, 0.5_dz);
    EXPECT_EQ(m_f.m_ausgleich.m_OB1.m_Mehr, Dezimal());
    EXPECT_EQ(m_f.m_ausgleich.m_strNameOB1, "Schutzschicht");
}

// The billing-thickness sheet carries the evaluation's place and date; the
// preset place of the compensation only where the evaluation has none.
TEST_F(AusgleichAbrDickenTest, TheSheetTakesTheEvaluationsPlaceAndDate)
{
    m_f.m_bl.AD_Ort = "Ort";
    m_f.m_bl.AD_Datum = 0;
    m_f.m_bl.Auswertungsort = QString::fromUtf8("Tübingen");
    m_f.m_bl.Auswertungsdatum = 1700000000;
    m_f.Evaluate();
    EXPECT_EQ(m_f.m_ausgleich.m_strOrt, QString::fromUtf8("Tübingen"));
    EXPECT_EQ(m_f.m_ausgleich.m_nDatum, 1700000000);

    // This second Evaluate updates the stored work item instead of adding it again, so the cleared
    // evaluation place and zero date take effect.
    m_f.m_bl.Auswertungsort.clear();
    m_f.m_bl.Auswertungsdatum = 0;
    m_f.m_bl.AD_Datum = 1600000000;
    m_f.Evaluate();
    EXPECT_EQ(m_f.m_ausgleich.m_strOrt, "Ort");
    EXPECT_EQ(m_f.m_ausgleich.m_nDatum, 1600000000);
}

TEST_F(AusgleichAbrDickenTest, PlaceAndDateOfTheEvaluation)
{
    m_f.Evaluate();
    m_f.m_a.SetOrtDatum("Kiel", 1700000000); // 14.11.2023
    EXPECT_EQ(m_f.m_a.m_strOrt, "Kiel");
    EXPECT_EQ(m_f.m_a.m_strDatum, "14.11.2023");
}

} // namespace
