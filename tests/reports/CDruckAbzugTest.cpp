/*
 * Checks the printed deduction report by drawing it sheet by sheet onto a RecordingDC and reading
 * the texts back. DruckAbzugTest stores layer IDs and fills a CAuswertung with target thicknesses,
 * limits, unit prices and areas. AddPoint collects measurement points, Daten turns them into
 * AbzugZeilen inside an AbzugDruckDaten, and Draw prints one sheet through CDruckAbzug. Sammle
 * groups the printed texts by block heading, and ExpectSound holds them against the AbzugRechner
 * inside the data. DruckAbzugBereichTest evaluates a stored work item as a whole and per billing
 * area, then compares the reports.
 */
#include "reports/CDruckAbzug.h"

#include "core/db/CDb.h"
#include "core/evaluation/AbzugAuswertung.h"
#include "core/evaluation/AbzugDaten.h"
#include "core/evaluation/CAusgleich.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/CAbrBereich.h"
#include "core/workitem/AbrBereichZeilen.h"
#include "core/model/NumberText.h"
#include "core/model/StringHelpers.h"
#include "reports/ReportLogos.h"
#include "support/RecordingDC.h"
#include "support/ReportFixture.h"
#include "support/ReportWorkItem.h"
#include "support/ScriptedMessages.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

namespace {

// In LoMetric units, tenths of a millimetre with y growing upward, so the page runs from 0 down to
// -2870: 200 mm wide and 287 mm tall.
const ReportRect kPage{0, 0, 2000, -2870};

// Heading names of the blocks by slot.
const char* const kNamen[kAbzugSlots] = {"Tragschicht 1", "Binderschicht", "Deckschicht",
                                         "Decke",         "Decke + Tragschicht", "Tragschicht 2"};

// What the following sheets printed: per block heading the running numbers
// in order, and the carry, subtotal and sum texts in order.
struct Gedruckt
{
    std::map<QString, QStringList> zeilen;
    std::map<QString, QStringList> werte; // the text after each running number
    std::map<QString, QStringList> uebertrag;
    std::map<QString, QStringList> zwischensumme;
    std::map<QString, QStringList> summe;
    // Counts the drawn sheets that show any block heading, continued ones included.
    int blaetterMitBloecken = 0;
};

// Draws sheets 1 to blaetter + 1 on dc and collects what the following
// sheets printed; a running number is a text matching lfdNr.
Gedruckt Sammle(RecordingDC& dc, int blaetter, const QString& lfdNr, const std::function<void(int)>& draw)
{
    Gedruckt g;
    const QRegularExpression nummer(lfdNr);
    // One sheet past the count is drawn as well, so anything printed beyond the last planned sheet
    // is collected and shows up in the checks.
    for (int blatt = 1; blatt <= blaetter + 1; ++blatt) {
        draw(blatt);
        const QStringList texts = dc.Texts();
        // block restarts empty on each sheet, so a running number counts only after a heading on
        // the same sheet. Carry, subtotal or sum texts seen before any heading are filed under an
        // empty key.
        QString block;
        bool hatBlock = false;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const QString& t = texts[i];
            // Each label's figure is taken to be the text drawn right after it. The last text on a
            // sheet has an empty successor.
            const QString next = i + 1 < texts.size() ? texts[i + 1] : QString();
            if (t.startsWith(QStringLiteral("Ausgleich Einzelwerte "))
                || t.startsWith(QString::fromUtf8("Abzüge Einzelwerte "))) {
                // Removing " (Fortsetzung)" files a continued block under its original heading, so
                // rows split over several sheets end up in one list.
                block = QString(t).remove(QStringLiteral(" (Fortsetzung)"));
                hatBlock = true;
            } else if (!block.isEmpty() && nummer.match(t).hasMatch()) {
                g.zeilen[block] << t;
                g.werte[block] << next;
            } else if (t == QString::fromUtf8("Übertrag")) {
                g.uebertrag[block] << next;
            } else if (t == QStringLiteral("Zwischensumme")) {
                g.zwischensumme[block] << next;
            } else if (t == QStringLiteral("Summe")) {
                g.summe[block] << next;
            }
        }
        g.blaetterMitBloecken += hatBlock ? 1 : 0;
    }
    return g;
}

class DruckAbzugTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Printed figures use a decimal comma, as in 0,50. TearDown passes QChar() to undo this
        // for later tests.
        SetUserDecimalSeparator(u',');
        CBauleistung bl;
        bl.Bauleistung_ID = ReportFixture::kBauleistung;
        ASSERT_TRUE(m_fixture.Db().GetBauleistung(bl));
        bl.Tragschicht_ID = 3;
        bl.Tragschicht2_ID = 4;
        bl.Binderschicht_ID = 3;
        bl.Deckschicht_ID = 6;
        ASSERT_TRUE(m_fixture.Db().UpdateBauleistung(bl));

        m_a.m_strVorschriften = QStringLiteral("ZTV Asphalt - StB 07 (Fassung: 07)");
        m_a.m_strSD = {"10.0", "6.0", "", "4.0", "10.0", "28.0", "8.0", ""};
        m_a.m_strGrenzEinzel = {"7.50", "6.00", "", "3.00", "8.50", "25.20", "5.50", ""};
        m_a.m_strAbrDicke = {"9.90", "5.91", "", "3.98", "9.89", "27.77", "7.98", ""};
        m_a.m_strGrenzMittel = {"9.00", "", "", "3.40", "8.50", "", "7.20", ""};
        CAbzugsberechnung& abzug = m_a.m_Abzug;
        abzug.AEP_TS = 18.5f;
        abzug.AEP_TS2 = 14.2f;
        abzug.AEP_BS = 12.4f;
        abzug.AEP_DS = 9.8f;
        abzug.Flaeche_TS = abzug.Flaeche_TS2 = abzug.Flaeche_BS = abzug.Flaeche_DS = abzug.Flaeche_Decke = 4200.0f;
        abzug.EP_berechnen = true;
        abzug.Ausgleich_nur1Schicht = false;
    }

    void TearDown() override { SetUserDecimalSeparator(QChar()); }

    // Points "L1", "L2", ... with their values in slot order (base course 1,
    // binder, surface course, "Decke", total, base course 2).
    void AddPoint(float ts, float bs, float ds, float ts2)
    {
        AbzugPunkt p;
        // Running numbers go L1, L2, ... in call order, which is what ^L\d+$ matches in DrawAll.
        // Stations run 2,100, 2,101, ...
        p.m_strLfdNr = QStringLiteral("L%1").arg(m_punkte.size() + 1);
        p.m_strStation = QStringLiteral("2,%1").arg(m_punkte.size() + 100);
        // Decke is binder plus surface course, and the total is all four layers, each only when
        // every part is positive. AddPoint(10, 6.2, 4.1, 8) gives 10.3 and 28.3, while any zero
        // layer makes the total 0.
        const float decke = bs > 0 && ds > 0 ? bs + ds : 0.0f;
        const float gesamt = ts > 0 && bs > 0 && ds > 0 && ts2 > 0 ? ts + ts2 + bs + ds : 0.0f;
        const float werte[] = {ts, bs, ds, decke, gesamt, ts2};
        for (int slot = 0; slot < kAbzugSlots; ++slot)
            p.m_Wert[slot] = Dezimal::AusWert(werte[slot]);
        m_punkte.push_back(p);
    }

    AbzugDruckDaten Daten(const AbzugSchichten& schichten = {true, true, true, true, false})
    {
        AbzugZeilen zeilen;
        const double f = m_flaeche;
        // Every point gets m_flaeche as its partial area in every slot, whatever float the builder
        // passes.
        zeilen.Build(m_punkte, schichten, GetAbzugSpalten(m_a),
                     [f](float) { return std::array<double, kAbzugSlots>{f, f, f, f, f, f}; });
        // Slot activity comes from the built rows, so it must be copied into m_a after Build and
        // before AbzugDruckDaten takes m_a.
        for (int slot = 0; slot < kAbzugSlots; ++slot)
            m_a.m_bSlotAktiv[static_cast<size_t>(slot)] = zeilen.IsSlotAktiv(slot) ? 1 : 0;
        return AbzugDruckDaten(m_a, std::move(zeilen), QStringLiteral("EUR"));
    }

    void Draw(const AbzugDruckDaten& daten, int blatt)
    {
        // Clearing first leaves only this sheet's texts in m_dc, which CountText and Texts rely
        // on.
        m_dc.Clear();
        CDruckAbzug druck(m_fixture.Db(), m_logos, m_dc, kPage, 63, true);
        druck.PrintAbzug(m_dc, daten, blatt);
    }

    // Draws every sheet and one more, and collects what the following
    // sheets printed.
    Gedruckt DrawAll(const AbzugDruckDaten& daten)
    {
        return Sammle(m_dc, daten.GetPlan().GetSheetCount(), QStringLiteral("^L\\d+$"),
                      [&](int blatt) { Draw(daten, blatt); });
    }

    // The report's promises for one set of rows.
    void ExpectSound(const AbzugDruckDaten& daten, const Gedruckt& g)
    {
        const AbzugRechner& rechner = daten.GetRechner();
        const AbzugZeilen& zeilen = daten.GetZeilen();
        // The drawn sheets with a block heading must be one fewer than the planned sheets.
        // Counting the extra sheet, that leaves two drawn sheets without a block.
        EXPECT_EQ(g.blaetterMitBloecken + 1, daten.GetPlan().GetSheetCount());
        for (int slot = 0; slot < kAbzugSlots; ++slot) {
            const QString name = QString::fromUtf8(kNamen[slot]);
            const QString abzug = QString::fromUtf8("Abzüge Einzelwerte ") + name;
            QStringList expected;
            // The printed running numbers of each deduction block must equal the calculator's
            // single items 1 to GetEinzelCount, in order, so no row is missing, doubled or moved.
            for (int n = 1; n <= rechner.GetEinzelCount(slot); ++n)
                expected << rechner.GetEinzelPosten(slot, n).m_strLfdNr;
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(g.zeilen.count(abzug) ? g.zeilen.at(abzug) : QStringList(), expected);
            if (!expected.isEmpty()) {
                ASSERT_EQ(g.summe.count(abzug), 1u);
                ASSERT_EQ(g.summe.at(abzug).size(), 1);
                // The block prints exactly one sum, which must equal, as a number, the leading
                // figure of the calculator's sum text.
                EXPECT_EQ(LocaleAtof(g.summe.at(abzug).front()), ParseLeadingDouble(rechner.GetEinzelSumme(slot)));
                const QStringList carries = g.uebertrag.count(abzug) ? g.uebertrag.at(abzug) : QStringList();
                const QStringList subtotals =
                    g.zwischensumme.count(abzug) ? g.zwischensumme.at(abzug) : QStringList();
                // Every subtotal at the foot of a sheet must reappear as the carry on the next
                // sheet, in the same order.
                EXPECT_EQ(carries, subtotals);
            }
            // Compensation blocks are checked only for the two base courses and the binder. Rows
            // are expected only when the evaluation marks that slot's single values, and the first
            // formatted column of each row is its running number.
            if (slot == kSlotTS || slot == kSlotTS2 || slot == kSlotBS) {
                QStringList ausgeglichen;
                if (daten.GetAuswertung().m_Abzug.m_bEinzel[static_cast<size_t>(slot)])
                    for (int n = 1; n <= zeilen.CountAusgleich(slot); ++n)
                        ausgeglichen << zeilen.FormatAusgleichRow(slot, n, daten.GetSpalten())[0];
                const QString key = QStringLiteral("Ausgleich Einzelwerte ") + name;
                EXPECT_EQ(g.zeilen.count(key) ? g.zeilen.at(key) : QStringList(), ausgeglichen);
            }
        }
    }

    ReportFixture m_fixture;
    ScriptedMessages m_messages;
    ReportLogos m_logos;
    RecordingDC m_dc{MapMode::LoMetric};
    CAuswertung m_a;
    std::vector<AbzugPunkt> m_punkte;
    double m_flaeche = 70.0; // every point's partial area
};

} // namespace

TEST_F(DruckAbzugTest, FortyFiveBinderRowsBreakAfterRowThirtyNine)
{
    // With 45 binder rows, sheet one is the summary, sheet two holds rows 1 to 39, and sheet three
    // holds the remaining six under the continued heading.
    m_a.m_Abzug.m_bEinzel[kSlotBS] = true;
    for (int i = 0; i < 45; ++i)
        AddPoint(0, 5.5f, 0, 0);
    const AbzugDruckDaten daten = Daten({false, false, true, false, false});
    ASSERT_EQ(daten.GetPlan().GetSheetCount(), 3);
    const Gedruckt g = DrawAll(daten);
    const QString block = QString::fromUtf8("Abzüge Einzelwerte Binderschicht");
    ASSERT_EQ(g.zeilen.at(block).size(), 45);
    // The running sum through row 39, with two decimals and a comma, is both the subtotal closing
    // sheet two and the carry opening sheet three.
    const QString bis39 =
        ToLocaleDecimal(daten.GetRechner().GetEinzelPosten(kSlotBS, 39).m_LaufendeSumme.Text(2));
    EXPECT_EQ(g.zwischensumme.at(block), QStringList{bis39});
    EXPECT_EQ(g.uebertrag.at(block), QStringList{bis39});
    ExpectSound(daten, g);

    Draw(daten, 2);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("L39")), 1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("L40")), 0);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Blatt-Nr.: 2 von 3")), 1);
    Draw(daten, 3);
    EXPECT_EQ(m_dc.CountText(QString::fromUtf8("Abzüge Einzelwerte Binderschicht (Fortsetzung)")), 1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("L40")), 1);
}

TEST_F(DruckAbzugTest, ThirtyRowsEndOnSheetTwoWithTheirSum)
{
    // Thirty rows fit on sheet two, so the block needs neither a subtotal nor a carry.
    m_a.m_Abzug.m_bEinzel[kSlotDS] = true;
    for (int i = 0; i < 30; ++i)
        AddPoint(0, 0, 2.8f, 0);
    const AbzugDruckDaten daten = Daten({false, false, false, true, false});
    EXPECT_EQ(daten.GetPlan().GetSheetCount(), 2);
    const Gedruckt g = DrawAll(daten);
    EXPECT_TRUE(g.zwischensumme.empty());
    EXPECT_TRUE(g.uebertrag.empty());
    ExpectSound(daten, g);
}

TEST_F(DruckAbzugTest, NoDeductionIsSaidOnSheetOne)
{
    m_a.m_Abzug.m_bEinzel.fill(true);
    m_a.m_Abzug.m_bMittel.fill(true);
    m_a.m_strGrenzMittel = {"9.00", "", "", "3.40", "8.50", "", "7.20", ""};
    for (int i = 0; i < 5; ++i)
        AddPoint(10.0f, 6.2f, 4.1f, 8.0f);
    // Both price modes must keep one sheet and the no-deduction sentence. Only the footnote 2) and
    // its markers depend on EP_berechnen.
    for (const bool epBerechnen : {true, false}) {
        m_a.m_Abzug.EP_berechnen = epBerechnen;
        const AbzugDruckDaten daten = Daten();
        EXPECT_EQ(daten.GetPlan().GetSheetCount(), 1);
        Draw(daten, 1);
        EXPECT_EQ(m_dc.CountText(QStringLiteral("Es gibt keinen Abzug durch Unterschreitung der Einbaudicke")), 1);
        EXPECT_EQ(m_dc.CountText(QStringLiteral("Ermittlung des Gesamtabzuges")), 0);
        EXPECT_EQ(m_dc.CountText(QStringLiteral("2)  = Berechnung des EP durch Summierung der EP der Einzelschichten")),
                  epBerechnen ? 0 : 1);
        EXPECT_EQ(m_dc.CountText(QStringLiteral(" 2)")), epBerechnen ? 0 : 2);
    }
}

TEST_F(DruckAbzugTest, SheetOneShowsTheCalculatorsFiguresWithTheBinderMeanValue)
{
    m_a.m_Abzug.m_bEinzel.fill(true);
    m_a.m_Abzug.m_bMittel.fill(true);
    m_a.m_strGrenzMittel[kSpalteBinderschicht] = QStringLiteral("5.95");
    for (int i = 0; i < 12; ++i)
        AddPoint(i % 3 ? 10.0f : 7.2f, 5.8f, i % 4 ? 4.0f : 2.9f, 8.0f);
    const AbzugDruckDaten daten = Daten();
    const AbzugRechner& rechner = daten.GetRechner();
    ASSERT_FALSE(rechner.GetMittel(kSlotBS).m_strAbzug.isEmpty());
    Draw(daten, 1);
    for (const int slot : {kSlotTS, kSlotTS2, kSlotBS, kSlotDS, kSlotDecke, kSlotGesamt}) {
        for (const QString& figure : {rechner.GetPreise().GetEP(slot), rechner.GetEinzelSumme(slot),
                                      rechner.GetMittel(slot).m_strAbzug, rechner.GetMaximum(slot)}) {
            if (!figure.isEmpty()) {
                EXPECT_GE(m_dc.CountText(ToLocaleDecimal(figure)), 1) << figure.toStdString();
            }
        }
    }
    EXPECT_GE(m_dc.CountText(ToLocaleDecimal(rechner.GetGesamtabzug())), 1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("[EUR]")), 7);
    EXPECT_EQ(m_dc.CountText(QStringLiteral(" 1)")), 11);
}

TEST_F(DruckAbzugTest, RandomBlocksPrintEveryRowOnceWithMatchingCarries)
{
    // The fixed seed keeps all 25 trials reproducible. Each trial draws 0 to 150 points and random
    // single-value flags for every slot, with values in tenths: base course 1 from 6.5 to 11.0,
    // binder 5.0 to 7.0, surface course 2.5 to 4.6 and base course 2 from 4.5 to 9.0.
    std::mt19937 random(20240615);
    std::uniform_int_distribution<int> points(0, 150);
    std::uniform_int_distribution<int> coin(0, 1);
    const auto tenths = [&](int from, int to) {
        return static_cast<float>(std::uniform_int_distribution<int>(from, to)(random)) / 10.0f;
    };
    for (int trial = 0; trial < 25; ++trial) {
        m_punkte.clear();
        for (int slot = 0; slot < kAbzugSlots; ++slot)
            m_a.m_Abzug.m_bEinzel[static_cast<size_t>(slot)] = coin(random) == 1;
        m_a.m_Abzug.Ausgleich_nur1Schicht = coin(random) == 1;
        const AbzugSchichten schichten{coin(random) == 1, coin(random) == 1, true, coin(random) == 1,
                                       m_a.m_Abzug.Ausgleich_nur1Schicht};
        const int n = points(random);
        for (int i = 0; i < n; ++i)
            AddPoint(tenths(65, 110), tenths(50, 70), tenths(25, 46), tenths(45, 90));
        SCOPED_TRACE(trial);
        const AbzugDruckDaten daten = Daten(schichten);
        ExpectSound(daten, DrawAll(daten));
    }
}

TEST_F(DruckAbzugTest, ASheetDrawnAloneEqualsTheSameSheetOfAFullRun)
{
    m_a.m_Abzug.m_bEinzel.fill(true);
    for (int i = 0; i < 90; ++i)
        AddPoint(i % 5 ? 10.0f : 7.0f, 5.6f, 4.0f, i % 7 ? 8.0f : 5.0f);
    const AbzugDruckDaten full = Daten();
    // Ninety points guarantee at least four sheets. Sheets 1 and 2 are drawn first on the same
    // data, so that sheet 3 is recorded after them.
    ASSERT_GE(full.GetPlan().GetSheetCount(), 4);
    for (int blatt = 1; blatt <= 3; ++blatt)
        Draw(full, blatt);
    const QStringList third = m_dc.Texts();
    // Fresh data drawing sheet 3 directly must print the same texts, so a sheet's content cannot
    // depend on which sheets were drawn before it.
    const AbzugDruckDaten alone = Daten();
    Draw(alone, 3);
    EXPECT_EQ(m_dc.Texts(), third);
}

TEST_F(DruckAbzugTest, ATargetThicknessOfZeroGivesNoPriceAndNoAmount)
{
    m_a.m_Abzug.m_bEinzel[kSlotBS] = true;
    m_a.m_Abzug.m_bMittel[kSlotBS] = true;
    // A binder target thickness of 0.0 would divide the shortfall by zero. No printed text may
    // contain nan or inf, the amount and unit price must stay empty, and the three rows still
    // print 0,50 and 0,0 three times each.
    m_a.m_strSD[kSpalteBinderschicht] = QStringLiteral("0.0");
    m_a.m_strGrenzMittel[kSpalteBinderschicht] = QStringLiteral("6.00");
    for (int i = 0; i < 3; ++i)
        AddPoint(0, 5.5f, 0, 0);
    const AbzugDruckDaten daten = Daten({false, false, true, false, false});
    ASSERT_EQ(daten.GetPlan().GetSheetCount(), 2);
    const QRegularExpression bad(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);
    for (const int blatt : {1, 2}) {
        Draw(daten, blatt);
        for (const QString& text : m_dc.Texts())
            EXPECT_FALSE(bad.match(text).hasMatch()) << text.toStdString();
    }
    EXPECT_EQ(m_dc.CountText(QStringLiteral("0,50")), 3);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("0,0")), 3);
    EXPECT_EQ(daten.GetRechner().GetEinzelPosten(kSlotBS, 1).m_strAbzug, QString());
    EXPECT_EQ(daten.GetRechner().GetPreise().GetEP(kSlotBS), QString());
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Summe")), 1);
}

// Surface-course blocks whose amounts are exact half cents (shortfall / SD x
// 3.75 x EP x area): each amount prints rounded up, from 5.625 to 10000.125,
// and a block's sum is the sum of its printed rows.
TEST_F(DruckAbzugTest, HalfCentAmountsPrintRoundedUpAndSumAsPrinted)
{
    // The shortfall is the limit minus the value. In the first case (3.60 - 3.5) / 4.0 x 3.75 x
    // 6.00 x 10 = 5.625, printed as 5,63. In the third, 0.4 / 4.0 x 3.75 x 266.67 x 100 =
    // 10000.125.
    const struct
    {
        const char* sd;
        const char* grenze;
        std::vector<float> werte;
        float ep;
        float flaeche;
        QStringList betraege;
        const char* summe;
    } faelle[] = {
        {"4.0", "3.60", {3.5f}, 6.00f, 10.0f, {"5,63"}, "5,63"},
        {"4.0", "3.65", {3.6f}, 10.00f, 100.0f, {"46,88"}, "46,88"},
        {"4.0", "3.60", {3.2f}, 266.67f, 100.0f, {"10000,13"}, "10000,13"},
        // 161.875, 485.625, 1133.125, 1780.625, 809.375: 4370.65, not 4370.63.
        {"9.0", "8.10", {8.0f, 7.8f, 7.4f, 7.0f, 7.6f}, 25.90f, 150.0f,
         {"161,88", "485,63", "1133,13", "1780,63", "809,38"}, "4370,65"},
    };
    m_a.m_Abzug.m_bMittel.fill(false);
    m_a.m_Abzug.m_bEinzel[kSlotDS] = true;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.summe);
        m_punkte.clear();
        for (const float wert : f.werte)
            AddPoint(0, 0, wert, 0);
        m_a.m_strSD[kSpalteDeckschicht] = QString::fromLatin1(f.sd);
        m_a.m_strGrenzEinzel[kSpalteDeckschicht] = QString::fromLatin1(f.grenze);
        m_a.m_strAbrDicke[kSpalteDeckschicht] = QString::fromLatin1(f.sd) + QLatin1Char('0');
        m_a.m_Abzug.AEP_DS = f.ep;
        m_flaeche = f.flaeche;
        const AbzugDruckDaten daten = Daten({false, false, false, true, false});
        const Gedruckt g = DrawAll(daten);
        const QString block = QString::fromUtf8("Abzüge Einzelwerte Deckschicht");
        ASSERT_EQ(g.zeilen.at(block).size(), f.betraege.size());
        Draw(daten, 2);
        const QStringList texte = m_dc.Texts();
        Dezimal gedruckt;
        for (qsizetype n = 0; n < f.betraege.size(); ++n) {
            // LfdNr, shortfall, SD, EP, area, amount.
            const qsizetype i = texte.indexOf(g.zeilen.at(block)[n]);
            ASSERT_GE(i, 0);
            // The expected price goes through the same float-to-Dezimal conversion as the report,
            // so 266.67f is compared as it prints.
            EXPECT_EQ(texte[i + 3], ToLocaleDecimal(Dezimal::AusWert(f.ep).Text(2)));
            EXPECT_EQ(texte[i + 5], f.betraege[n]);
            // Adding the printed, already rounded amounts gives the figure the block's sum must
            // show.
            gedruckt += Dezimal::AusText(texte[i + 5]);
        }
        EXPECT_EQ(g.summe.at(block), QStringList{QString::fromLatin1(f.summe)});
        EXPECT_EQ(ToLocaleDecimal(gedruckt.Text(2)), QString::fromLatin1(f.summe));
    }
}

// Figures a single cannot hold print with their cents: the typed total area
// of the surface course's mean value on sheet 1, a point's partial area on
// sheet 2, and the amounts computed from them.
TEST_F(DruckAbzugTest, AreasBeyondASinglesReachPrintWithTheirCents)
{
    CAbzugsberechnung& abzug = m_a.m_Abzug;
    // Both parsers read typed figures with a comma into abzug, and the test goes on only when each
    // returns -1.
    ASSERT_EQ(TakeAbzugPreise(abzug, {QString(), QString(), QString(), QStringLiteral("12,50")}), -1);
    ASSERT_EQ(TakeAbzugFlaechen(abzug, QString(),
                                {QString(), QString(), QString(), QStringLiteral("200000,01"), QString()}),
              -1);
    abzug.m_bMittel.fill(false);
    abzug.m_bMittel[kSlotDS] = true;
    abzug.m_bEinzel[kSlotDS] = true;
    m_a.m_strSD[kSpalteDeckschicht] = QStringLiteral("10.0");
    m_a.m_strGrenzEinzel[kSpalteDeckschicht] = QStringLiteral("9.00");
    m_a.m_strAbrDicke[kSpalteDeckschicht] = QStringLiteral("8.50");
    m_a.m_strGrenzMittel[kSpalteDeckschicht] = QStringLiteral("9.00");
    AddPoint(0, 0, 8.0f, 0);
    // A float keeps 24 significant bits, so between 131072 (2^17) and 262144 it moves in steps of
    // 1/64 = 0.015625, and neither 131072.01 nor 200000.01 fits exactly. m_flaeche is a double and
    // reaches the rows through the area callback.
    m_flaeche = 131072.01;
    const AbzugDruckDaten daten = Daten({false, false, false, true, false});

    // 0.50 / 10.0 x 3.75 x 10.63 x 200000.01 = 398625.0199.
    Draw(daten, 1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("200000,01")), 1);
    EXPECT_GE(m_dc.CountText(QStringLiteral("398625,02")), 1);
    // 1.00 / 10.0 x 3.75 x 10.63 x 131072.01 = 522485.7999.
    Draw(daten, 2);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("131072,01")), 1);
    EXPECT_GE(m_dc.CountText(QStringLiteral("522485,80")), 1);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

// A work item of 60 points split into two billing areas (points 1 to 30 and
// 31 to 60): each area's deduction report lists only its own points, and the
// two areas' single-value rows together are exactly the work item's.
class DruckAbzugBereichTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Writes the 60-point work item to the database, then narrows its existing billing area to
        // points 1 to 30 and adds a copy covering 31 to 60.
        ReportWorkItem::Write(m_fixture);
        CDb& db = m_fixture.Db();
        m_bereiche[0].Bauleistung_ID = ReportFixture::kBauleistung;
        m_bereiche[0].AbrBer_ID = ReportFixture::kAbrBer;
        ASSERT_TRUE(db.GetAbrBereich(m_bereiche[0]));
        m_bereiche[0].LfdNr_von = 1;
        m_bereiche[0].LfdNr_bis = 30;
        ASSERT_TRUE(db.UpdateAbrBer(m_bereiche[0]));
        m_bereiche[1] = m_bereiche[0];
        m_bereiche[1].AbrBer_ID = -1;
        m_bereiche[1].LfdNr_von = 31;
        m_bereiche[1].LfdNr_bis = 60;
        ASSERT_TRUE(db.AddAbrBereich(m_bereiche[1]));
    }

    // The report of the whole work item (-1) or of area 0 or 1, evaluated as
    // the view does it.
    Gedruckt Report(int bereich)
    {
        CDb& db = m_fixture.Db();
        CAuswertung a;
        a.Calculate(db);
        // The area restriction comes before ComputeAusgleich and SetAbrDicken, so compensation and
        // billing thicknesses are worked out from the restricted points before MakePages lays out
        // the sheets.
        if (bereich >= 0)
            RestrictToArea(a, m_bereiche[bereich]);
        CAusgleich ausgleich;
        a.ComputeAusgleich(ausgleich);
        a.SetAbrDicken(ausgleich);
        const ReportPages pages = CDruckAbzug::MakePages(db, a);
        // Running numbers here are plain digits. The extra sheet past pageCount only clears the
        // dc, so it records nothing.
        return Sammle(m_dc, pages.pageCount, QStringLiteral("^\\d+$"), [&](int blatt) {
            m_dc.Clear();
            if (blatt <= pages.pageCount)
                pages.drawPage(m_dc, kPage, blatt, m_logos);
        });
    }

    ReportFixture m_fixture;
    ScriptedMessages m_messages;
    ReportLogos m_logos;
    RecordingDC m_dc{MapMode::LoMetric};
    std::array<CAbrBereich, 2> m_bereiche;
};

TEST_F(DruckAbzugBereichTest, TwoAreasTogetherBillExactlyTheWorkItemsRows)
{
    const Gedruckt ganz = Report(-1);
    const Gedruckt eins = Report(0);
    const Gedruckt zwei = Report(1);
    ASSERT_FALSE(ganz.zeilen.empty());
    int zeilen = 0;
    for (const auto& [block, nummern] : ganz.zeilen) {
        SCOPED_TRACE(block.toStdString());
        const QStringList ersteZeilen = eins.zeilen.count(block) ? eins.zeilen.at(block) : QStringList();
        const QStringList zweiteZeilen = zwei.zeilen.count(block) ? zwei.zeilen.at(block) : QStringList();
        // Area one's rows must all be 30 or below and area two's 31 or above. Joined in that
        // order, they must be exactly the whole report's rows, and the figures after them must
        // match too.
        for (const QString& nummer : ersteZeilen)
            EXPECT_LE(nummer.toInt(), 30) << nummer.toStdString();
        for (const QString& nummer : zweiteZeilen)
            EXPECT_GE(nummer.toInt(), 31) << nummer.toStdString();
        EXPECT_EQ(ersteZeilen + zweiteZeilen, nummern);
        // The shortfall (or the value before compensation) of every row too.
        const QStringList ersteWerte = eins.werte.count(block) ? eins.werte.at(block) : QStringList();
        const QStringList zweiteWerte = zwei.werte.count(block) ? zwei.werte.at(block) : QStringList();
        EXPECT_EQ(ersteWerte + zweiteWerte, ganz.werte.at(block));
        zeilen += static_cast<int>(nummern.size());
    }
    // More than ten rows in all keep the comparison from passing on nearly empty blocks.
    EXPECT_GT(zeilen, 10);
    for (const auto& [block, nummern] : eins.zeilen)
        EXPECT_TRUE(ganz.zeilen.count(block)) << block.toStdString();
    for (const auto& [block, nummern] : zwei.zeilen)
        EXPECT_TRUE(ganz.zeilen.count(block)) << block.toStdString();
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}
