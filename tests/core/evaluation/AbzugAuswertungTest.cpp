#include "core/evaluation/AbzugAuswertung.h"

#include "core/db/CDb.h"
#include "core/db/tables/CTable_Objekt.h"
#include "core/db/tables/CTable_ZTVA.h"
#include "core/db/tables/CTable_ZTVT.h"
#include "core/evaluation/AbzugRechner.h"
#include "core/evaluation/CAusgleich.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/CAbrBereich.h"
#include "core/model/CKonvert.h"
#include "core/workitem/AbrBereichZeilen.h"
#include "support/DezimalLiteral.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "EvaluationRows.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kBL = 1;

// A work item with binder and surface course (4.0 cm each) under ZTV Asphalt
// 07 with a 10 % single-value tolerance for the surface course (limit 3.60),
// measured on one sheet, evaluated and compensated as the view does it.
class AbzugAuswertungTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_db.Open(m_file.Path()));
        InsertRow<CTable_ZTVT>(m_db.m_db, [](CTable_ZTVT& t) {
            t.ZTVT_ID = 1;
            t.Vorschrift = "ZTVT";
        });
        InsertRow<CTable_ZTVA>(m_db.m_db, [](CTable_ZTVA& t) {
            t.ZTV_Asphalt_ID = 1;
            t.Vorschrift = "ZTV Asphalt - StB 07";
            t.Fassung = "07";
            t.ED_DE = 10;
            t.AD_KL_DE = 8;
        });
        Bauleistung_Data bl;
        bl.Bauleistung_ID = kBL;
        bl.ZTV_Asphalt_ID = 1;
        bl.ZTVT_ID = 1;
        bl.Binderschicht_ID = 1;
        bl.Deckschicht_ID = 1;
        bl.Soll_Abi1 = 4.0f;
        bl.Soll_Deckschicht = 4.0f;
        bl.Station_Anfang = 1.0f;
        bl.Station_Ende = 1.1f;
        bl.autom_Berechnung = true;
        bl.PlusNotation = false;
        InsertBauleistung(m_db.m_db, bl);
        InsertRow<CTable_Objekt>(m_db.m_db, [](CTable_Objekt& t) {
            t.Bauleistung_ID = kBL;
            t.LfdNr = 1;
            t.Station_Anfang = 1.0f;
            t.Station_Ende = 1.1f;
            t.Messwerte_erfassen = true;
            t.Name = "Fahrbahn";
        });
        InsertAufmassblatt(m_db.m_db, MakeSheet(1, kBL, {1, 3, 0, 0, 0}));
        // Surface and surface + binder per point, with the points' partial areas.
        AddPoint(1, {3.2f, 7.2f}, 20.0f, 0.0f); // surface 3.2 short
        AddPoint(2, {4.6f, 8.3f}, 21.0f, 31.0f); // binder 3.7 made good by the surface
        AddPoint(3, {4.2f, 7.7f}, 22.0f, 30.0f); // binder 3.5 only partly made good
        m_db.m_nBauleistungID = kBL;
        m_a.Calculate(m_db);
        CAusgleich ausgleich;
        m_a.ComputeAusgleich(ausgleich);
    }

    void AddPoint(int lfdNr, std::array<float, 2> werte, float flaecheDS, float flaecheBS)
    {
        InsertRow<CTable_Messpunkt>(m_db.m_db, [&](CTable_Messpunkt& t) {
            t.m_Row.Bauleistung_ID = kBL;
            t.m_Row.LfdNr = static_cast<float>(lfdNr);
            t.m_Row.Station = 1.0f + 0.01f * static_cast<float>(lfdNr);
            t.m_Row.Flaeche_DS = flaecheDS;
            t.m_Row.Flaeche_BS = flaecheBS;
        });
        InsertMessung(m_db.m_db, 1, static_cast<float>(lfdNr), {werte[0], werte[1], 0, 0, 0});
    }

    ScriptedMessages m_messages;
    TestDatabase m_file;
    CDb m_db;
    CAuswertung m_a;
};

TEST_F(AbzugAuswertungTest, RowsComeFromTheEvaluatedWorkItem)
{
    AbzugZeilen zeilen;
    BuildDeductionRows(m_db, m_a, zeilen);
    EXPECT_EQ(m_a.m_bSlotAktiv, (std::array<int, 6>{0, 1, 1, 1, 0, 0}));

    ASSERT_EQ(zeilen.GetAusgleichCount(), 2);
    EXPECT_EQ(zeilen.CountAusgleich(kSlotBS), 2);
    ASSERT_EQ(zeilen.GetDeductionCount(), 2);
    const CAbrechnungszeile& erste = zeilen.GetDeductionZeile(0);
    EXPECT_EQ(erste.m_strLfdNr, QStringLiteral("1"));
    EXPECT_EQ(erste.m_strStation, QStringLiteral("1,010"));
    EXPECT_TRUE(erste.m_bUnterschritten[kSlotDS]);
    EXPECT_EQ(erste.m_strTeilflaeche[kSlotDS], QStringLiteral("20.00"));
    const CAbrechnungszeile& dritte = zeilen.GetDeductionZeile(1);
    EXPECT_EQ(dritte.m_strLfdNr, QStringLiteral("3"));
    EXPECT_EQ(dritte.m_Wert[kSlotBS], 3.7_dz);
    EXPECT_EQ(dritte.m_strTeilflaeche[kSlotBS], QStringLiteral("30.00"));
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

// The areas are read for all rows at once: a point no longer stored gives
// its row areas of 0 and leaves the other rows theirs; a table that cannot
// be read is shown once and gives every row areas of 0.
TEST_F(AbzugAuswertungTest, AreasOfMissingPointsAndOfAnUnreadableTableAreZero)
{
    m_db.m_db.Execute(QStringLiteral("DELETE FROM Messpunkt WHERE LfdNr = 1"));
    AbzugZeilen zeilen;
    BuildDeductionRows(m_db, m_a, zeilen);
    ASSERT_EQ(zeilen.GetDeductionCount(), 2);
    EXPECT_EQ(zeilen.GetDeductionZeile(0).m_strTeilflaeche[kSlotDS], QStringLiteral("0.00"));
    EXPECT_EQ(zeilen.GetDeductionZeile(1).m_strTeilflaeche[kSlotBS], QStringLiteral("30.00"));
    EXPECT_TRUE(m_messages.Texts().isEmpty());

    m_db.m_db.Execute(QStringLiteral("ALTER TABLE Messpunkt RENAME TO Verschoben"));
    BuildDeductionRows(m_db, m_a, zeilen);
    ASSERT_EQ(zeilen.GetDeductionCount(), 2);
    EXPECT_EQ(zeilen.GetDeductionZeile(1).m_strTeilflaeche[kSlotBS], QStringLiteral("0.00"));
    EXPECT_EQ(m_messages.Texts().size(), 1);
}

TEST_F(AbzugAuswertungTest, AmountsFromTheEvaluationsRecordAndColumns)
{
    AbzugZeilen zeilen;
    BuildDeductionRows(m_db, m_a, zeilen);
    m_a.m_Abzug.AEP_BS = 12.0f;
    m_a.m_Abzug.AEP_DS = 10.0f;
    m_a.m_Abzug.m_bEinzel[kSlotBS] = true;
    m_a.m_Abzug.m_bEinzel[kSlotDS] = true;
    AbzugRechner rechner;
    ComputeAbzug(m_a, zeilen, rechner);
    // Billing thicknesses: binder mean 3.73, surface 4.00.
    EXPECT_EQ(rechner.GetPreise().GetEP(kSlotBS), QStringLiteral("11.19"));
    EXPECT_EQ(rechner.GetPreise().GetEP(kSlotDS), QStringLiteral("10.00"));
    // 0.40 / 4.0 x 3.75 x 10.00 x 20; 0.30 / 4.0 x 3.75 x 11.19 x 30.
    EXPECT_EQ(rechner.GetEinzelSumme(kSlotDS), QStringLiteral("75.00"));
    EXPECT_EQ(rechner.GetEinzelSumme(kSlotBS), QStringLiteral("94.42"));
    EXPECT_EQ(rechner.GetGesamtabzug(), QStringLiteral("169.42"));
}

// Areas 1 (points 1 and 2) and 2 (point 3) split the work item: each is
// charged for its own points only, and together they have exactly the work
// item's single-value rows, compensated alike.
TEST_F(AbzugAuswertungTest, TwoBillingAreasSplitTheWorkItemsRows)
{
    const auto zeilenVon = [this](int von, int bis) {
        if (von > 0) {
            CAbrBereich bereich;
            bereich.Bauleistung_ID = kBL;
            bereich.AbrBer_ID = static_cast<int16_t>(von);
            bereich.LfdNr_von = static_cast<float>(von);
            bereich.LfdNr_bis = static_cast<float>(bis);
            RestrictToArea(m_a, bereich);
        } else {
            m_a.m_nAbrBerID = -1;
            m_a.SelectRange(0, m_a.GetRowCount() - 1);
        }
        AbzugZeilen zeilen;
        BuildDeductionRows(m_db, m_a, zeilen);
        return zeilen;
    };
    const auto kennung = [](const CAbrechnungszeile& z) {
        QStringList teile{z.m_strLfdNr, z.m_strStation};
        for (int slot = 0; slot < kAbzugSlots; ++slot)
            teile << z.m_Wert[slot].Text() << QString::number(z.m_bUnterschritten[slot])
                  << z.m_strTeilflaeche[slot];
        return teile.join(QLatin1Char('|'));
    };
    const auto abzug = [&](const AbzugZeilen& zeilen) {
        QStringList liste;
        for (int i = 0; i < zeilen.GetDeductionCount(); ++i)
            liste << kennung(zeilen.GetDeductionZeile(i));
        return liste;
    };
    const auto ausgleich = [&](const AbzugZeilen& zeilen) {
        QStringList liste;
        for (int i = 0; i < zeilen.GetAusgleichCount(); ++i)
            liste << kennung(zeilen.GetAusgleichZeile(i));
        return liste;
    };
    const AbzugZeilen ganz = zeilenVon(0, 0);
    const AbzugZeilen eins = zeilenVon(1, 2);
    const AbzugZeilen zwei = zeilenVon(3, 3);
    ASSERT_EQ(ganz.GetDeductionCount(), 2);
    EXPECT_EQ(eins.GetDeductionCount(), 1);
    EXPECT_EQ(eins.GetDeductionZeile(0).m_strLfdNr, QStringLiteral("1"));
    EXPECT_EQ(zwei.GetDeductionZeile(0).m_strLfdNr, QStringLiteral("3"));
    EXPECT_EQ(abzug(eins) + abzug(zwei), abzug(ganz));
    EXPECT_EQ(ausgleich(eins) + ausgleich(zwei), ausgleich(ganz));
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

// A measurement row at a station written "1,000"; `wiederholt` shows the
// ditto mark.
CAuswertungszeile Messzeile(float lfdNr, float station, bool wiederholt, double deckschicht)
{
    CAuswertungszeile zeile;
    zeile.SetLfdNr(lfdNr);
    zeile.SetStation(station, CKonvert::DecimalComma, wiederholt);
    zeile.SetValue(kSpalteDeckschicht, deckschicht);
    return zeile;
}

TEST(AbzugAuswertung, DittoAfterAnObjectRowTakesTheLastMeasuredStation)
{
    // Point 1 meets its limit; the object row before point 2 has no station of
    // its own, so point 2 repeats the station of point 1.
    CAuswertung auswertung;
    auswertung.m_Bauleistung.Deckschicht_ID = 1;
    auswertung.m_strSD[kSpalteDeckschicht] = "4.0";
    auswertung.m_strGrenzEinzel[kSpalteDeckschicht] = "3.60";
    CAuswertungszeile objekt;
    objekt.SetLfdNr(2.0f);
    objekt.SetObjekt("Brücke");
    objekt.m_bKommentar = 1;
    auswertung.m_Zeilen = {Messzeile(1.0f, 1.0f, false, 4.0), objekt, Messzeile(2.0f, 1.0f, true, 3.0)};
    auswertung.SelectRange(0, 2);

    const std::vector<AbzugPunkt> punkte = GetAbzugPunkte(auswertung);
    ASSERT_EQ(punkte.size(), 2u);
    EXPECT_EQ(punkte[1].m_Wert[kSlotDS], 3.0_dz);

    AbzugZeilen zeilen;
    zeilen.Build(punkte, GetAbzugSchichten(auswertung.m_Bauleistung), GetAbzugSpalten(auswertung),
                 [](float) { return std::array<double, kAbzugSlots>{}; });
    ASSERT_EQ(zeilen.GetDeductionCount(), 1);
    EXPECT_EQ(zeilen.GetDeductionZeile(0).m_strStation, QStringLiteral("1,000"));
}

} // namespace

// A value marked red in the evaluation is exactly a value the deduction
// finds below its limit: both compare the shown value with the printed
// limit as exact decimals (3.55 and 3.59 show 3.6 and meet 3.60, 3.549
// shows 3.5).
TEST(AbzugAuswertung, ARedMarkIsExactlyARowBelowTheLimit)
{
    CAuswertung auswertung;
    auswertung.m_Bauleistung.Deckschicht_ID = 1;
    auswertung.m_strSD[kSpalteDeckschicht] = "4.0";
    auswertung.m_strGrenzEinzel[kSpalteDeckschicht] = "3.60";
    const Dezimal werte[] = {3.55_dz, 3.549_dz, 3.6_dz, 3.59_dz, 3.65_dz, 2.0_dz};
    int n = 0;
    for (const Dezimal& wert : werte) {
        CAuswertungszeile zeile;
        zeile.SetLfdNr(static_cast<float>(++n));
        zeile.SetStation(1.0f, CKonvert::DecimalComma);
        zeile.SetMeasured(kSpalteDeckschicht, true, wert, auswertung.m_strGrenzEinzel[kSpalteDeckschicht]);
        auswertung.m_Zeilen.push_back(zeile);
    }
    auswertung.SelectRange(0, n - 1);
    AbzugZeilen zeilen;
    zeilen.Build(GetAbzugPunkte(auswertung), GetAbzugSchichten(auswertung.m_Bauleistung),
                 GetAbzugSpalten(auswertung), [](float) { return std::array<double, kAbzugSlots>{}; });
    QStringList rot;
    for (const CAuswertungszeile& zeile : auswertung.m_Zeilen)
        if (zeile.m_bUnterGrenze[kSpalteDeckschicht])
            rot << zeile.GetLfdNrText();
    QStringList abzug;
    for (int k = 1; k <= zeilen.CountDeductions(kSlotDS); ++k)
        abzug << zeilen.FindDeduction(kSlotDS, k)->m_strLfdNr;
    EXPECT_EQ(rot, (QStringList{"2", "6"}));
    EXPECT_EQ(abzug, rot);
}

// The Baulos area stands in for the total area of the whole work item only;
// a billing area's total is its own and typed.
TEST(AbzugAuswertung, TheBaulosAreaIsTheWholeWorkItemsTotal)
{
    CAuswertung auswertung;
    auswertung.m_Bauleistung.Baulos.BaulosTyp = 3;
    auswertung.m_Bauleistung.Baulos.BaulosM2 = 5000.0f;
    EXPECT_TRUE(IsGesamtflaecheVorgegeben(auswertung));
    auswertung.m_nAbrBerID = 0;
    EXPECT_FALSE(IsGesamtflaecheVorgegeben(auswertung));
    auswertung.m_nAbrBerID = -1;
    auswertung.m_Bauleistung.Baulos.BaulosTyp = 1;
    EXPECT_FALSE(IsGesamtflaecheVorgegeben(auswertung));
}
