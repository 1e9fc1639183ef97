/*
 * Tests how the compensation sheet is drawn. SetUp fills a CAusgleich with five layers, a place, a
 * date and a remark, and sets the work item's layer ids and compensation rule. Draw prints into a
 * LoMetric recording device context and keeps the printer's tab arrays, column width and row
 * height. Layer rows sit at even offsets k = 4 to 16 below tab row 16, with their text half a row
 * above m_y[16 + k]. The value helpers find texts at those positions. The last test instead
 * computes a real evaluation and compensation from the database and draws through MakePages.
 */
#include "reports/CDruckAusgleich.h"

#include "core/db/CDb.h"
#include "core/evaluation/CAusgleich.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/StringHelpers.h"
#include "reports/ReportLogos.h"
#include "support/DezimalLiteral.h"
#include "support/RecordingDC.h"
#include "support/ReportFixture.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

namespace {

// LoMetric page in which y falls going down.
const ReportRect kPage{0, 0, 2000, -2870};

class DruckAusgleichTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUserDecimalSeparator(u',');
        m_auswertung.m_strVorschriften = QStringLiteral("ZTV Asphalt - StB 07 (Fassung: 07)");
        // Arguments are slot, target, actual, excess, deficit and billing thickness. In the stored
        // record the deficit comes before the excess.
        Layer(CAusgleich::kDeckschicht, 4.0_dz, 4.3_dz, 0.3_dz, 0_dz, 4.2_dz);
        Layer(CAusgleich::kBinderschicht, 6.0_dz, 5.8_dz, 0_dz, 0.2_dz, 6.0_dz);
        // An excess of 0.004 lies below half a hundredth, which tests the rounding of the excess
        // column.
        Layer(CAusgleich::kTragschicht2, 8.0_dz, 8.004_dz, 0.004_dz, 0_dz, 8.0_dz);
        Layer(CAusgleich::kTragschicht1, 10.0_dz, 10.004_dz, 0.004_dz, 0_dz, 10.0_dz);
        Layer(CAusgleich::kFundationsschicht, 20.0_dz, 20.0_dz, 0_dz, 0_dz, 20.0_dz);
        m_ausgleich.m_strOrt = QString::fromUtf8("Brühl");
        m_ausgleich.m_nDatum = 1718445600;
        m_ausgleich.m_strText = {QStringLiteral("Ausgleich: 0.20 cm von 'Deckschicht' 4.30 nach 'Binderschicht' 5.80")};
        // Binder course present, compensation from the layer directly above only, and both base
        // courses present.
        SetWorkItem(true, true, true);
    }

    void TearDown() override { SetUserDecimalSeparator(QChar()); }

    void Layer(int slot, const Dezimal& sd, const Dezimal& ist, const Dezimal& mehr, const Dezimal& minder,
               const Dezimal& ad)
    {
        AusgleichSchicht& s = m_ausgleich.m_Schicht[static_cast<size_t>(slot)];
        s = {sd, ist, minder, mehr, ad, 1, 0};
    }

    // Base courses 1 and 2 both asphalt base courses; binder course and the
    // compensation rule as given.
    void SetWorkItem(bool binder, bool nurEine, bool bothBases)
    {
        CBauleistung bl;
        bl.Bauleistung_ID = ReportFixture::kBauleistung;
        ASSERT_TRUE(m_fixture.Db().GetBauleistung(bl));
        bl.Deckschicht_ID = 6;
        bl.Binderschicht_ID = binder ? 3 : 0;
        bl.Tragschicht_ID = 3;
        bl.Tragschicht2_ID = bothBases ? 4 : 0;
        bl.Ausgleich_nur1Schicht = nurEine;
        ASSERT_TRUE(m_fixture.Db().UpdateBauleistung(bl));
    }

    void Draw()
    {
        m_dc.Clear();
        // A new printer is built on every call, so its tab arrays reflect the current data.
        CDruckAusgleich druck(m_fixture.Db(), m_logos, m_dc, kPage, 63, true);
        druck.PrintAusgleich(m_dc, m_auswertung, m_ausgleich);
        m_x = druck.m_Spalten;
        m_y = druck.m_Zeilen;
        m_w = druck.m_nSpaltenBreite;
        m_h = druck.m_nZeilenHoehe;
    }

    // The layer names in the order of their rows.
    QStringList LayerRows() const
    {
        QStringList names;
        for (const RecordedCall& call : m_dc.OfKind(RecordedCall::Kind::Text))
            for (int k = 4; k <= 16; k += 2)
                if (call.x == m_x[1] && call.y == m_y[16 + k] - m_h / 2)
                    names << call.text;
        return names;
    }

    // The text at a value position in layer row k.
    QString ValueAt(int x, int k) const
    {
        for (const RecordedCall& call : m_dc.OfKind(RecordedCall::Kind::Text))
            if (call.x == x && call.y == m_y[16 + k] - m_h / 2)
                return call.text;
        return QStringLiteral("<none>");
    }

    // The excess is placed an eighth of a column into column 5, and the deficit three eighths into
    // column 6.
    int Mehr() const { return m_x[5] + m_w / 8; }
    int Minder() const { return m_x[6] + 3 * m_w / 8; }

    ReportFixture m_fixture;
    ScriptedMessages m_messages;
    ReportLogos m_logos;
    RecordingDC m_dc{MapMode::LoMetric};
    CAuswertung m_auswertung;
    CAusgleich m_ausgleich;
    CTabulatorArray m_x;
    CTabulatorArray m_y;
    int m_w = 0;
    int m_h = 0;
};

} // namespace

TEST_F(DruckAusgleichTest, RuleLineAndLegendNameTheCompensationRule)
{
    struct Case
    {
        bool nurEine;
        int spAuswertung;
        const char* rule;
        const char* legend;
    };
    const Case cases[] = {
        {true, 0, "(Ausgleich der Minderdicke mit der Mehrdicke der unmittelbar darüberliegenden Schicht)",
         "der Abzugsberechnung die Mehreinbaudicke der unmittelbar darüberliegenden Schicht"},
        {false, 0, "(Ausgleich der Minderdicke mit der Mehrdicke aller darüberliegender Schichten)",
         "der Abzugsberechnung die Mehreinbaudicken aller darüberliegenden Schichten"},
        // LSA is compensated over all layers whatever the flag says.
        {true, CBauleistung::kSpLSA, "(Ausgleich der Minderdicke mit der Mehrdicke aller darüberliegender Schichten)",
         "der Abzugsberechnung die Mehreinbaudicken aller darüberliegenden Schichten"},
    };
    // The three cases are the one-layer flag set, the flag cleared, and LSA evaluation with the
    // flag set, which still prints the all-layers texts.
    for (const Case& c : cases) {
        SetWorkItem(true, c.nurEine, true);
        CBauleistung bl;
        bl.Bauleistung_ID = ReportFixture::kBauleistung;
        ASSERT_TRUE(m_fixture.Db().GetBauleistung(bl));
        // Set after SetWorkItem, which rewrites the work item, so this update is the last one.
        bl.SpAuswertung = c.spAuswertung;
        ASSERT_TRUE(m_fixture.Db().UpdateBauleistung(bl));
        Draw();
        const RecordedCall* rule = m_dc.FindText(QString::fromUtf8(c.rule));
        ASSERT_NE(rule, nullptr) << c.rule;
        // The rule line sits on tab row 13. The legend sits on row 56 in a font of height -33.
        EXPECT_EQ(rule->y, m_y[13]);
        const RecordedCall* legend = m_dc.FindText(QString::fromUtf8(c.legend));
        ASSERT_NE(legend, nullptr) << c.legend;
        EXPECT_EQ(legend->y, m_y[56]);
        EXPECT_EQ(legend->font.height, -33);
    }
}

TEST_F(DruckAusgleichTest, LayersInOrderFromTheTopWithTheirFormats)
{
    Draw();
    EXPECT_EQ(LayerRows(), (QStringList{"Deckschicht", "Binderschicht", "Tragschicht 2", "Tragschicht 1",
                                        QString::fromUtf8("Fundationssch."), ""}));
    // Row 4 is the surface course. Its target shows one decimal and its actual two, and the zero
    // deficit prints empty.
    EXPECT_EQ(ValueAt(m_x[2] + 5 * m_w / 8, 4), QStringLiteral("4,0"));
    EXPECT_EQ(ValueAt(m_x[3] + 7 * m_w / 8, 4), QStringLiteral("4,30"));
    EXPECT_EQ(ValueAt(Mehr(), 4), QStringLiteral("0,30"));
    EXPECT_EQ(ValueAt(Minder(), 4), QString());
    EXPECT_EQ(ValueAt(m_x[8], 4), QStringLiteral("4,20"));
    // An excess below half a hundredth: "0,00" for base course 2, nothing
    // for base course 1; the foundation layer shows its zeros.
    EXPECT_EQ(ValueAt(Mehr(), 8), QStringLiteral("0,00"));
    EXPECT_EQ(ValueAt(Mehr(), 10), QString());
    EXPECT_EQ(ValueAt(Mehr(), 12), QStringLiteral("0,00"));
    EXPECT_EQ(ValueAt(Minder(), 12), QStringLiteral("0,00"));
}

TEST_F(DruckAusgleichTest, WithoutBinderCourseBaseCourseTwoFollowsTheSurfaceCourse)
{
    // Both the compensation data and the work item must drop the binder course for its row to
    // disappear.
    m_ausgleich.m_Schicht[CAusgleich::kBinderschicht].m_bVorhanden = 0;
    SetWorkItem(false, false, true);
    Draw();
    const QStringList rows = LayerRows();
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0], QStringLiteral("Deckschicht"));
    EXPECT_EQ(rows[1], QStringLiteral("Tragschicht 2"));
}

TEST_F(DruckAusgleichTest, FurtherLayerOneOnlyWithAValueOrNameTwoAlways)
{
    Draw();
    // Before any further-layer data there are six rows, and row k = 14 carries an empty target
    // text.
    EXPECT_EQ(LayerRows().size(), 6);
    EXPECT_EQ(ValueAt(m_x[2] + 5 * m_w / 8, 14), QString());

    // Naming further layer 2 and giving further layer 1 a target and an actual adds a seventh row.
    m_ausgleich.m_strNameOB2 = QStringLiteral("Vlies");
    m_ausgleich.m_OB1.m_Soll = 3.0_dz;
    m_ausgleich.m_OB1.m_Ist = 3.0_dz;
    Draw();
    EXPECT_EQ(LayerRows(), (QStringList{"Deckschicht", "Binderschicht", "Tragschicht 2", "Tragschicht 1",
                                        QString::fromUtf8("Fundationssch."), "", "Vlies"}));
    EXPECT_EQ(ValueAt(m_x[2] + 5 * m_w / 8, 14), QStringLiteral("3,00"));
    EXPECT_EQ(ValueAt(Mehr(), 14), QString());
}

// A further layer's figures print as its row in the compensation dialog
// takes and shows them: target, actual, excess, deficit and billing
// thickness each with two decimals, none of them left out but 0.
TEST_F(DruckAusgleichTest, AFurtherLayerPrintsItsFiguresAsTheDialogShowsThem)
{
    const struct
    {
        Dezimal soll;
        Dezimal ist;
        Dezimal ad;
        QStringList texte; // target, actual, excess, deficit, billing thickness
    } faelle[] = {
        {999.94_dz, 999.99_dz, 999.95_dz, {"999,94", "999,99", "0,05", "", "999,95"}},
        {4.05_dz, 3.5_dz, 0_dz, {"4,05", "3,50", "", "0,55", ""}},
        {0.5_dz, 0_dz, 0_dz, {"0,50", "", "", "", ""}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.texte.join(u'|').toStdString());
        // The excess and the deficit start empty, and ComputeDifferences derives them. In the
        // first case 999,99 - 999,94 gives an excess of 0,05; in the second 4,05 - 3,50 gives a
        // deficit of 0,55.
        m_ausgleich.m_OB1 = {f.soll, f.ist, {}, {}, f.ad};
        m_ausgleich.m_OB1.ComputeDifferences();
        Draw();
        const QStringList gedruckt{ValueAt(m_x[2] + 5 * m_w / 8, 14), ValueAt(m_x[3] + 7 * m_w / 8, 14),
                                   ValueAt(Mehr(), 14), ValueAt(Minder(), 14), ValueAt(m_x[8], 14)};
        EXPECT_EQ(gedruckt, f.texte);
    }
}

TEST_F(DruckAusgleichTest, RemarksAndSignatures)
{
    Draw();
    const RecordedCall* remark = m_dc.FindText(m_ausgleich.m_strText[0]);
    ASSERT_NE(remark, nullptr);
    // The remark sits a sixth of a row below tab row 36.
    EXPECT_EQ(remark->y, m_y[36] + m_h / 6);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Bemerkungen:    ")), 1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Legende:    ")), 1);
    EXPECT_EQ(m_dc.CountText(QString::fromUtf8("Brühl, den 15.06.2024")), 1);

    // With both evaluation flags set, the signature block shows one "Ort / Datum:" label instead
    // of the contractor and client labels.
    m_fixture.Db().m_Standard.Ausw_AG = true;
    m_fixture.Db().m_Standard.Ausw_AN = true;
    Draw();
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Ort / Datum:")), 1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Aufgestellt AN:")), 0);
    EXPECT_EQ(m_dc.CountText(QString::fromUtf8("Geprüft AG:")), 0);
}

// The sheet is signed with the evaluation's place and date, as the
// evaluation sheet is, though the compensation's own place is the preset
// "Ort"; "Ort" only where the evaluation has no place.
TEST_F(DruckAusgleichTest, SignedWithTheEvaluationsPlaceAndDate)
{
    CDb& db = m_fixture.Db();
    CBauleistung bl;
    bl.Bauleistung_ID = ReportFixture::kBauleistung;
    ASSERT_TRUE(db.GetBauleistung(bl));
    bl.Auswertungsort = QString::fromUtf8("Tübingen");
    bl.Auswertungsdatum = 1718445600; // 15.06.2024
    bl.AD_Ort = QStringLiteral("Ort");
    bl.AD_Datum = 0;
    // Automatic calculation is switched on for the evaluation the lambda computes.
    bl.autom_Berechnung = true;
    ASSERT_TRUE(db.UpdateBauleistung(bl));
    // Recomputes the evaluation and the compensation each time, so changes to the work item show
    // on the page.
    const auto druck = [&] {
        CAuswertung auswertung;
        auswertung.Calculate(db);
        CAusgleich ausgleich;
        auswertung.ComputeAusgleich(ausgleich);
        const ReportPages pages = CDruckAusgleich::MakePages(db, auswertung, ausgleich);
        m_dc.Clear();
        pages.drawPage(m_dc, kPage, 1, m_logos);
    };
    druck();
    EXPECT_EQ(m_dc.CountText(QString::fromUtf8("Tübingen, den 15.06.2024")), 1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Ort, den 15.06.2024")), 0);

    // Without an evaluation place and date, the compensation's own place and date are used.
    bl.Auswertungsort.clear();
    bl.Auswertungsdatum = 0;
    bl.AD_Datum = 1718445600;
    ASSERT_TRUE(db.UpdateBauleistung(bl));
    druck();
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Ort, den 15.06.2024")), 1);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}
