#include "core/evaluation/CAusgleich.h"

#include "core/model/CBauleistung.h"

#include <array>

#include <gtest/gtest.h>

namespace {

// A compensation with the given layers present: {slot, SD, mean}.
struct Layer
{
    int slot;
    double sd;
    double mean;
};

CAusgleich Make(std::initializer_list<Layer> layers, double factor)
{
    CAusgleich a;
    for (const Layer& l : layers) {
        a.m_Schicht[l.slot].m_dSD = l.sd;
        a.m_Schicht[l.slot].m_dIst = l.mean;
        a.m_Schicht[l.slot].m_bVorhanden = 1;
    }
    a.m_dFaktor = factor;
    a.ComputeDifferences();
    return a;
}

TEST(CAusgleich, SurfaceExcessFillsBinderDeficit)
{
    CAusgleich a = Make({{CAusgleich::kDeckschicht, 4.0, 4.6},
                         {CAusgleich::kBinderschicht, 4.0, 3.7}},
                        1.1);
    a.Compute(false);
    EXPECT_EQ(a.m_strText,
              QStringList({"Ausgleich: 0.30 cm von 'Deckschicht' 4.60 nach 'Binderschicht' 3.70",
                           "Deckschicht: 7.5 % vergüteter Mehreinbau, entspricht 0.30 cm"}));
    EXPECT_NEAR(a.m_Schicht[CAusgleich::kBinderschicht].m_dAD, 4.0, 1e-12);
    EXPECT_NEAR(a.m_Schicht[CAusgleich::kDeckschicht].m_dAD, 4.3, 1e-12);
    EXPECT_TRUE(a.m_Schicht[CAusgleich::kBinderschicht].m_bAusgeglichen);
    EXPECT_FALSE(a.m_Schicht[CAusgleich::kDeckschicht].m_bAusgeglichen);
}

TEST(CAusgleich, SurfaceExcessAboveThePaidShareIsCut)
{
    CAusgleich a = Make({{CAusgleich::kDeckschicht, 4.0, 4.6}}, 1.1);
    a.Compute(false);
    EXPECT_EQ(a.m_strText,
              QStringList({"Deckschicht: 0.20 cm nicht vergüteter Mehreinbau",
                           "Deckschicht: 10.0 % vergüteter Mehreinbau, entspricht 0.40 cm"}));
    EXPECT_NEAR(a.m_Schicht[CAusgleich::kDeckschicht].m_dAD, 4.4, 1e-12);
}

// 2.5 % of 3.0 cm is 0.075 cm, a half hundredth that binary arithmetic
// holds a hair below: it is paid and shown as the decimal figure, 0.08.
TEST(CAusgleich, APaidExcessOnAHalfHundredthRoundsUp)
{
    CAusgleich a = Make({{CAusgleich::kDeckschicht, 3.0, 3.2}}, 1.025);
    a.Compute(false);
    EXPECT_EQ(a.m_strText,
              QStringList({"Deckschicht: 0.13 cm nicht vergüteter Mehreinbau",
                           "Deckschicht: 2.5 % vergüteter Mehreinbau, entspricht 0.08 cm"}));
}

TEST(CAusgleich, NoPaidExcessCutsSurfaceToSd)
{
    CAusgleich a = Make({{CAusgleich::kDeckschicht, 4.0, 4.6}}, 1.0);
    a.Compute(false);
    EXPECT_EQ(a.m_strText, QStringList({"Deckschicht: 0.60 cm nicht vergüteter Mehreinbau"}));
    EXPECT_DOUBLE_EQ(a.m_Schicht[CAusgleich::kDeckschicht].m_dAD, 4.0);
}

TEST(CAusgleich, BinderExcessUnderASurfaceCourseIsCutToSd)
{
    CAusgleich a = Make({{CAusgleich::kDeckschicht, 4.0, 4.0},
                         {CAusgleich::kBinderschicht, 5.0, 5.5}},
                        1.1);
    a.Compute(false);
    EXPECT_EQ(a.m_strText, QStringList({"Binderschicht: 0.50 cm nicht vergüteter Mehreinbau"}));
    EXPECT_DOUBLE_EQ(a.m_Schicht[CAusgleich::kBinderschicht].m_dAD, 5.0);
}

// Surface excess 1.0 over binder (exact), base course 2 short 0.4, base course 1 short 0.5.
CAusgleich FourLayers()
{
    return Make({{CAusgleich::kDeckschicht, 4.0, 5.0},
                 {CAusgleich::kBinderschicht, 4.0, 4.0},
                 {CAusgleich::kTragschicht2, 8.0, 7.6},
                 {CAusgleich::kTragschicht1, 10.0, 9.5}},
                1.5);
}

TEST(CAusgleich, OverAllLayers)
{
    CAusgleich a = FourLayers();
    a.Compute(false);
    EXPECT_EQ(a.m_strText,
              QStringList({"Ausgleich: 0.40 cm von 'Deckschicht' 5.00 nach 'Tragschicht 2' 7.60",
                           "Ausgleich: 0.50 cm von 'Deckschicht' 4.60 nach 'Tragschicht 1' 9.50",
                           "Deckschicht: 2.5 % vergüteter Mehreinbau, entspricht 0.10 cm"}));
    EXPECT_NEAR(a.m_Schicht[CAusgleich::kTragschicht2].m_dAD, 8.0, 1e-12);
    EXPECT_NEAR(a.m_Schicht[CAusgleich::kTragschicht1].m_dAD, 10.0, 1e-12);
    EXPECT_NEAR(a.m_Schicht[CAusgleich::kDeckschicht].m_dAD, 4.1, 1e-12);
}

TEST(CAusgleich, OnlyOneLayerKeepsTheExcessInTheSurface)
{
    CAusgleich a = FourLayers();
    a.Compute(true);
    EXPECT_EQ(a.m_strText,
              QStringList({"Deckschicht: 25.0 % vergüteter Mehreinbau, entspricht 1.00 cm"}));
    EXPECT_DOUBLE_EQ(a.m_Schicht[CAusgleich::kTragschicht2].m_dAD, 7.6);
    EXPECT_DOUBLE_EQ(a.m_Schicht[CAusgleich::kTragschicht1].m_dAD, 9.5);
}

TEST(CAusgleich, OnlyOneLayerReachesBaseCourse1WithoutLayersBetween)
{
    CAusgleich a = Make({{CAusgleich::kDeckschicht, 4.0, 4.5},
                         {CAusgleich::kTragschicht1, 10.0, 9.8}},
                        1.0);
    a.Compute(true);
    EXPECT_EQ(a.m_strText.value(0),
              "Ausgleich: 0.20 cm von 'Deckschicht' 4.50 nach 'Tragschicht 1' 9.80");
}

TEST(CAusgleich, MeanOfZeroHasNoDeficit)
{
    CAusgleich a = Make({{CAusgleich::kDeckschicht, 4.0, 5.0},
                         {CAusgleich::kBinderschicht, 4.0, 0.0}},
                        1.0);
    EXPECT_EQ(a.m_Schicht[CAusgleich::kBinderschicht].m_dMinder, 0.0);
    a.Compute(false);
    EXPECT_EQ(a.m_Schicht[CAusgleich::kBinderschicht].m_dAD, 0.0);
    EXPECT_EQ(a.m_strText, QStringList({"Deckschicht: 1.00 cm nicht vergüteter Mehreinbau"}));
}

TEST(CAusgleich, TargetOfZeroGivesNoPercentage)
{
    CAusgleich a = Make({{CAusgleich::kDeckschicht, 0.0, 4.0}}, 1.1);
    a.Compute(false);
    EXPECT_EQ(a.m_strText, QStringList({"Deckschicht: 4.00 cm nicht vergüteter Mehreinbau"}));
    for (const QString& t : a.m_strText)
        EXPECT_FALSE(t.contains("inf") || t.contains("nan")) << t.toStdString();
}

TEST(CAusgleich, KeepsTwelveTexts)
{
    CAusgleich a;
    for (int i = 0; i < 13; ++i)
        a.AddText(QString::number(i));
    EXPECT_EQ(a.m_strText.size(), 12);
    EXPECT_EQ(a.m_strText.last(), "11");
}

TEST(CAusgleich, ResetRestoresTheFactor)
{
    CAusgleich a = FourLayers();
    a.m_strOrt = "Kiel";
    a.Reset();
    EXPECT_EQ(a.m_dFaktor, 1.0);
    EXPECT_TRUE(a.m_strOrt.isEmpty());
    EXPECT_EQ(a.m_Schicht[0].m_dSD, 0.0);
}

struct ZusatzFall
{
    double soll;
    double ist;
    double mehr;
    double minder;
};

TEST(CAusgleich, AFurtherLayerHasExcessOrDeficitNeverBoth)
{
    const ZusatzFall faelle[] = {{4.0, 5.0, 1.0, 0.0}, {4.0, 3.0, 0.0, 1.0}, {4.0, 4.0, 0.0, 0.0},
                                 {0.0, 3.0, 0.0, 0.0}, {4.0, 0.0, 0.0, 0.0}};
    for (const ZusatzFall& f : faelle) {
        // Left over from an earlier target and actual.
        AusgleichZusatz z{f.soll, f.ist, 7.0, 7.0, 0.0};
        z.ComputeDifferences();
        EXPECT_NEAR(z.m_dMehr, f.mehr, 1e-12) << f.soll << " / " << f.ist;
        EXPECT_NEAR(z.m_dMinder, f.minder, 1e-12) << f.soll << " / " << f.ist;
    }
}

struct MindestFall
{
    int16_t deckschicht;
    int16_t binderschicht;
    int16_t tragschicht2;
    int16_t tragschicht1;
    std::array<double, 4> ad; // surface, binder, base course 2, base course 1
    QStringList texte;
};

TEST(CAusgleich, MinimumThicknessLines)
{
    const MindestFall faelle[] = {
        // "SMA 11 S" needs 11 / 10 x 2.5 = 2.75 cm; two blanks after "Deckschicht".
        {10, 0, 0, 0, {2.70, 0, 0, 0},
         {"Die Mindestdicke der Deckschicht  \"SMA 11 S\" (2.75 cm) ist unterschritten"}},
        {10, 0, 0, 0, {2.75, 0, 0, 0}, {}},
        // "AC 16 B S" needs 4.00 cm; "AC 22 T S" (2) and "AC 32 T S" (1) 8 cm.
        {0, 4, 4, 3, {0, 3.9, 7.9, 7.5},
         {"Die Mindestdicke der Binderschicht \"AC 16 B S\" (4.00 cm) ist unterschritten",
          "Die Mindestdicke der Tragschicht 2 \"AC 22 T S\" (8 cm) ist unterschritten",
          "Die Mindestdicke der Tragschicht 1 \"AC 32 T S\" (8 cm) ist unterschritten"}},
        // No grain ("1-lagig") and no flag ("ATS"): nothing to test against.
        {0, 1, 1, 1, {0, 1.0, 1.0, 1.0}, {}},
    };
    for (const MindestFall& f : faelle) {
        CBauleistung b;
        b.Deckschicht_ID = f.deckschicht;
        b.Binderschicht_ID = f.binderschicht;
        b.Tragschicht2_ID = f.tragschicht2;
        b.Tragschicht_ID = f.tragschicht1;
        EXPECT_EQ(MindestdickenTexte(b, f.ad[0], f.ad[1], f.ad[2], f.ad[3]), f.texte)
            << f.deckschicht << " " << f.binderschicht;
    }
}

} // namespace
