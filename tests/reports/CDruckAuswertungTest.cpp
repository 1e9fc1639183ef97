/*
 * Tests the thickness-evaluation report CDruckAuswertung by recording its drawing calls and
 * checking where texts, lines and fills land. The fixture fills a CAuswertung with rows, column
 * targets and a place and date, and selects a range. Sheet, or a screen draw, then builds a fresh
 * CDruckAuswertung, prints into the cleared recording and copies its grid through Keep. The
 * helpers find calls only by exact coordinates taken from that copied grid. A band's text baseline
 * lies a sixth of the row height below its row line, and values sit at their column's centre, so
 * every lookup must follow a draw.
 */
#include "reports/CDruckAuswertung.h"

#include "core/db/CDb.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/CKonvert.h"
#include "core/model/NumberText.h"
#include "core/model/StringHelpers.h"
#include "reports/ReportLogos.h"
#include "support/RecordingDC.h"
#include "support/ReportFixture.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

namespace {

// Printable area in 0.1 mm units with y falling below zero downward: 200 mm wide and 287 mm high.
const ReportRect kPage{0, 0, 2000, -2870};

// Value columns by column line: 3 foundation, 4 base course 1, 5 base
// course 2, 6 binder, 7 surface course, 8 "Decke", 9 total.
constexpr int kSpalteZuLinie[kAuswSpalten] = {4, 6, -1, 7, 8, 9, 5, 3};

// Each test owns its own fixture database, logos, recording device and evaluation, so nothing
// carries over between tests.
class DruckAuswertungTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With a comma as decimal separator, values stored as "7.50" print as "7,50", and every
        // expected text below uses commas.
        SetUserDecimalSeparator(u',');
        // The empty entries belong to the value column that kSpalteZuLinie gives no line; the last
        // column has an SD but no single-value limit.
        const QString sd[kAuswSpalten] = {"10.0", "6.0", "", "4.0", "10.0", "28.0", "8.0", "20.0"};
        const QString limit[kAuswSpalten] = {"7.50", "6.00", "", "3.00", "8.50", "25.20", "5.50", ""};
        for (int c = 0; c < kAuswSpalten; ++c) {
            m_a.m_strSD[c] = sd[c];
            m_a.m_strGrenzEinzel[c] = limit[c];
        }
        // Place and date come back joined as "Brühl, den 15.06.2024" in the signature area.
        m_a.m_strOrt = QString::fromUtf8("Brühl");
        m_a.m_strDatum = QStringLiteral("15.06.2024");
    }

    // Clears the separator set in SetUp so the comma does not reach later tests.
    void TearDown() override { SetUserDecimalSeparator(QChar()); }

    // Appends a row with the value x in every column (0: none) at the
    // station given (km), or at the row's own station 2 km + n m; `ditto`
    // shows the ditto mark.
    void AddRow(double x, float station = -1.0f, bool ditto = false)
    {
        CAuswertungszeile z;
        // The running number is the row's 1-based list position, so rows appended after a clear()
        // start again at 1; the first row's own station is 2001 / 1000 = 2.001 km.
        const int n = static_cast<int>(m_a.m_Zeilen.size()) + 1;
        z.SetLfdNr(static_cast<float>(n));
        const float eigene = static_cast<float>(2000 + n) / 1000.0f;
        // A negative station means none was given and picks the row's own one.
        z.SetStation(station < 0.0f ? eigene : station, CKonvert::DecimalComma, ditto);
        // A value of 0 stands for no measurement and does not count in means, as
        // SubtotalMeanRoundsAsTheEvaluation shows.
        for (int c = 0; c < kAuswSpalten; ++c)
            if (c != kSpalteAbi2)
                z.SetValue(c, x);
        m_a.m_Zeilen.push_back(z);
    }

    void AddRows(int n, double x = 4.0)
    {
        for (int i = 0; i < n; ++i)
            AddRow(x);
        // Selecting the whole list after appending puts the new rows into the printed range;
        // GetRowCount() - 1 is the last index.
        m_a.SelectRange(0, m_a.GetRowCount() - 1);
    }

    // The layers live in the fixture database's construction work record, which the report is
    // given, so the record is read, changed and written back; the variant goes straight into the
    // evaluation.
    void SetLayers(int16_t ts1, int16_t ts2, int16_t bs, int16_t ds, int variante)
    {
        CBauleistung bl;
        bl.Bauleistung_ID = ReportFixture::kBauleistung;
        ASSERT_TRUE(m_fixture.Db().GetBauleistung(bl));
        bl.Tragschicht_ID = ts1;
        bl.Tragschicht2_ID = ts2;
        bl.Binderschicht_ID = bs;
        bl.Deckschicht_ID = ds;
        ASSERT_TRUE(m_fixture.Db().UpdateBauleistung(bl));
        m_a.m_nVariante = variante;
    }

    // Counts sheets for the selected range's rows: 29 on the first sheet, 28 on each later one,
    // and still one sheet for an empty range.
    int Sheets() const { return CDruckAuswertung::GetSheetCount(CDruckAuswertung::GetRangeRows(m_a)); }

    // Draws sheet s of all sheets and keeps its grid.
    void Sheet(int s)
    {
        m_dc.Clear();
        // The last sheet lays out 63 rows and earlier sheets 56, both on the 63-row grid, so the
        // bands sit at the same heights on every sheet.
        CDruckAuswertung druck(m_fixture.Db(), m_logos, m_dc, kPage, s == Sheets() ? 63 : 56, true);
        // s is 1-based; the total count goes along for the "Blatt-Nr.: s von n" line.
        druck.PrintAuswertungSheet(m_dc, m_a, s, Sheets());
        Keep(druck);
    }

    void Keep(const CDruckAuswertung& druck)
    {
        // Copies the grid while the report object lives, because every lookup helper compares
        // against these lines and sizes.
        m_x = druck.m_Spalten;
        m_y = druck.m_Zeilen;
        m_h = druck.m_nZeilenHoehe;
        m_unten = druck.m_nUnten;
        m_rechts = druck.m_nRechts;
        m_w = druck.m_nSpaltenBreite;
    }

    // Baseline of texts in band b: a sixth of the row height below row line b, e.g. 41 / 6 = 6
    // units for a 41-unit row, as y falls downward.
    int Band(int b) const { return m_y[b] - m_h / 6; }

    // The texts written in band b at the middle of the column left of line c.
    QStringList TextsAt(int c, int band) const
    {
        QStringList texts;
        // Matching is exact on both coordinates, so a text drawn in that column at another offset
        // is not found.
        for (const RecordedCall& call : m_dc.OfKind(RecordedCall::Kind::Text))
            if (call.x == m_x.GetCenter(c, -1) && call.y == Band(band))
                texts << call.text;
        return texts;
    }

    QString TextAt(int c, int band) const
    {
        const QStringList texts = TextsAt(c, band);
        // A null QString when nothing was written there; it compares equal to an empty expected
        // text.
        return texts.isEmpty() ? QString() : texts.front();
    }

    // The running number written; nullptr when none.
    const RecordedCall* LfdNr(const QString& text) const
    {
        for (const RecordedCall& call : m_dc.Calls())
            if (call.kind == RecordedCall::Kind::Text && call.x == m_x.GetPercent(2, 25, -1) && call.text == text)
                return &call;
        return nullptr;
    }

    // Running numbers written, in order.
    QStringList LfdNrs() const
    {
        QStringList numbers;
        // Collects every text at that x in drawing order, so any other text placed there would
        // show up too.
        for (const RecordedCall& call : m_dc.OfKind(RecordedCall::Kind::Text))
            if (call.x == m_x.GetPercent(2, 25, -1))
                numbers << call.text;
        return numbers;
    }

    // Thin vertical lines at x[1] that span exactly band b.
    int RowLinesIn(int firstBand, int lastBand) const
    {
        int count = 0;
        for (const RecordedCall& call : m_dc.OfKind(RecordedCall::Kind::Polyline))
            for (int b = firstBand; b <= lastBand; ++b)
                if (call.points == std::vector<QPoint>{{m_x[1], m_y[b]}, {m_x[1], m_y[b + 1]}})
                    ++count;
        return count;
    }

    // On these sheets rectangles come only from mark fills: with marking off, none are recorded.
    std::vector<RecordedCall> Fills() const { return m_dc.OfKind(RecordedCall::Kind::Rectangle); }

    // The fills of the body band b.
    std::vector<RecordedCall> FillsIn(int b) const
    {
        std::vector<RecordedCall> fills;
        // A fill reaches down to the row line below its band, so its bottom identifies the band.
        for (const RecordedCall& call : Fills())
            if (call.rect.bottom == m_y[b + 1])
                fills.push_back(call);
        return fills;
    }

    ReportFixture m_fixture;
    ScriptedMessages m_messages;
    ReportLogos m_logos;
    // LoMetric: logical units of 0.1 mm, matching kPage.
    RecordingDC m_dc{MapMode::LoMetric};
    CAuswertung m_a;
    // Column and row lines of the last drawn page, as copied by Keep.
    CTabulatorArray m_x;
    CTabulatorArray m_y;
    int m_h = 0;
    int m_w = 0;
    int m_unten = 0;
    int m_rechts = 0;
};

// Decimal texts from from to to, inclusive, as running numbers are printed; empty when from is
// greater than to.
QStringList Numbers(int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QString::number(i);
    return list;
}

} // namespace

TEST(CDruckAuswertung, ColumnValueIndexAndSheetCount)
{
    const int codes[] = {4, 4, 4, 4, 0, 1, 2, 3, 5, 6, 4};
    for (int c = 0; c <= 10; ++c)
        EXPECT_EQ(CDruckAuswertung::GetColumnValueIndex(c), codes[c]) << c;
    // 29 rows on the first sheet and 28 on each further one: 57 = 29 + 28 still fits two sheets,
    // 58 needs a third, and zero rows print one sheet.
    const std::pair<int, int> sheets[] = {{0, 1}, {1, 1}, {29, 1}, {30, 2}, {57, 2}, {58, 3}, {85, 3}, {86, 4}};
    for (const auto& [rows, count] : sheets)
        EXPECT_EQ(CDruckAuswertung::GetSheetCount(rows), count) << rows;
}

TEST_F(DruckAuswertungTest, TwentyNineRowsFillOneSheet)
{
    AddRows(29);
    ASSERT_EQ(Sheets(), 1);
    Sheet(1);
    EXPECT_EQ(LfdNrs(), Numbers(1, 29));
    // Rows fill bands 25 to 53; bands 54 to 62 hold the total area and get no per-row lines.
    EXPECT_EQ(LfdNr(QStringLiteral("29"))->y, Band(53));
    EXPECT_EQ(RowLinesIn(54, 62), 0);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Summe")), 1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Zwischensumme")), 0);
    EXPECT_EQ(m_dc.CountText(QString::fromUtf8("Übertrag")), 0);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Blatt-Nr.: 1 von 1")), 1);
}

TEST_F(DruckAuswertungTest, ThirtyRowsGiveASecondSheetWithCarryOneRowAndEmptyRows)
{
    AddRows(30);
    ASSERT_EQ(Sheets(), 2);
    // A first sheet that is not the last ends with a subtotal, not a total.
    Sheet(1);
    EXPECT_EQ(LfdNrs(), Numbers(1, 29));
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Zwischensumme")), 1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Summe")), 0);

    Sheet(2);
    EXPECT_EQ(m_dc.FindText(QString::fromUtf8("Übertrag"))->y, m_y[25] - m_h / 6);
    EXPECT_EQ(TextAt(7, 25), QStringLiteral("116,00"));
    EXPECT_EQ(LfdNrs(), QStringList{"30"});
    // The one remaining row follows in band 26, and the 27 bands from 27 to 53 stay empty but
    // ruled.
    EXPECT_EQ(LfdNr(QStringLiteral("30"))->y, Band(26));
    EXPECT_EQ(RowLinesIn(27, 53), 27);
    EXPECT_EQ(RowLinesIn(54, 62), 0);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Summe")), 1);
    // The total counts all 30 rows: 30 × 4,00 = 120,00.
    EXPECT_EQ(TextAt(7, 54), QStringLiteral("120,00"));
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Zwischensumme")), 0);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Blatt-Nr.: 2 von 2")), 1);
}

TEST_F(DruckAuswertungTest, AnEmptyRangePrintsOneSheetWithHeadEmptyRowsAndTotals)
{
    // A last index of -1 gives an empty range.
    m_a.SelectRange(0, -1);
    ASSERT_EQ(Sheets(), 1);
    Sheet(1);
    EXPECT_TRUE(LfdNrs().isEmpty());
    // All 29 first-sheet bands are ruled, though none holds a row.
    EXPECT_EQ(RowLinesIn(25, 53), 29);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Auswertung der Dickenmessung")), 1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Summe")), 1);
}

TEST_F(DruckAuswertungTest, HeadsAndTotalFormulaFollowTheLayers)
{
    struct Case
    {
        int16_t ts1, ts2, bs, ds;
        int variante;
        const char* formula;
        bool sechsPlusSieben;
        const char* kopf8;
        const char* kopf3;
    };
    const Case cases[] = {
        {0, 0, 3, 6, 4, "", true, "Decke +", ""},
        {3, 0, 3, 6, 11, "4+8", true, "Decke +", "Asphalt-"},
        {3, 4, 0, 6, 2, "4+5+7", false, "Deck- +", "Asphalt-"},
        {3, 0, 3, 0, 8, "4+6", false, "Deck- +", "Asphalt-"},
        {8, 0, 0, 6, 3, "4+7", false, "Deck- +", "Trag-"},
    };
    AddRows(3);
    // The same three rows are redrawn for every case; only the stored layers and the variant
    // change, and Sheet clears the recording first.
    for (const Case& c : cases) {
        SetLayers(c.ts1, c.ts2, c.bs, c.ds, c.variante);
        Sheet(1);
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(TextAt(9, 19), QString::fromUtf8(c.formula));
        EXPECT_EQ(TextAt(8, 19), c.sechsPlusSieben ? QStringLiteral("6+7") : QString());
        // Exactly one head text is expected in band 16 of the total column.
        EXPECT_EQ(TextsAt(9, 16), QStringList{QString::fromUtf8(c.kopf8)});
        const QStringList kopf3 = TextsAt(4, 16);
        EXPECT_EQ(kopf3.isEmpty() ? QString() : kopf3.front(), QString::fromUtf8(c.kopf3));
    }
}

TEST_F(DruckAuswertungTest, LimitHeadsOnlyForColumnsWithTargetAndSum)
{
    // A requirement stored with a point prints with the comma separator.
    m_a.m_strAnforderung[kSpalteDeckschicht] = QStringLiteral("0.75 x SD");
    AddRows(2);
    m_a.m_strSumme[kSpalteTragschicht2].clear();
    Sheet(1);
    // Bands 21 to 23 of the surface course hold the SD, the requirement and the single-value
    // limit.
    EXPECT_EQ(TextAt(7, 21), QStringLiteral("4,0"));
    EXPECT_EQ(TextAt(7, 22), QStringLiteral("0,75 x SD"));
    EXPECT_EQ(TextAt(7, 23), QStringLiteral("3,00"));
    EXPECT_TRUE(TextsAt(5, 21).isEmpty());
    EXPECT_EQ(TextsAt(5, 24), QStringList{"5"});
}

TEST_F(DruckAuswertungTest, MarksOnlyWhileMarkingIsOn)
{
    AddRow(4.0);
    CAuswertungszeile& z = m_a.m_Zeilen[0];
    // At level 200, below plus missing is marked yellow, below plus not positive blue, and below
    // alone red.
    z.m_bUnterGrenze[kSpalteTragschicht1] = 1;
    z.m_bFehlt[kSpalteTragschicht1] = 1;
    z.m_bUnterGrenze[kSpalteBinderschicht] = 1;
    z.m_bNichtPositiv[kSpalteBinderschicht] = 1;
    z.m_bUnterGrenze[kSpalteDeckschicht] = 1;
    z.m_bFehlt[kSpalteTragschicht2] = 1; // missing but not below: no mark
    m_a.SelectRange(0, 0);
    // The level sets the lighter channels of each mark colour, e.g. red becomes (255, 200, 200).
    m_fixture.Db().m_nMarkColorLevel = 200;

    m_fixture.Db().m_bMarkProblemwerte = false;
    Sheet(1);
    EXPECT_TRUE(Fills().empty());

    m_fixture.Db().m_bMarkProblemwerte = true;
    Sheet(1);
    struct Mark
    {
        int line;
        QColor colour;
    };
    const Mark marks[] = {{4, QColor(255, 255, 200)}, {6, QColor(200, 200, 255)}, {7, QColor(255, 200, 200)}};
    const std::vector<RecordedCall> fills = FillsIn(25);
    ASSERT_EQ(fills.size(), std::size(marks));
    for (size_t i = 0; i < fills.size(); ++i) {
        EXPECT_EQ(fills[i].brush.color, marks[i].colour);
        EXPECT_EQ(fills[i].rect, (ReportRect{m_x[marks[i].line - 1] + m_w / 30, m_y[25] - m_h / 8,
                                             m_x[marks[i].line] - m_w / 70, m_y[26]}));
    }
}

TEST_F(DruckAuswertungTest, GreenOnlyForAMeanAboveTheSingleValueLimit)
{
    // Thirty rows give two sheets, and the marks are checked on both.
    AddRows(30, 3.0); // surface course: mean 3.00 equals its limit 3.00
    m_a.m_strMittel[kSpalteDeckschicht] = QStringLiteral("3.00");
    m_a.m_strGrenzEinzel[kSpalteTragschicht1] = QStringLiteral("2.99"); // base course 1: above
    m_fixture.Db().m_bMarkProblemwerte = true;
    // The green mark appears on the first sheet too, not only on the one with the totals.
    for (const int s : {1, 2}) {
        Sheet(s);
        const std::vector<RecordedCall> fills = Fills();
        ASSERT_EQ(fills.size(), 1u) << "sheet " << s;
        EXPECT_EQ(fills[0].brush.color, QColor(200, 255, 200));
        EXPECT_EQ(fills[0].rect.left, m_x[3] + m_w / 30);
    }
    m_fixture.Db().m_bMarkProblemwerte = false;
    Sheet(1);
    EXPECT_TRUE(Fills().empty());
}

TEST_F(DruckAuswertungTest, ALongRemarkIsCutToItsColumn)
{
    AddRow(4.0);
    AddRow(4.0);
    // Row 1 gets a short remark that fits whole; row 2 gets one too long for the column.
    m_a.m_Zeilen[0].m_strBemerkung = QStringLiteral("Kurz");
    const QString lang = QStringLiteral("Schachtdeckel in der Rollspur, Messung einen halben Meter versetzt");
    m_a.m_Zeilen[1].m_strBemerkung = lang;
    m_a.SelectRange(0, 1);
    Sheet(1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Kurz")), 1);
    std::optional<RecordedCall> cut;
    for (const RecordedCall& call : m_dc.OfKind(RecordedCall::Kind::Text))
        if (call.y == Band(26) && call.x == m_x.GetLeft(9))
            cut = call;
    ASSERT_TRUE(cut.has_value());
    // Cut with "…", ending at least 25 units left of the frame line.
    ASSERT_TRUE(cut->text.endsWith(QString::fromUtf8("…")));
    // Once the ellipsis is dropped, the kept text must be a prefix of the remark.
    const QString head = cut->text.chopped(1);
    EXPECT_TRUE(lang.startsWith(head));
    // Widths are measured in the font the remark was drawn with.
    m_dc.SelectFont(cut->font);
    const int room = m_rechts - m_x.GetLeft(9) - 25;
    EXPECT_LE(m_dc.GetTextExtent(cut->text).width(), room);
    // One more letter would not fit (a blank alone adds nothing to a cut text).
    QString longer = lang.left(head.size() + 1);
    if (longer.endsWith(u' '))
        longer = lang.left(head.size() + 2);
    EXPECT_GT(m_dc.GetTextExtent(longer + QString::fromUtf8("…")).width(), room);
}

TEST_F(DruckAuswertungTest, TheScreenPageWidensItsRemarkColumnForTheLongestRemark)
{
    AddRows(3);
    // Builds a screen page widened by zusatz, draws it and returns row 2's remark text, or a null
    // QString when none is found.
    const auto screenRemark = [&](int zusatz) {
        m_dc.Clear();
        CDruckAuswertung druck(m_fixture.Db(), m_logos, m_dc, CDruckAuswertung::GetScreenPageRect(m_a, zusatz),
                               CDruckAuswertung::GetScreenRowCount(m_a), false);
        // The widening is set on the object as well as passed into the page rectangle.
        druck.m_nBemerkungZusatz = zusatz;
        druck.DrawAuswertungScreen(m_dc, m_a);
        Keep(druck);
        for (const RecordedCall& call : m_dc.OfKind(RecordedCall::Kind::Text))
            if (call.y == Band(26) && call.x == m_x.GetLeft(9))
                return call.text;
        return QString();
    };
    // Extra width, in logical units, that the screen page needs for the longest remark in the
    // selected range.
    const auto zusatz = [&] { return CDruckAuswertung::GetScreenBemerkungZusatz(m_fixture.Db(), m_logos, m_a); };

    // Without remarks, or with short ones, the page is 200 mm wide.
    EXPECT_EQ(zusatz(), 0);
    m_a.m_Zeilen[1].m_strBemerkung = QStringLiteral("Kurz");
    EXPECT_EQ(zusatz(), 0);

    // A remark a sheet cuts shows whole on the screen, the columns left of
    // it as wide as before.
    const QString lang = QStringLiteral("Schachtdeckel in der Rollspur, Messung einen halben Meter versetzt");
    m_a.m_Zeilen[1].m_strBemerkung = lang;
    const int breiter = zusatz();
    EXPECT_GT(breiter, 0);
    const QString schmal = screenRemark(0);
    EXPECT_TRUE(schmal.endsWith(QString::fromUtf8("…"))) << schmal.toStdString();
    // Copied before the widened draw overwrites m_x through Keep.
    const CTabulatorArray spalten = m_x;
    EXPECT_EQ(screenRemark(breiter), lang);
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(m_x[i], spalten[i]) << i;
    // Exactly as wide as it needs.
    EXPECT_TRUE(screenRemark(breiter - 1).endsWith(QString::fromUtf8("…")));

    // A remark longer than 130 mm more stays cut.
    m_a.m_Zeilen[1].m_strBemerkung = lang.repeated(4);
    // The widening stops at 1300 units, which is 130 mm in 0.1 mm units.
    EXPECT_EQ(zusatz(), 1300);
    EXPECT_TRUE(screenRemark(1300).endsWith(QString::fromUtf8("…")));

    // A remark outside the shown range does not count.
    m_a.SelectRange(2, 2);
    EXPECT_EQ(zusatz(), 0);
}

TEST_F(DruckAuswertungTest, SignatureSwitchesLeaveOutTheirFields)
{
    AddRows(2);
    // Bit 0 sets Ausw_AG and bit 1 sets Ausw_AN, covering all four combinations.
    for (int mask = 0; mask < 4; ++mask) {
        const bool ohneGeprueft = mask & 1;
        const bool ohneAufgestellt = mask & 2;
        m_fixture.Db().m_Standard.Ausw_AG = ohneGeprueft;
        m_fixture.Db().m_Standard.Ausw_AN = ohneAufgestellt;
        Sheet(1);
        EXPECT_EQ(m_dc.CountText(QStringLiteral("Ort/Datum:")), 1);
        EXPECT_EQ(m_dc.CountText(QString::fromUtf8("Geprüft AG:")), ohneGeprueft ? 0 : 1);
        EXPECT_EQ(m_dc.CountText(QStringLiteral("Aufgestellt AN:")), ohneAufgestellt ? 0 : 1);
        EXPECT_EQ(m_dc.CountText(QString::fromUtf8("Brühl, den 15.06.2024")), 1);
        int dotted = 0;
        // Signature fields sit on dotted lines that start below one row height above the bottom
        // line; place and date always have one, and each field left in adds one.
        for (const RecordedCall& call : m_dc.OfKind(RecordedCall::Kind::Polyline))
            dotted += call.pen.style == ReportPen::Style::Dot && call.points[0].y() < m_unten + m_h ? 1 : 0;
        EXPECT_EQ(dotted, 3 - (ohneGeprueft ? 1 : 0) - (ohneAufgestellt ? 1 : 0)) << mask;
    }
}

TEST_F(DruckAuswertungTest, ASheetNeverBeginsWithTheDittoMark)
{
    // 28 rows, then three at 2.7 km of which the last two carry the ditto mark. Sheet 1 takes rows
    // 1 to 29, so ditto rows 30 and 31 open sheet 2, and row 30 prints its full station instead.
    AddRows(28);
    AddRow(4.0, 2.7f);
    AddRow(4.0, 2.7f, true);
    AddRow(4.0, 2.7f, true);
    // AddRow does not select, so the range is set after appending.
    m_a.SelectRange(0, m_a.GetRowCount() - 1);
    Sheet(2);
    EXPECT_EQ(TextAt(1, 26), QStringLiteral("2,700"));
    EXPECT_EQ(TextAt(1, 27), QStringLiteral("\""));
}

TEST_F(DruckAuswertungTest, SubtotalMeanRoundsAsTheEvaluation)
{
    // Four values and 26 rows of 0 make 30 rows on two sheets; the subtotal mean divides by the
    // four values, not the 29 rows: 16.50 / 4 = 4.125 rounds half up to 4,13.
    const double werte[] = {4.1, 4.2, 4.2, 4.0};
    for (const double x : werte)
        AddRow(x);
    AddRows(26, 0.0);
    ASSERT_EQ(Sheets(), 2);
    Sheet(1);
    EXPECT_EQ(TextAt(7, 54), QStringLiteral("16,50"));
    EXPECT_EQ(TextAt(7, 55), QStringLiteral("4,13"));
}

// The totals print the exact column sum and the mean rounded half up from
// it: 5690.40 / 301 = 18.9049834 is 18.90 (as the billing thickness under
// it), 2056.60 / 501 = 4.1049900 is 4.10, 16.50 / 4 = 4.125 is 4.13.
TEST_F(DruckAuswertungTest, TotalsPrintTheExactSumAndMean)
{
    const struct
    {
        int n;
        double v;
        double w;
        const char* summe;
        const char* mittel;
    } faelle[] = {
        {301, 18.9, 20.4, "5690,40", "18,90"},
        {501, 4.1, 6.6, "2056,60", "4,10"},
        {4, 4.1, 4.2, "16,50", "4,13"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.n);
        // Clearing restarts running numbers and stations at row 1.
        m_a.m_Zeilen.clear();
        for (int i = 0; i + 1 < f.n; ++i)
            AddRow(f.v);
        AddRow(f.w);
        m_a.SelectRange(0, m_a.GetRowCount() - 1);
        // The billing thickness is a copy of the range's mean text, so band 56 must show the same
        // text as the mean in band 55.
        m_a.m_strAbrDicke[kSpalteDeckschicht] = m_a.m_strMittel[kSpalteDeckschicht];
        // Totals appear only on the last sheet.
        Sheet(Sheets());
        EXPECT_EQ(TextAt(7, 54), QString::fromLatin1(f.summe));
        EXPECT_EQ(TextAt(7, 55), QString::fromLatin1(f.mittel));
        EXPECT_EQ(TextAt(7, 56), QString::fromLatin1(f.mittel));
    }
}

TEST_F(DruckAuswertungTest, CarriesAndSubtotalsAddUpToTheTotals)
{
    // Values with gaps, objects between rows, over four sheets; the range
    // of a billing area leaves the first rows out of every sum.
    std::mt19937 random(4711);
    // The fixed seed gives the same values in every run; about 6 in 61 rows get 0 (no value), and
    // the rest get 2.0 to 8.0 in tenths.
    std::uniform_int_distribution<int> tenths(0, 60);
    for (int i = 0; i < 110; ++i) {
        AddRow(tenths(random) < 6 ? 0.0 : 2.0 + tenths(random) / 10.0);
        // After rows 3, 20, 37 and so on, a comment row with an object text takes a place in the
        // list like a measured row.
        if (i % 17 == 3) {
            CAuswertungszeile kommentar;
            kommentar.m_bKommentar = 1;
            kommentar.SetObjekt(QStringLiteral("Objekt"));
            m_a.m_Zeilen.push_back(kommentar);
        }
    }
    // Runs once over the whole list, and once from index 13 with the fixture's billing area set.
    for (const int erste : {0, 13}) {
        m_a.m_nAbrBerID = erste == 0 ? -1 : ReportFixture::kAbrBer;
        m_a.SelectRange(erste, m_a.GetRowCount() - 1);
        const int sheets = Sheets();
        ASSERT_GE(sheets, 4);
        std::array<QString, 10> zwischensumme;
        for (int s = 1; s <= sheets; ++s) {
            Sheet(s);
            for (int c = 3; c <= 9; ++c) {
                SCOPED_TRACE(QStringLiteral("range from %1, sheet %2, line %3").arg(erste).arg(s).arg(c).toStdString());
                // Each sheet's carry in band 25 must equal the previous sheet's subtotal in band
                // 54.
                if (s > 1) {
                    EXPECT_EQ(TextAt(c, 25), zwischensumme[static_cast<size_t>(c)]);
                }
                if (s < sheets) {
                    zwischensumme[static_cast<size_t>(c)] = TextAt(c, 54);
                    continue;
                }
                // The carry and the values of the last sheet make the total.
                Dezimal summe = Dezimal::AusText(TextAt(c, 25));
                for (int b = 26; b <= 53; ++b)
                    summe += Dezimal::AusText(TextAt(c, b));
                EXPECT_EQ(ToLocaleDecimal(summe.Text(2)), TextAt(c, 54));
            }
        }
        // A billing area's first carry holds only its own rows.
        const int spalte = kSpalteDeckschicht;
        Dezimal erwartet;
        // Sheet 1 holds the 29 list entries from erste on, comment rows included, so the carry on
        // sheet 2 equals their sum in the surface-course column.
        for (int i = erste; i < erste + 29; ++i)
            erwartet += m_a.m_Zeilen[static_cast<size_t>(i)].GetValue(spalte);
        Sheet(2);
        EXPECT_EQ(TextAt(kSpalteZuLinie[spalte], 25), ToLocaleDecimal(erwartet.Text(2)));
    }
}

TEST_F(DruckAuswertungTest, TheScreenPageDrawsOnlyTheBandsInItsClipBox)
{
    AddRows(100);
    const ReportRect page = CDruckAuswertung::GetScreenPageRect(m_a);
    const int rows = CDruckAuswertung::GetScreenRowCount(m_a);
    // All 100 rows fit one screen page of 135 bands, so there is no subtotal.
    ASSERT_EQ(rows, 135);
    const auto draw = [&] {
        m_dc.Clear();
        CDruckAuswertung druck(m_fixture.Db(), m_logos, m_dc, page, rows, false);
        druck.DrawAuswertungScreen(m_dc, m_a);
        Keep(druck);
    };
    draw();
    // The screen page uses a row height of 44 and a title font height of -42.
    EXPECT_EQ(m_h, 44);
    EXPECT_EQ(LfdNrs(), Numbers(1, 100));
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Auswertung der Dickenmessung")), 1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Summe")), 1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Zwischensumme")), 0);
    // Row n lies in band n + 24, so row 100 is in band 124 and rows 40 to 45 are in bands 64 to
    // 69.
    EXPECT_EQ(LfdNr(QStringLiteral("100"))->y, Band(124));
    EXPECT_EQ(m_dc.FindText(QStringLiteral("Auswertung der Dickenmessung"))->font.height, -42);

    const std::vector<RecordedCall> whole = m_dc.Calls();

    // A window over the rows 40 to 45 (bands 64 to 69) draws them, and the
    // frame, exactly as the whole page does.
    m_a.m_Zeilen[41].m_strBemerkung = QStringLiteral("Randbereich");
    draw();
    const std::vector<RecordedCall> remarked = m_dc.Calls();
    m_dc.SetClipBox({0, m_y[64] - 1, 2000, m_y[70] + 1});
    draw();
    EXPECT_EQ(LfdNrs(), Numbers(40, 45));
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Auswertung der Dickenmessung")), 0);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Summe")), 0);
    // Every call of the clipped draw must match some call of the full draw in kind, text,
    // position, points, alignment and rectangle; pens, brushes and fonts are not compared.
    for (const RecordedCall& call : m_dc.Calls()) {
        const bool same = std::any_of(remarked.begin(), remarked.end(), [&](const RecordedCall& c) {
            return c.kind == call.kind && c.text == call.text && c.x == call.x && c.y == call.y
                   && c.points == call.points && c.align == call.align && c.rect == call.rect;
        });
        EXPECT_TRUE(same) << call.text.toStdString();
    }
    m_dc.ClearClipBox();
    // The clipped draw records fewer calls than the unclipped one.
    EXPECT_GT(whole.size(), m_dc.Calls().size());
}
