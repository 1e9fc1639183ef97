/*
 * Tests the layer compensation. Each case fills the layer slots with a target (SD), a measured
 * mean and a present flag, together with the paid-excess factor. ComputeDifferences then derives
 * each slot's excess or deficit, and Compute runs. The checks read the report lines in m_strText
 * and the billing thickness m_AD per slot. Compute(false) moves surface excess down into the short
 * layers, while Compute(true) moves it only into the next present layer below. Surface excess that
 * stays is paid up to SD times the factor, and the rest is reported as unpaid. Further cases cover
 * the text cap, Reset, a further layer's differences and the minimum-thickness lines.
 */
#include "core/evaluation/CAusgleich.h"

#include "core/model/CBauleistung.h"
#include "support/DezimalLiteral.h"

#include <array>

#include <gtest/gtest.h>

namespace {

// A compensation with the given layers present: {slot, SD, mean}.
struct Layer
{
    // Index into m_Schicht, given as one of the CAusgleich slot constants.
    int slot;
    Dezimal sd;
    Dezimal mean;
};

// Layers that are not listed keep their default state and stay absent; ComputeDifferences runs
// here, so each test only has to call Compute.
CAusgleich Make(std::initializer_list<Layer> layers, const Dezimal& factor)
{
    CAusgleich a;
    for (const Layer& l : layers) {
        a.m_Schicht[l.slot].m_SD = l.sd;
        a.m_Schicht[l.slot].m_Ist = l.mean;
        // Marks the slot as present so that Compute takes it into account.
        a.m_Schicht[l.slot].m_bVorhanden = 1;
    }
    a.m_Faktor = factor;
    // Derives each slot's excess and deficit from SD and mean; MeanOfZeroHasNoDeficit shows
    // m_Minder is already set here, before Compute.
    a.ComputeDifferences();
    return a;
}

TEST(CAusgleich, SurfaceExcessFillsBinderDeficit)
{
    // Surface 4.6 over SD 4.0 is 0.6 excess, and the binder at 3.7 is 0.3 short. The 0.3 moves
    // down, leaving the surface at 4.3, under the cap 4.0 x 1.1 = 4.4, so the 0.3 left is all
    // paid: 7.5 % of 4.0.
    CAusgleich a = Make({{CAusgleich::kDeckschicht, 4.0_dz, 4.6_dz},
                         {CAusgleich::kBinderschicht, 4.0_dz, 3.7_dz}},
                        1.1_dz);
    a.Compute(false);
    EXPECT_EQ(a.m_strText,
              QStringList({"Ausgleich: 0.30 cm von 'Deckschicht' 4.60 nach 'Binderschicht' 3.70",
                           "Deckschicht: 7.5 % vergüteter Mehreinbau, entspricht 0.30 cm"}));
    EXPECT_EQ(a.m_Schicht[CAusgleich::kBinderschicht].m_AD, 4.0_dz);
    EXPECT_EQ(a.m_Schicht[CAusgleich::kDeckschicht].m_AD, 4.3_dz);
    // The binder is flagged as filled; the surface, which gives the excess, is not.
    EXPECT_TRUE(a.m_Schicht[CAusgleich::kBinderschicht].m_bAusgeglichen);
    EXPECT_FALSE(a.m_Schicht[CAusgleich::kDeckschicht].m_bAusgeglichen);
}

TEST(CAusgleich, SurfaceExcessAboveThePaidShareIsCut)
{
    // Alone, the surface keeps its 0.6. The cap 4.4 pays 0.4 (10 % of 4.0), and the 0.2 above it
    // is reported unpaid and cut from the billing thickness.
    CAusgleich a = Make({{CAusgleich::kDeckschicht, 4.0_dz, 4.6_dz}}, 1.1_dz);
    a.Compute(false);
    EXPECT_EQ(a.m_strText,
              QStringList({"Deckschicht: 0.20 cm nicht vergüteter Mehreinbau",
                           "Deckschicht: 10.0 % vergüteter Mehreinbau, entspricht 0.40 cm"}));
    EXPECT_EQ(a.m_Schicht[CAusgleich::kDeckschicht].m_AD, 4.4_dz);
}

// 2.5 % of 3.0 cm is 0.075 cm, a half hundredth that binary arithmetic
// holds a hair below: it is paid and shown as the decimal figure, 0.08.
TEST(CAusgleich, APaidExcessOnAHalfHundredthRoundsUp)
{
    // The unpaid part is 3.2 - 3.075 = 0.125, shown as 0.13.
    CAusgleich a = Make({{CAusgleich::kDeckschicht, 3.0_dz, 3.2_dz}}, 1.025_dz);
    a.Compute(false);
    EXPECT_EQ(a.m_strText,
              QStringList({"Deckschicht: 0.13 cm nicht vergüteter Mehreinbau",
                           "Deckschicht: 2.5 % vergüteter Mehreinbau, entspricht 0.08 cm"}));
}

// 4.5 x 1.05 = 4.725: the capped billing thickness stays exact and prints
// rounded half up; the paid excess is exactly 5 %.
TEST(CAusgleich, ACapOnAHalfHundredthIsKeptExactAndPrintedRoundedUp)
{
    // Mean 4.9 over the cap 4.725 leaves 0.175 unpaid (0.18) and 0.225 paid (0.23).
    CAusgleich a = Make({{CAusgleich::kDeckschicht, 4.5_dz, 4.9_dz}}, 1.05_dz);
    a.Compute(false);
    EXPECT_EQ(a.m_Schicht[CAusgleich::kDeckschicht].m_AD, 4.725_dz);
    EXPECT_EQ(a.m_Schicht[CAusgleich::kDeckschicht].m_AD.Text(2), "4.73");
    EXPECT_EQ(a.m_strText,
              QStringList({"Deckschicht: 0.18 cm nicht vergüteter Mehreinbau",
                           "Deckschicht: 5.0 % vergüteter Mehreinbau, entspricht 0.23 cm"}));
}

TEST(CAusgleich, NoPaidExcessCutsSurfaceToSd)
{
    // Factor 1.0 puts the cap at SD itself, so the whole 0.6 is unpaid and no paid line appears.
    CAusgleich a = Make({{CAusgleich::kDeckschicht, 4.0_dz, 4.6_dz}}, 1.0_dz);
    a.Compute(false);
    EXPECT_EQ(a.m_strText, QStringList({"Deckschicht: 0.60 cm nicht vergüteter Mehreinbau"}));
    EXPECT_EQ(a.m_Schicht[CAusgleich::kDeckschicht].m_AD, 4.0_dz);
}

TEST(CAusgleich, BinderExcessUnderASurfaceCourseIsCutToSd)
{
    // A binder 0.5 over its SD passes nothing down and is cut back to 5.0 as unpaid; the surface
    // at exactly SD adds no line.
    CAusgleich a = Make({{CAusgleich::kDeckschicht, 4.0_dz, 4.0_dz},
                         {CAusgleich::kBinderschicht, 5.0_dz, 5.5_dz}},
                        1.1_dz);
    a.Compute(false);
    EXPECT_EQ(a.m_strText, QStringList({"Binderschicht: 0.50 cm nicht vergüteter Mehreinbau"}));
    EXPECT_EQ(a.m_Schicht[CAusgleich::kBinderschicht].m_AD, 5.0_dz);
}

// Surface excess 1.0 over binder (exact), base course 2 short 0.4, base course 1 short 0.5.
CAusgleich FourLayers()
{
    return Make({{CAusgleich::kDeckschicht, 4.0_dz, 5.0_dz},
                 {CAusgleich::kBinderschicht, 4.0_dz, 4.0_dz},
                 {CAusgleich::kTragschicht2, 8.0_dz, 7.6_dz},
                 {CAusgleich::kTragschicht1, 10.0_dz, 9.5_dz}},
                1.5_dz);
}

TEST(CAusgleich, OverAllLayers)
{
    CAusgleich a = FourLayers();
    // The 0.4 goes to base course 2 (surface 5.0 to 4.6) and the 0.5 to base course 1 (4.6 to
    // 4.1). The 0.1 left is 2.5 % of 4.0, well under the cap 6.0.
    a.Compute(false);
    EXPECT_EQ(a.m_strText,
              QStringList({"Ausgleich: 0.40 cm von 'Deckschicht' 5.00 nach 'Tragschicht 2' 7.60",
                           "Ausgleich: 0.50 cm von 'Deckschicht' 4.60 nach 'Tragschicht 1' 9.50",
                           "Deckschicht: 2.5 % vergüteter Mehreinbau, entspricht 0.10 cm"}));
    EXPECT_EQ(a.m_Schicht[CAusgleich::kTragschicht2].m_AD, 8.0_dz);
    EXPECT_EQ(a.m_Schicht[CAusgleich::kTragschicht1].m_AD, 10.0_dz);
    EXPECT_EQ(a.m_Schicht[CAusgleich::kDeckschicht].m_AD, 4.1_dz);
}

TEST(CAusgleich, OnlyOneLayerKeepsTheExcessInTheSurface)
{
    CAusgleich a = FourLayers();
    // The next layer below is the binder, which is exact, so nothing moves. The full 1.0 stays in
    // the surface as 25 % within the cap 6.0, and the base courses bill their means.
    a.Compute(true);
    EXPECT_EQ(a.m_strText,
              QStringList({"Deckschicht: 25.0 % vergüteter Mehreinbau, entspricht 1.00 cm"}));
    EXPECT_EQ(a.m_Schicht[CAusgleich::kTragschicht2].m_AD, 7.6_dz);
    EXPECT_EQ(a.m_Schicht[CAusgleich::kTragschicht1].m_AD, 9.5_dz);
}

TEST(CAusgleich, OnlyOneLayerReachesBaseCourse1WithoutLayersBetween)
{
    // With no binder or base course 2 present, the one layer filled is base course 1, which takes
    // its 0.2 deficit.
    CAusgleich a = Make({{CAusgleich::kDeckschicht, 4.0_dz, 4.5_dz},
                         {CAusgleich::kTragschicht1, 10.0_dz, 9.8_dz}},
                        1.0_dz);
    a.Compute(true);
    EXPECT_EQ(a.m_strText.value(0),
              "Ausgleich: 0.20 cm von 'Deckschicht' 4.50 nach 'Tragschicht 1' 9.80");
}

TEST(CAusgleich, MeanOfZeroHasNoDeficit)
{
    // A binder mean of 0 yields no deficit and a zero billing thickness, and the surface's 1.0 is
    // unpaid under factor 1.0.
    CAusgleich a = Make({{CAusgleich::kDeckschicht, 4.0_dz, 5.0_dz},
                         {CAusgleich::kBinderschicht, 4.0_dz, 0.0_dz}},
                        1.0_dz);
    EXPECT_EQ(a.m_Schicht[CAusgleich::kBinderschicht].m_Minder, Dezimal());
    a.Compute(false);
    EXPECT_EQ(a.m_Schicht[CAusgleich::kBinderschicht].m_AD, Dezimal());
    EXPECT_EQ(a.m_strText, QStringList({"Deckschicht: 1.00 cm nicht vergüteter Mehreinbau"}));
}

TEST(CAusgleich, TargetOfZeroGivesNoPercentage)
{
    // SD 0 gives a cap of 0, so all 4.0 is unpaid, and the percentage line, which would divide by
    // the SD, is left out.
    CAusgleich a = Make({{CAusgleich::kDeckschicht, 0.0_dz, 4.0_dz}}, 1.1_dz);
    a.Compute(false);
    EXPECT_EQ(a.m_strText, QStringList({"Deckschicht: 4.00 cm nicht vergüteter Mehreinbau"}));
    for (const QString& t : a.m_strText)
        EXPECT_FALSE(t.contains("inf") || t.contains("nan")) << t.toStdString();
}

TEST(CAusgleich, KeepsTwelveTexts)
{
    CAusgleich a;
    // Of 13 texts the thirteenth is dropped, not the first.
    for (int i = 0; i < 13; ++i)
        a.AddText(QString::number(i));
    EXPECT_EQ(a.m_strText.size(), 12);
    EXPECT_EQ(a.m_strText.last(), "11");
}

TEST(CAusgleich, ResetRestoresTheFactor)
{
    CAusgleich a = FourLayers();
    // Reset must clear the place as well as the layers, and it puts the factor back to 1, not to
    // zero.
    a.m_strOrt = "Kiel";
    a.Reset();
    EXPECT_EQ(a.m_Faktor, 1_dz);
    EXPECT_TRUE(a.m_strOrt.isEmpty());
    EXPECT_EQ(a.m_Schicht[0].m_SD, Dezimal());
}

struct ZusatzFall
{
    Dezimal soll;
    Dezimal ist;
    Dezimal mehr;
    Dezimal minder;
};

TEST(CAusgleich, AFurtherLayerHasExcessOrDeficitNeverBoth)
{
    // Each case is target, actual, expected excess, expected deficit; a zero target or a zero
    // actual gives neither.
    const ZusatzFall faelle[] = {{4.0_dz, 5.0_dz, 1.0_dz, 0_dz}, {4.0_dz, 3.0_dz, 0_dz, 1.0_dz},
                                 {4.0_dz, 4.0_dz, 0_dz, 0_dz},   {0_dz, 3.0_dz, 0_dz, 0_dz},
                                 {4.0_dz, 0_dz, 0_dz, 0_dz}};
    for (const ZusatzFall& f : faelle) {
        // Left over from an earlier target and actual.
        AusgleichZusatz z{f.soll, f.ist, 7_dz, 7_dz, Dezimal()};
        z.ComputeDifferences();
        EXPECT_EQ(z.m_Mehr, f.mehr) << f.soll.Text().toStdString() << " / " << f.ist.Text().toStdString();
        EXPECT_EQ(z.m_Minder, f.minder) << f.soll.Text().toStdString() << " / " << f.ist.Text().toStdString();
    }
}

struct MindestFall
{
    int16_t deckschicht;
    int16_t binderschicht;
    int16_t tragschicht2;
    int16_t tragschicht1;
    std::array<Dezimal, 4> ad; // surface, binder, base course 2, base course 1
    QStringList texte;
};

TEST(CAusgleich, MinimumThicknessLines)
{
    const MindestFall faelle[] = {
        // "SMA 11 S" needs 11 / 10 x 2.5 = 2.75 cm; two blanks after "Deckschicht".
        {10, 0, 0, 0, {2.70_dz, 0_dz, 0_dz, 0_dz},
         {"Die Mindestdicke der Deckschicht  \"SMA 11 S\" (2.75 cm) ist unterschritten"}},
        {10, 0, 0, 0, {2.75_dz, 0_dz, 0_dz, 0_dz}, {}},
        // "AC 16 B S" needs 4.00 cm; "AC 22 T S" (2) and "AC 32 T S" (1) 8 cm.
        {0, 4, 4, 3, {0_dz, 3.9_dz, 7.9_dz, 7.5_dz},
         {"Die Mindestdicke der Binderschicht \"AC 16 B S\" (4.00 cm) ist unterschritten",
          "Die Mindestdicke der Tragschicht 2 \"AC 22 T S\" (8 cm) ist unterschritten",
          "Die Mindestdicke der Tragschicht 1 \"AC 32 T S\" (8 cm) ist unterschritten"}},
        // No grain ("1-lagig") and no flag ("ATS"): nothing to test against.
        {0, 1, 1, 1, {0_dz, 1.0_dz, 1.0_dz, 1.0_dz}, {}},
    };
    for (const MindestFall& f : faelle) {
        CBauleistung b;
        b.Deckschicht_ID = f.deckschicht;
        b.Binderschicht_ID = f.binderschicht;
        b.Tragschicht2_ID = f.tragschicht2;
        b.Tragschicht_ID = f.tragschicht1;
        // Each given billing thickness is held against the minimum of the mix chosen by ID, and a
        // line comes back for each one below it; a thickness equal to the minimum gives none.
        EXPECT_EQ(MindestdickenTexte(b, f.ad[0], f.ad[1], f.ad[2], f.ad[3]), f.texte)
            << f.deckschicht << " " << f.binderschicht;
    }
}

} // namespace
