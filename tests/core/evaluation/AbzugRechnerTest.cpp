/*
 * Checks AbzugRechner on rows built by AbzugZeilen. Points with their values, the layers present,
 * the column figures (target thickness, single and mean limits, billing thickness) and a lookup of
 * each point's partial areas go into Build. Compute then takes the deduction record, a flag, the
 * columns and those rows. The tests read back, per slot, the single-value items with their running
 * sums, the mean item, the maximum and the total, all as exact decimals printed to cents.
 */
#include "core/evaluation/AbzugDaten.h"
#include "core/evaluation/AbzugRechner.h"
#include "core/evaluation/AbzugSpalten.h"
#include "core/evaluation/AbzugZeilen.h"
#include "core/model/CAbzugsberechnung.h"
#include "support/DezimalLiteral.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Werte = std::array<float, kAbzugSlots>;
using Teilflaechen = std::array<double, kAbzugSlots>;
using Flaechen = std::map<float, Teilflaechen>;

// A point with its values in slot order, as the evaluation shows them.
AbzugPunkt P(const char* lfdNr, const char* station, const Werte& werte)
{
    // The third member, the values, starts empty; each float goes through Dezimal::AusWert so the
    // row holds it as a decimal.
    AbzugPunkt punkt{QString::fromLatin1(lfdNr), QString::fromLatin1(station), {}};
    for (int slot = 0; slot < kAbzugSlots; ++slot)
        punkt.m_Wert[slot] = Dezimal::AusWert(werte[slot]);
    return punkt;
}

// A work item with binder and surface course, both 4.0 cm target.
AbzugSpalten Spalten()
{
    // Column arrays hold eight entries. Here column 1 carries the binder figures, column 3 the
    // surface and column 4 their sum (8.0 = 4.0 + 4.0); column 2 is the second binder layer, set
    // in one test below.
    AbzugSpalten s;
    s.m_strSD = {"", "4.0", "", "4.0", "8.0", "", "", ""};
    s.m_strGrenzEinzel = {"", "4.00", "", "3.60", "7.20", "", "", ""};
    s.m_strAbrDicke = {"", "3.90", "", "3.70", "7.60", "", "", ""};
    s.m_strGrenzMittel = {"", "", "", "3.80", "7.60", "", "", ""};
    return s;
}

const AbzugSchichten kBinderUndDecke = {false, false, true, true, false};

AbzugZeilen Zeilen(const std::vector<AbzugPunkt>& punkte, const Flaechen& flaechen,
                   const AbzugSpalten& spalten = Spalten())
{
    AbzugZeilen zeilen;
    // The lookup captures the map by copy and gives all-zero areas for a number not in it.
    zeilen.Build(punkte, kBinderUndDecke, spalten, [flaechen](float lfdNr) {
        const auto it = flaechen.find(lfdNr);
        return it == flaechen.end() ? Teilflaechen{} : it->second;
    });
    return zeilen;
}

// Offered prices 10.23 (binder) and 9.28 (surface) give the billing prices
// 9.97 and 8.58.
CAbzugsberechnung Abzug()
{
    // Billing price = offered price x billing thickness / target: 10.23 x 3.90 / 4.0 = 9.97425
    // gives 9.97, and 9.28 x 3.70 / 4.0 = 8.584 gives 8.58. Single deductions are chosen for
    // binder and surface, mean deductions for surface and Decke, both over 1200 m2.
    CAbzugsberechnung a;
    a.AEP_BS = 10.23f;
    a.AEP_DS = 9.28f;
    a.m_bEinzel[kSlotBS] = true;
    a.m_bEinzel[kSlotDS] = true;
    a.m_bMittel[kSlotDS] = true;
    a.m_bMittel[kSlotDecke] = true;
    a.Flaeche_DS = 1200.0f;
    a.Flaeche_Decke = 1200.0f;
    return a;
}

// Surface 3.2 and 3.5 below 3.60 at points 1 and 2; binder 3.8 below 4.00 at
// point 3 with no surface excess to make it good.
const std::vector<AbzugPunkt> kPunkte = {
    P("1", "0,100", {0.0f, 4.0f, 3.2f, 7.2f, 0.0f, 0.0f}),
    P("2", "0,125", {0.0f, 4.0f, 3.5f, 7.5f, 0.0f, 0.0f}),
    P("3", "0,150", {0.0f, 3.8f, 4.0f, 7.8f, 0.0f, 0.0f}),
};
// Keyed by the points' numbers: points 1 and 2 carry a 25 m2 surface area, point 3 a 30 m2 binder
// area.
const Flaechen kFlaechen = {
    {1.0f, {0, 0, 25.0f, 0, 0, 0}},
    {2.0f, {0, 0, 25.0f, 0, 0, 0}},
    {3.0f, {0, 30.0f, 0, 0, 0, 0}},
};

TEST(AbzugRechner, SingleAndMeanDeductionsWithMaximaAndTotal)
{
    const AbzugZeilen zeilen = Zeilen(kPunkte, kFlaechen);
    AbzugRechner r;
    r.Compute(Abzug(), false, Spalten(), zeilen);

    ASSERT_EQ(r.GetEinzelCount(kSlotDS), 2);
    const AbzugEinzelPosten& erster = r.GetEinzelPosten(kSlotDS, 1);
    EXPECT_EQ(erster.m_strLfdNr, QStringLiteral("1"));
    EXPECT_EQ(erster.m_strUnterschreitung, QStringLiteral("0.40"));
    EXPECT_EQ(erster.m_strSD, QStringLiteral("4.0"));
    EXPECT_EQ(erster.m_strEP, QStringLiteral("8.58"));
    EXPECT_EQ(erster.m_strFlaeche, QStringLiteral("25.00"));
    // 0.4 / 4.0 x 3.75 x 8.58 x 25 = 80.4375.
    EXPECT_EQ(erster.m_strAbzug, QStringLiteral("80.44"));
    // Point 2 is 0.10 short: 0.10 / 4.0 x 3.75 x 8.58 x 25 = 20.109375, printed 20.11; the running
    // sum is 80.44 + 20.11.
    EXPECT_EQ(r.GetEinzelPosten(kSlotDS, 2).m_strAbzug, QStringLiteral("20.11"));
    EXPECT_EQ(r.GetEinzelPosten(kSlotDS, 2).m_LaufendeSumme, 100.55_dz);
    EXPECT_EQ(r.GetEinzelSumme(kSlotDS), QStringLiteral("100.55"));

    ASSERT_EQ(r.GetEinzelCount(kSlotBS), 1);
    EXPECT_EQ(r.GetEinzelPosten(kSlotBS, 1).m_strEP, QStringLiteral("9.97"));
    // Point 3 is 0.20 short of 4.00: 0.20 / 4.0 x 3.75 x 9.97 x 30 = 56.08125.
    EXPECT_EQ(r.GetEinzelSumme(kSlotBS), QStringLiteral("56.08"));
    EXPECT_EQ(r.GetEinzelCount(kSlotDecke), 0);

    // 0.10 / 4.0 x 3.75 x 8.58 x 1200.
    const AbzugMittelPosten& mittel = r.GetMittel(kSlotDS);
    EXPECT_EQ(mittel.m_strUnterschreitung, QStringLiteral("0.10"));
    EXPECT_EQ(mittel.m_strFlaeche, QStringLiteral("1200.00"));
    EXPECT_EQ(mittel.m_strAbzug, QStringLiteral("965.25"));
    // A mean limit equal to the billing thickness gives no deduction.
    EXPECT_EQ(r.GetMittel(kSlotDecke).m_strAbzug, QString());
    EXPECT_EQ(r.GetMittel(kSlotDecke).m_strUnterschreitung, QString());

    // Each slot's maximum matches the larger of its single sum and its mean amount: 100.55 against
    // 965.25 for the surface. The total 1021.33 adds the maxima 965.25 and 56.08.
    EXPECT_EQ(r.GetMaximum(kSlotDS), QStringLiteral("965.25"));
    EXPECT_EQ(r.GetMaximum(kSlotBS), QStringLiteral("56.08"));
    EXPECT_EQ(r.GetMaximum(kSlotDecke), QString());
    EXPECT_EQ(r.GetGesamtabzug(), QStringLiteral("1021.33"));
    EXPECT_TRUE(r.HasAbzug());

    CAbzugsberechnung gespeichert;
    r.CopyEinzelSummen(gespeichert);
    // The printed single sums, binder 56.08 and surface 100.55, with empty text for every other
    // slot.
    const std::array<QString, kAbzugSlots> druck = {"", "", "56.08", "100.55", "", ""};
    EXPECT_EQ(gespeichert.m_strEinzelSumme, druck);
}

TEST(AbzugRechner, SingleValueSumIsTheExactSumOfThePrintedRows)
{
    // Three points 1.1 cm short of 3.60 at 100.00 per m2 over 1197.15 m2:
    // each row is 123456.09, the sum of the three printed rows 370368.27.
    AbzugSpalten spalten = Spalten();
    // Billing thickness 4.00 equals the target, so the price stays 100.00; 1.1 / 4.0 x 3.75 x
    // 100.00 x 1197.15 = 123456.09375.
    spalten.m_strAbrDicke[3] = "4.00";
    std::vector<AbzugPunkt> punkte;
    Flaechen flaechen;
    for (int i = 1; i <= 3; ++i) {
        punkte.push_back(P(QByteArray::number(i).constData(), "0,100", {0.0f, 4.0f, 2.5f, 6.5f, 0.0f, 0.0f}));
        flaechen[static_cast<float>(i)] = {0, 0, 1197.15f, 0, 0, 0};
    }
    CAbzugsberechnung abzug;
    abzug.AEP_DS = 100.0f;
    abzug.m_bEinzel[kSlotDS] = true;
    AbzugRechner r;
    r.Compute(abzug, false, spalten, Zeilen(punkte, flaechen, spalten));
    ASSERT_EQ(r.GetEinzelCount(kSlotDS), 3);
    EXPECT_EQ(r.GetEinzelPosten(kSlotDS, 1).m_strAbzug, QStringLiteral("123456.09"));
    // The three printed rows sum to 370368.27, where the exact 370368.28125 would round to
    // 370368.28.
    EXPECT_EQ(r.GetEinzelSumme(kSlotDS), QStringLiteral("370368.27"));
    EXPECT_EQ(r.GetMaximum(kSlotDS), QStringLiteral("370368.27"));
    EXPECT_EQ(r.GetGesamtabzug(), QStringLiteral("370368.27"));
}

// A block of surface-course rows with SD 9.0, EP 25.90 and partial areas
// 150.00: each amount is the shortfall x 1618.75, an exact half cent for
// these shortfalls. Every row prints rounded up, and the sum is the sum of
// the printed rows (4370.65, not 4370.625 rounded).
TEST(AbzugRechner, HalfCentRowsPrintRoundedUpAndSumAsPrinted)
{
    AbzugSpalten spalten;
    spalten.m_strSD = {"", "", "", "9.0", "", "", "", ""};
    // Billing thickness equal to the target keeps the price at 25.90, and 1 / 9.0 x 3.75 x 25.90 x
    // 150 = 1618.75 per cm of shortfall, so 0.10 gives 161.875.
    spalten.m_strGrenzEinzel = {"", "", "", "8.10", "", "", "", ""};
    spalten.m_strAbrDicke = {"", "", "", "9.00", "", "", "", ""};
    const struct
    {
        float wert;
        const char* unter;
        const char* betrag;
    } rows[] = {
        {8.0f, "0.10", "161.88"}, {7.8f, "0.30", "485.63"}, {7.4f, "0.70", "1133.13"},
        {7.0f, "1.10", "1780.63"}, {7.6f, "0.50", "809.38"},
    };
    std::vector<AbzugPunkt> punkte;
    Flaechen flaechen;
    for (int i = 0; i < 5; ++i) {
        punkte.push_back(P(QByteArray::number(i + 1).constData(), "0,100", {0, 0, rows[i].wert, 0, 0, 0}));
        flaechen[static_cast<float>(i + 1)] = {0, 0, 150.0f, 0, 0, 0};
    }
    CAbzugsberechnung abzug;
    abzug.AEP_DS = 25.90f;
    abzug.m_bEinzel[kSlotDS] = true;
    AbzugZeilen zeilen;
    zeilen.Build(punkte, {false, false, false, true, false}, spalten, [flaechen](float lfdNr) {
        // at() throws for a number without an entry, so every point needs one.
        return flaechen.at(lfdNr);
    });
    AbzugRechner r;
    r.Compute(abzug, false, spalten, zeilen);
    ASSERT_EQ(r.GetEinzelCount(kSlotDS), 5);
    Dezimal gedruckt;
    for (int i = 0; i < 5; ++i) {
        const AbzugEinzelPosten& p = r.GetEinzelPosten(kSlotDS, i + 1);
        EXPECT_EQ(p.m_strUnterschreitung, QString::fromLatin1(rows[i].unter));
        EXPECT_EQ(p.m_strSD, QStringLiteral("9.0"));
        EXPECT_EQ(p.m_strEP, QStringLiteral("25.90"));
        EXPECT_EQ(p.m_strFlaeche, QStringLiteral("150.00"));
        EXPECT_EQ(p.m_strAbzug, QString::fromLatin1(rows[i].betrag));
        // The running sum is checked against the printed amounts added so far.
        gedruckt += Dezimal::AusText(p.m_strAbzug);
        EXPECT_EQ(p.m_LaufendeSumme, gedruckt);
    }
    EXPECT_EQ(r.GetEinzelSumme(kSlotDS), QStringLiteral("4370.65"));
    EXPECT_EQ(r.GetEinzelSumme(kSlotDS), gedruckt.Text(2));
}

// The surface course 0.50 cm below its mean limit, deducted over a typed
// area a single cannot hold with its cents: (9.00 - 8.50) / 10.0 x 3.75 x
// 10.63 x 200000.01 = 398625.02 (with 200000.02 it would be 398625.04).
TEST(AbzugRechner, MeanDeductionTakesATypedAreaWithItsCents)
{
    ScriptedMessages messages;
    CAbzugsberechnung abzug;
    // Index 3 is the surface price, given with a decimal comma; the empty ones count as 0, and -1
    // means nothing was refused.
    ASSERT_EQ(TakeAbzugPreise(abzug, {QString(), QString(), QString(), QStringLiteral("12,50")}), -1);
    // The fourth layer area, the surface's, keeps its cents as 200000.01.
    ASSERT_EQ(TakeAbzugFlaechen(abzug, QString(),
                                {QString(), QString(), QString(), QStringLiteral("200000,01"), QString()}),
              -1);
    abzug.m_bMittel[kSlotDS] = true;
    AbzugSpalten spalten;
    spalten.m_strSD = {"", "", "", "10.0", "", "", "", ""};
    spalten.m_strGrenzEinzel = {"", "", "", "9.00", "", "", "", ""};
    spalten.m_strAbrDicke = {"", "", "", "8.50", "", "", "", ""};
    spalten.m_strGrenzMittel = {"", "", "", "9.00", "", "", "", ""};
    AbzugRechner r;
    // No rows are given: the mean deduction needs only the columns and the record.
    r.Compute(abzug, false, spalten, AbzugZeilen());

    const AbzugMittelPosten& mittel = r.GetMittel(kSlotDS);
    EXPECT_EQ(r.GetPreise().GetAEP(kSlotDS), QStringLiteral("12.50"));
    EXPECT_EQ(mittel.m_strEP, QStringLiteral("10.63")); // 8.50 / 10.0 x 12.50 = 10.625
    EXPECT_EQ(mittel.m_strUnterschreitung, QStringLiteral("0.50"));
    EXPECT_EQ(mittel.m_strFlaeche, QStringLiteral("200000.01"));
    EXPECT_EQ(mittel.m_strAbzug, QStringLiteral("398625.02"));
    EXPECT_EQ(r.GetGesamtabzug(), QStringLiteral("398625.02"));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST(AbzugRechner, UnchosenSlotsGiveNothingAndATotalOfZeroIsEmpty)
{
    CAbzugsberechnung abzug = Abzug();
    // With no slot chosen, every per-slot result and the total stay empty even though the same
    // points fall short.
    abzug.m_bEinzel.fill(false);
    abzug.m_bMittel.fill(false);
    AbzugRechner r;
    r.Compute(abzug, false, Spalten(), Zeilen(kPunkte, kFlaechen));
    for (int slot = 0; slot < kAbzugSlots; ++slot) {
        EXPECT_EQ(r.GetEinzelCount(slot), 0);
        EXPECT_EQ(r.GetEinzelSumme(slot), QString());
        EXPECT_EQ(r.GetMittel(slot).m_strAbzug, QString());
        EXPECT_EQ(r.GetMaximum(slot), QString());
    }
    EXPECT_EQ(r.GetGesamtabzug(), QString());
    EXPECT_FALSE(r.HasAbzug());
}

TEST(AbzugRechner, NoTargetThicknessGivesNoAmountNeverInfOrNan)
{
    AbzugSpalten spalten = Spalten();
    // Clearing the surface target leaves its two rows listed but without amounts, and the total
    // falls to the binder's 56.08.
    spalten.m_strSD[3].clear();
    AbzugRechner r;
    r.Compute(Abzug(), false, spalten, Zeilen(kPunkte, kFlaechen, spalten));
    ASSERT_EQ(r.GetEinzelCount(kSlotDS), 2);
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(r.GetEinzelPosten(kSlotDS, n).m_strAbzug, QString());
        EXPECT_EQ(r.GetEinzelPosten(kSlotDS, n).m_Abzug, Dezimal());
    }
    EXPECT_EQ(r.GetEinzelSumme(kSlotDS), QString());
    EXPECT_EQ(r.GetMittel(kSlotDS).m_strAbzug, QString());
    EXPECT_EQ(r.GetMaximum(kSlotDS), QString());
    EXPECT_EQ(r.GetGesamtabzug(), QStringLiteral("56.08"));
}

TEST(AbzugRechner, LsaPackagesAlwaysSumTheSingleLayerPrices)
{
    CAbzugsberechnung abzug = Abzug();
    abzug.EP_berechnen = true;
    AbzugRechner r;
    r.Compute(abzug, false, Spalten(), Zeilen(kPunkte, kFlaechen));
    // With the flag false, the Decke price 18.53 equals (10.23 + 9.28) x 7.60 / 8.0 = 18.5345;
    // with it true, 18.55 is the sum of the rounded layer prices 9.97 + 8.58.
    EXPECT_EQ(r.GetPreise().GetEP(kSlotDecke), QStringLiteral("18.53"));
    r.Compute(abzug, true, Spalten(), Zeilen(kPunkte, kFlaechen));
    EXPECT_EQ(r.GetPreise().GetEP(kSlotDecke), QStringLiteral("18.55"));
}

TEST(AbzugRechner, BinderDeductionIncludesTheSecondBinderLayer)
{
    // Binder 4.0 + second layer 2.0 target, limits 4.00 + 2.00; the point's
    // binder value 5.5 is 0.5 short of 6.00 and divides by 6.0.
    AbzugSpalten spalten = Spalten();
    spalten.m_strSD[2] = "2.0";
    spalten.m_strGrenzEinzel[2] = "2.00";
    // Column 2 adds the second binder layer to the binder's target, limit and billing thickness:
    // 4.0 + 2.0, 4.00 + 2.00, 3.90 + 2.00.
    spalten.m_strAbrDicke[2] = "2.00";
    const std::vector<AbzugPunkt> punkte = {P("1", "0,100", {0.0f, 5.5f, 4.0f, 9.5f, 0.0f, 0.0f})};
    AbzugRechner r;
    r.Compute(Abzug(), false, spalten,
              Zeilen(punkte, {{1.0f, {0, 40.0f, 0, 0, 0, 0}}}, spalten));
    ASSERT_EQ(r.GetEinzelCount(kSlotBS), 1);
    const AbzugEinzelPosten& posten = r.GetEinzelPosten(kSlotBS, 1);
    EXPECT_EQ(posten.m_strUnterschreitung, QStringLiteral("0.50"));
    EXPECT_EQ(posten.m_strSD, QStringLiteral("6.0"));
    // EP (3.90 + 2.00) / 6.0 x 10.23 = 10.06; 0.5 / 6.0 x 3.75 x 10.06 x 40.
    EXPECT_EQ(posten.m_strEP, QStringLiteral("10.06"));
    // 0.5 / 6.0 x 3.75 = 0.3125, x 10.06 = 3.14375, x 40 = 125.75 exactly.
    EXPECT_EQ(posten.m_strAbzug, QStringLiteral("125.75"));
}

TEST(AbzugRechner, RecomputingForgetsThePreviousWorkItem)
{
    AbzugRechner r;
    r.Compute(Abzug(), false, Spalten(), Zeilen(kPunkte, kFlaechen));
    ASSERT_EQ(r.GetEinzelCount(kSlotDS), 2);
    // An empty record and no points: counts, prices and total must all come back empty, not kept
    // from the first call.
    r.Compute(CAbzugsberechnung(), false, Spalten(), Zeilen({}, {}));
    EXPECT_EQ(r.GetEinzelCount(kSlotDS), 0);
    EXPECT_EQ(r.GetPreise().GetEP(kSlotDS), QString());
    EXPECT_EQ(r.GetGesamtabzug(), QString());
}

} // namespace
