/*
 * Tests the deduction row builder in isolation. It is fed measuring points with per-slot values,
 * layer flags, per-column target thicknesses and limits, and a lookup for partial areas. Build
 * works out which slots are in use, lets the excess of some layers make up a short layer, and
 * lists the points still below a limit as deduction rows. It also keeps compensation rows that can
 * be formatted as text. The tests query counts, rows and texts afterwards. Values pass through
 * Dezimal, so expected figures are exact decimals and are not compared as floats.
 */
#include "core/evaluation/AbzugZeilen.h"

#include "support/DezimalLiteral.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Columns: 0 base course 1, 1 binder, 2 second binder layer, 3 surface,
// 4 binder + surface, 5 total, 6 base course 2, 7 foundation.
AbzugSpalten Spalten()
{
    // Target thicknesses and single-value limits per column, as strings; columns 2 and 7 have
    // neither. For example, the surface (column 3) has target 4.0 and limit 3.60.
    AbzugSpalten s;
    s.m_strSD = {"10.0", "4.0", "", "4.0", "8.0", "26.0", "8.0", ""};
    s.m_strGrenzEinzel = {"8.50", "4.00", "", "3.60", "7.20", "23.40", "6.50", ""};
    return s;
}

AbzugSchichten AlleSchichten(bool nurEine = false)
{
    // The last flag is the one-layer rule (m_bNurEineSchicht); the first four switch layers on.
    return {true, true, true, true, nurEine};
}

Dezimal Dz(float wert)
{
    // Expected values take the same float-to-Dezimal path as the inputs, so a comparison never
    // fails on float noise.
    return Dezimal::AusWert(wert);
}

// Values in slot order as exact decimals.
std::array<Dezimal, kAbzugSlots> Exakt(const std::array<float, kAbzugSlots>& werte)
{
    std::array<Dezimal, kAbzugSlots> exakt;
    for (int slot = 0; slot < kAbzugSlots; ++slot)
        exakt[slot] = Dz(werte[slot]);
    return exakt;
}

// Values in slot order: base course 1, binder, surface, "Decke", total, base course 2.
AbzugPunkt Punkt(int lfdNr, const char* station, std::array<float, kAbzugSlots> werte)
{
    return {QString::number(lfdNr), QString::fromLatin1(station), Exakt(werte)};
}

// Values well above every limit.
constexpr std::array<float, kAbzugSlots> kGut = {10.0f, 4.0f, 4.0f, 8.0f, 30.0f, 8.0f};

// kGut with one slot replaced, so only that slot can fall short.
std::array<float, kAbzugSlots> Mit(int slot, float wert)
{
    std::array<float, kAbzugSlots> werte = kGut;
    werte[slot] = wert;
    return werte;
}

AbzugZeilen::TeilflaechenQuelle Flaechen(std::map<float, std::array<double, kAbzugSlots>> punkte)
{
    // The map is captured by value so the lookup outlives the argument. The key is matched exactly
    // against LfdNr, and an unknown point gets all areas 0.
    return [punkte](float lfdNr) {
        const auto it = punkte.find(lfdNr);
        return it == punkte.end() ? std::array<double, kAbzugSlots>{} : it->second;
    };
}

AbzugZeilen Gebaut(const std::vector<AbzugPunkt>& punkte, AbzugSchichten schichten = AlleSchichten())
{
    AbzugZeilen zeilen;
    zeilen.Build(punkte, schichten, Spalten(), Flaechen({}));
    return zeilen;
}

TEST(AbzugZeilen, SlotsInUseFollowTheLayersOfTheWorkItem)
{
    struct Fall
    {
        AbzugSchichten schichten;
        std::array<bool, kAbzugSlots> aktiv;
    };
    // The active arrays are in slot order. The second case, base course 1 and surface only, uses
    // base course 1, surface and total.
    const Fall faelle[] = {
        {{true, true, true, true, false}, {true, true, true, true, true, true}},
        {{true, false, false, true, false}, {true, false, true, false, true, false}},
        {{false, true, true, false, false}, {false, true, false, true, true, true}},
        {{false, false, true, true, false}, {false, true, true, true, false, false}},
        {{true, true, false, false, false}, {true, false, false, false, false, true}},
    };
    for (const Fall& f : faelle) {
        AbzugZeilen zeilen;
        zeilen.Build({}, f.schichten, Spalten(), Flaechen({}));
        EXPECT_EQ(zeilen.GetSlotAktiv(), f.aktiv);
    }
}

TEST(AbzugZeilen, ValueEqualToItsLimitIsNotBelow)
{
    const AbzugZeilen zeilen = Gebaut({}, AlleSchichten());
    struct Fall
    {
        int slot;
        float wert;
        bool unter;
    };
    const Fall faelle[] = {
        {kSlotDS, 3.6f, false},   {kSlotDS, 3.59f, true},   {kSlotTS, 8.5f, false},
        {kSlotTS, 8.4f, true},    {kSlotTS2, 6.5f, false},  {kSlotDecke, 7.2f, false},
        {kSlotGesamt, 23.4f, false}, {kSlotGesamt, 23.3f, true},
        // At or below 0 a value is missing or absent, never short.
        {kSlotDS, 0.0f, false},   {kSlotDS, -1.0f, false},  {kSlotBS, -1.0f, false},
    };
    for (const Fall& f : faelle) {
        CAbrechnungszeile zeile;
        zeile.m_Wert = Exakt(Mit(f.slot, f.wert));
        // Preset to -2 so the test sees it set to the first short slot, or to -1 when no slot is
        // short.
        int erster = -2;
        EXPECT_EQ(zeilen.CheckBelowLimit(zeile, Spalten(), erster), f.unter) << f.slot << " " << f.wert;
        EXPECT_EQ(zeile.m_bUnterschritten[f.slot], f.unter);
        EXPECT_EQ(erster, f.unter ? f.slot : -1);
    }
}

TEST(AbzugZeilen, BinderLimitIncludesTheSecondBinderLayer)
{
    AbzugSpalten spalten = Spalten();
    // Once the second binder layer's 2.00 is added, the binder limit becomes 6.00, so 5.9 is below
    // it; against 4.00 alone it would not be.
    spalten.m_strSD[2] = "2.0";
    spalten.m_strGrenzEinzel[2] = "2.00";
    AbzugZeilen zeilen;
    zeilen.Build({}, AlleSchichten(), spalten, Flaechen({}));
    CAbrechnungszeile zeile;
    zeile.m_Wert = Exakt(Mit(kSlotBS, 5.9f));
    int erster = -1;
    EXPECT_TRUE(zeilen.CheckBelowLimit(zeile, spalten, erster));
    EXPECT_EQ(erster, kSlotBS);
}

TEST(AbzugZeilen, InactiveSlotKeepsItsMark)
{
    // Only base course 1 is in use. Surface 1.0 lies far below 3.60 but is not marked, and the
    // binder's preset mark is not cleared.
    AbzugZeilen zeilen = Gebaut({}, {true, false, false, false, false});
    CAbrechnungszeile zeile;
    zeile.m_Wert = Exakt(Mit(kSlotDS, 1.0f));
    zeile.m_bUnterschritten[kSlotBS] = true;
    int erster = -1;
    EXPECT_FALSE(zeilen.CheckBelowLimit(zeile, Spalten(), erster));
    EXPECT_TRUE(zeile.m_bUnterschritten[kSlotBS]);
    EXPECT_FALSE(zeile.m_bUnterschritten[kSlotDS]);
}

TEST(AbzugZeilen, SurfaceExcessMakesGoodTheBinderShortfall)
{
    struct Fall
    {
        float binder;
        float deckschicht;
        float binderNachher;
        float deckschichtNachher;
        int abzugszeilen;
        std::array<QString, 7> ausgleich;
    };
    const Fall faelle[] = {
        // 0.3 short, 0.6 above SD: all of the shortfall moves.
        {3.7f, 4.6f, 4.0f, 4.3f, 0, {"1", "3.7", "", "", "0.3", "4.0", ""}},
        // 0.5 short, 0.2 above SD: the point stays short by 0.30.
        {3.5f, 4.2f, 3.7f, 4.0f, 1, {"1", "3.5", "", "", "0.2", "3.7", "0.30"}},
    };
    for (const Fall& f : faelle) {
        // Only binder and surface lie near their targets; every other value is well clear.
        const AbzugZeilen zeilen = Gebaut(
            {Punkt(1, "0,100", {10.0f, f.binder, f.deckschicht, 8.3f, 30.0f, 8.0f})});
        ASSERT_EQ(zeilen.GetAusgleichCount(), 1);
        const CAbrechnungszeile& zeile = zeilen.GetAusgleichZeile(0);
        EXPECT_EQ(zeile.m_Wert[kSlotBS], Dz(f.binderNachher));
        EXPECT_EQ(zeile.m_Wert[kSlotDS], Dz(f.deckschichtNachher));
        EXPECT_EQ(zeile.m_WertVorAusgleich[kSlotBS], Dz(f.binder));
        EXPECT_TRUE(zeile.m_bAusgeglichen[kSlotBS]);
        EXPECT_EQ(zeile.m_bUnterschritten[kSlotBS], f.abzugszeilen > 0);
        EXPECT_EQ(zeilen.GetDeductionCount(), f.abzugszeilen);
        EXPECT_EQ(zeilen.CountAusgleich(kSlotBS), 1);
        EXPECT_EQ(zeilen.CountAusgleich(kSlotTS), 0);
        // The formatted row holds the point number, the value before, the amounts moved in (the
        // surface's in column 4), the value after and the remaining shortfall.
        EXPECT_EQ(zeilen.FormatAusgleichRow(kSlotBS, 1, Spalten()), f.ausgleich);
        // Asking for a second row when only one compensation row exists gives empty texts.
        EXPECT_EQ(zeilen.FormatAusgleichRow(kSlotBS, 2, Spalten()), (std::array<QString, 7>{}));
    }
}

TEST(AbzugZeilen, OneLayerRuleTriesOnlyTheFirstThreePairs)
{
    // Base course 1 and surface course only: the surface can reach base course 1
    // only through pair 4, which the one-layer rule leaves out.
    const AbzugSchichten ohneZwischen = {true, false, false, true, false};
    const std::vector<AbzugPunkt> punkte = {Punkt(1, "0,100", {8.0f, 0.0f, 5.0f, 0.0f, 0.0f, 0.0f})};

    // Without the rule, the surface's 1.0 above its target lifts base course 1 from 8.0 to its
    // limit of 8.5, moving 0.5 through pair 4.
    const AbzugZeilen alle = Gebaut(punkte, ohneZwischen);
    ASSERT_EQ(alle.GetAusgleichCount(), 1);
    EXPECT_EQ(alle.GetDeductionCount(), 0);
    EXPECT_EQ(alle.GetAusgleichZeile(0).m_Wert[kSlotTS], Dz(8.5f));
    EXPECT_EQ(alle.GetAusgleichZeile(0).m_Ausgleich[4], Dz(0.5f));
    const std::array<QString, 7> erwartet = {"1", "8.0", "", "", "0.5", "8.5", ""};
    EXPECT_EQ(alle.FormatAusgleichRow(kSlotTS, 1, Spalten()), erwartet);

    AbzugSchichten nurEine = ohneZwischen;
    nurEine.m_bNurEineSchicht = true;
    // With the rule, the point is left short and listed as a deduction row at 8.0.
    const AbzugZeilen eine = Gebaut(punkte, nurEine);
    ASSERT_EQ(eine.GetAusgleichCount(), 1);
    EXPECT_EQ(eine.CountAusgleich(kSlotTS), 0);
    ASSERT_EQ(eine.GetDeductionCount(), 1);
    EXPECT_EQ(eine.GetDeductionZeile(0).m_Wert[kSlotTS], Dz(8.0f));
}

TEST(AbzugZeilen, CompensationChainsDownToBaseCourse1)
{
    // Base course 1 short by 1.0: base course 2 gives 0.3, binder 0.2, surface 0.5.
    const std::vector<AbzugPunkt> punkte = {
        Punkt(3, "0,300", {7.5f, 4.2f, 4.5f, 8.7f, 30.0f, 8.3f})};
    // Base course 1 is raised to its limit of 8.50, not to its target of 10.0. It gets 0.3 from
    // base course 2 (8.3 over 8.0), 0.2 from the binder (4.2 over 4.0) and 0.5 from the surface
    // (4.5 over 4.0).
    const AbzugZeilen zeilen = Gebaut(punkte);
    ASSERT_EQ(zeilen.CountAusgleich(kSlotTS), 1);
    const std::array<QString, 7> erwartet = {"3", "7.5", "0.3", "0.2", "0.5", "8.5", ""};
    EXPECT_EQ(zeilen.FormatAusgleichRow(kSlotTS, 1, Spalten()), erwartet);
    EXPECT_EQ(zeilen.GetDeductionCount(), 0);
}

TEST(AbzugZeilen, NonPositiveValuesNeitherGiveNorReceive)
{
    // Binder missing (-1) and base course 2 absent (0): nothing moves through them.
    const AbzugSchichten schichten = {true, true, true, true, true};
    const AbzugZeilen zeilen =
        Gebaut({Punkt(1, "0,100", {8.0f, -1.0f, 5.0f, 0.0f, 0.0f, 0.0f})}, schichten);
    ASSERT_EQ(zeilen.GetAusgleichCount(), 1);
    const CAbrechnungszeile& zeile = zeilen.GetAusgleichZeile(0);
    // No slot is marked compensated and the -1 stays, yet the point still has a compensation row
    // and a deduction row.
    EXPECT_EQ(zeile.m_bAusgeglichen, (std::array<bool, kAbzugSlots>{}));
    EXPECT_EQ(zeile.m_Wert[kSlotBS], Dz(-1.0f));
    EXPECT_EQ(zeile.m_Wert[kSlotDS], Dz(5.0f));
    ASSERT_EQ(zeilen.GetDeductionCount(), 1);
    // A missing binder is not marked short.
    EXPECT_FALSE(zeilen.GetDeductionZeile(0).m_bUnterschritten[kSlotBS]);
}

TEST(AbzugZeilen, GiverWithoutTargetThicknessGivesNothing)
{
    AbzugSpalten spalten = Spalten();
    // With the surface's target cleared, its 4.6 gives nothing, so binder 3.7 stays short.
    spalten.m_strSD[3].clear();
    AbzugZeilen zeilen;
    zeilen.Build({Punkt(1, "0,100", {10.0f, 3.7f, 4.6f, 8.3f, 30.0f, 8.0f})}, AlleSchichten(),
                 spalten, Flaechen({}));
    ASSERT_EQ(zeilen.GetDeductionCount(), 1);
    EXPECT_EQ(zeilen.GetDeductionZeile(0).m_Wert[kSlotBS], Dz(3.7f));
    EXPECT_EQ(zeilen.GetDeductionZeile(0).m_Wert[kSlotDS], Dz(4.6f));
}

TEST(AbzugZeilen, DittoStationStaysOnlyUnderThePreviousPoint)
{
    // Only short points become rows, so point 3, at kGut, is left out; the ditto mark is resolved
    // against the rows listed.
    const std::vector<AbzugPunkt> punkte = {
        Punkt(1, "0,100", Mit(kSlotDS, 3.0f)),
        Punkt(2, "\"", Mit(kSlotDS, 3.0f)),   // follows row 1: keeps the mark
        Punkt(3, "0,120", kGut),               // no row
        Punkt(4, "\"", Mit(kSlotDS, 3.0f)),   // after a gap: the station of row 3
        Punkt(5, "\"", Mit(kSlotDS, 3.0f)),   // follows row 4: keeps the mark
    };
    const AbzugZeilen zeilen = Gebaut(punkte);
    ASSERT_EQ(zeilen.GetDeductionCount(), 4);
    const char* erwartet[] = {"0,100", "\"", "0,120", "\""};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(zeilen.GetDeductionZeile(i).m_strStation, QString::fromLatin1(erwartet[i])) << i;
}

TEST(AbzugZeilen, DittoWithoutEarlierStationKeepsTheMark)
{
    const AbzugZeilen zeilen = Gebaut({Punkt(4, "\"", Mit(kSlotDS, 3.0f))});
    ASSERT_EQ(zeilen.GetDeductionCount(), 1);
    EXPECT_EQ(zeilen.GetDeductionZeile(0).m_strStation, QStringLiteral("\""));
}

TEST(AbzugZeilen, PartialAreasComeFromTheMeasuringPoint)
{
    AbzugZeilen zeilen;
    zeilen.Build({Punkt(1, "0,100", Mit(kSlotDS, 3.0f)), Punkt(2, "0,110", Mit(kSlotDS, 3.0f))},
                 AlleSchichten(), Spalten(),
                 Flaechen({{1.0f, {1.0f, 2.5f, 12.345f, 4.0f, 5.0f, 6.0f}}}));
    ASSERT_EQ(zeilen.GetDeductionCount(), 2);
    const std::array<QString, kAbzugSlots> erwartet = {"1.00", "2.50", "12.35", "4.00", "5.00", "6.00"};
    EXPECT_EQ(zeilen.GetDeductionZeile(0).m_strTeilflaeche, erwartet);
    // An unknown point gets areas of 0.
    EXPECT_EQ(zeilen.GetDeductionZeile(1).m_strTeilflaeche[kSlotDS], QStringLiteral("0.00"));
}

TEST(AbzugZeilen, SlotsNotInUseTakeNoPartialArea)
{
    AbzugZeilen zeilen;
    // No base courses: neither they nor "Decke + TS" are in use.
    zeilen.Build({Punkt(1, "0,100", Mit(kSlotDS, 3.0f))}, {false, false, true, true, false}, Spalten(),
                 Flaechen({{1.0f, {1.0f, 2.5f, 12.345f, 4.0f, 5.0f, 6.0f}}}));
    ASSERT_EQ(zeilen.GetDeductionCount(), 1);
    // Slots not in use show empty text, even though the lookup supplies figures for them.
    const std::array<QString, kAbzugSlots> erwartet = {"", "2.50", "12.35", "4.00", "", ""};
    EXPECT_EQ(zeilen.GetDeductionZeile(0).m_strTeilflaeche, erwartet);
}

TEST(AbzugZeilen, NthRowOfASlotFollowsListOrder)
{
    const std::vector<AbzugPunkt> punkte = {
        Punkt(1, "0,100", Mit(kSlotDS, 3.0f)),
        Punkt(2, "0,110", Mit(kSlotTS2, 6.0f)),
        Punkt(3, "0,120", Mit(kSlotDS, 3.456f)),
    };
    AbzugZeilen zeilen;
    zeilen.Build(punkte, AlleSchichten(), Spalten(),
                 Flaechen({{3.0f, {0, 0, 7.5f, 0, 0, 0}}}));
    // Slot 7 lies past the six slots and counts nothing.
    EXPECT_EQ(zeilen.CountDeductions(kSlotDS), 2);
    EXPECT_EQ(zeilen.CountDeductions(kSlotTS2), 1);
    EXPECT_EQ(zeilen.CountDeductions(7), 0);
    Dezimal wert;
    Dezimal flaeche;
    QString lfdNr;
    // A slot's rows are numbered from 1. The second surface row is point 3, whose 3.456 reads as
    // 3.46.
    ASSERT_TRUE(zeilen.GetDeductionRow(kSlotDS, 2, wert, flaeche, lfdNr));
    EXPECT_EQ(wert, 3.46_dz);
    EXPECT_EQ(flaeche, 7.5_dz);
    EXPECT_EQ(lfdNr, QStringLiteral("3"));
    // Asking past the last row fails and resets the outputs to empty.
    EXPECT_FALSE(zeilen.GetDeductionRow(kSlotDS, 3, wert, flaeche, lfdNr));
    EXPECT_EQ(wert, Dezimal());
    EXPECT_EQ(lfdNr, QString());
    EXPECT_EQ(zeilen.FindDeduction(kSlotTS2, 1)->m_strLfdNr, QStringLiteral("2"));
    // Number 0 finds nothing, because numbering starts at 1.
    EXPECT_EQ(zeilen.FindDeduction(kSlotTS2, 0), nullptr);
}

} // namespace
