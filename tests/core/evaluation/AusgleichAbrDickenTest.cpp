#include "core/evaluation/CAusgleich.h"
#include "core/evaluation/CAuswertung.h"

#include "support/ScriptedMessages.h"
#include "AuswertungFixture.h"

#include <gtest/gtest.h>

namespace {

class AusgleichAbrDickenTest : public ::testing::Test
{
protected:
    void SetHand(double ds, double bs, double ts2, double ts1)
    {
        m_f.m_ausgleich.m_Schicht[CAusgleich::kDeckschicht].m_dAD = ds;
        m_f.m_ausgleich.m_Schicht[CAusgleich::kBinderschicht].m_dAD = bs;
        m_f.m_ausgleich.m_Schicht[CAusgleich::kTragschicht2].m_dAD = ts2;
        m_f.m_ausgleich.m_Schicht[CAusgleich::kTragschicht1].m_dAD = ts1;
    }

    ScriptedMessages m_messages;
    AuswertungFixture m_f;
};

TEST_F(AusgleichAbrDickenTest, BillingThicknessesOfTheDialogReachTheEvaluation)
{
    m_f.Evaluate();
    SetHand(4.1, 3.9, 9.25, 10.0);
    m_f.m_a.SetAbrDicken(m_f.m_ausgleich);
    const CAuswertung& a = m_f.m_a;
    EXPECT_EQ(a.m_strAbrDicke[kSpalteDeckschicht], "4.10");
    EXPECT_EQ(a.m_strAbrDicke[kSpalteBinderschicht], "3.90");
    // Base course 2 as the dialog shows it, not as the last evaluation had it.
    EXPECT_EQ(a.m_strAbrDicke[kSpalteTragschicht2], "9.25");
    EXPECT_EQ(a.m_strAbrDicke[kSpalteTragschicht1], "10.00");
    EXPECT_EQ(a.m_strAbrDicke[kSpalteDecke], "8.00");
    // Binder + (surface + base course 1 + base course 2).
    EXPECT_EQ(a.m_strAbrDicke[kSpalteGesamt], "27.25");
}

TEST_F(AusgleichAbrDickenTest, ColumnsOfAbsentLayersKeepTheirTexts)
{
    m_f.m_bl.Tragschicht2_ID = 0;
    m_f.m_bl.Soll_Tragschicht2 = 0;
    m_f.Evaluate();
    m_f.m_a.m_strAbrDicke[kSpalteTragschicht2] = "x";
    SetHand(4.0, 4.0, 9.0, 10.0);
    m_f.m_a.SetAbrDicken(m_f.m_ausgleich);
    EXPECT_EQ(m_f.m_a.m_strAbrDicke[kSpalteTragschicht2], "x");
    EXPECT_EQ(m_f.m_a.m_strAbrDicke[kSpalteGesamt], "18.00");
}

TEST_F(AusgleichAbrDickenTest, StoredFurtherLayerGetsItsDeficit)
{
    m_f.m_bl.autom_Berechnung = false;
    m_f.m_bl.Name_OB1 = "Schutzschicht";
    m_f.m_bl.Soll_OB1 = 4.0f;
    m_f.m_bl.Ist_OB1 = 3.5f;
    m_f.m_bl.AD_OB1 = 3.5f;
    m_f.Evaluate();
    EXPECT_NEAR(m_f.m_ausgleich.m_OB1.m_dMinder, 0.5, 1e-6);
    EXPECT_EQ(m_f.m_ausgleich.m_OB1.m_dMehr, 0.0);
    EXPECT_EQ(m_f.m_ausgleich.m_strNameOB1, "Schutzschicht");
}

TEST_F(AusgleichAbrDickenTest, PlaceAndDateOfTheEvaluation)
{
    m_f.Evaluate();
    m_f.m_a.SetOrtDatum("Kiel", 1700000000); // 14.11.2023
    EXPECT_EQ(m_f.m_a.m_strOrt, "Kiel");
    EXPECT_EQ(m_f.m_a.m_strDatum, "14.11.2023");
}

} // namespace
