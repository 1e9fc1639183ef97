/*
 * Tests the page geometry of CDruck: the margins, pen widths and row height its constructor
 * derives from the printable area, the row count and the map mode. It also covers the column and
 * row grids laid by SetupColumns11, SetupAuswertungColumns and SetupAufmassblattColumns. Each
 * setup replaces m_Spalten and m_Zeilen, so one page can be set up several times in a row. The
 * file also covers CTabulatorArray's line arithmetic, frame, line and mark-fill drawing as
 * RecordingDC records it, the pens, the signature switches in the database's standard record, and
 * rows per sheet.
 */
#include "reports/CDruck.h"

#include "core/db/CDb.h"
#include "reports/ReportLogos.h"
#include "support/RecordingDC.h"

#include <gtest/gtest.h>

namespace {

// An A4-like printable area in the logical units of each mode: the same
// millimetres in both metric modes.
const ReportRect kLoMetricPage{0, 0, 2000, -2800};
// HiMetric units are 0.01 mm, so the same area has ten times the LoMetric numbers.
const ReportRect kHiMetricPage{0, 0, 20000, -28000};

// Expected constructor results for one page; grid63 asks for the 63-row grid whatever the row
// count.
struct PageCase
{
    const char* name;
    MapMode mode;
    ReportRect page;
    int rows;
    bool grid63;
    // The bottom line is oben - rows × hoehe: -80 - 63 × 41 = -2663 and -80 - 47 × 56 = -2712.
    // With 56 rows on the 63-row grid the height stays 41, giving -2376. Both heights fit the 2640
    // units between the top margin and 8 mm above the bottom, and mitte is (50 + 1990) / 2 = 1020.
    int oben, unten, links, rechts, mitte, dick, duenn, hoehe, raster;
};

// The pixel mode gives the same numbers as the 0.1 mm mode.
const PageCase kPages[] = {
    {"LoMetric 63", MapMode::LoMetric, kLoMetricPage, 63, false, -80, -2663, 50, 1990, 1020, 7, 3, 41, 63},
    {"HiMetric 63", MapMode::HiMetric, kHiMetricPage, 63, false, -800, -27197, 500, 19900, 10200, 70, 30, 419, 63},
    {"Text 63", MapMode::Text, kLoMetricPage, 63, false, -80, -2663, 50, 1990, 1020, 7, 3, 41, 63},
    {"LoMetric 56 on 63", MapMode::LoMetric, kLoMetricPage, 56, true, -80, -2376, 50, 1990, 1020, 7, 3, 41, 63},
    {"LoMetric 63 on 63", MapMode::LoMetric, kLoMetricPage, 63, true, -80, -2663, 50, 1990, 1020, 7, 3, 41, 63},
    {"LoMetric 47", MapMode::LoMetric, kLoMetricPage, 47, false, -80, -2712, 50, 1990, 1020, 7, 3, 56, 47},
    {"no rows", MapMode::LoMetric, kLoMetricPage, 0, true, -80, -2720, 50, 1990, 1020, 7, 3, 0, 0},
    {"negative rows", MapMode::LoMetric, kLoMetricPage, -3, false, -80, -2720, 50, 1990, 1020, 7, 3, 0, -3},
};

class CDruckPageTest : public ::testing::Test
{
protected:
    CDb m_db; // not opened: the page's records stay empty
    ReportLogos m_logos;
};

} // namespace

TEST_F(CDruckPageTest, MarginsPensAndRowHeight)
{
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(c.name);
        RecordingDC dc(c.mode);
        const CDruck page(m_db, m_logos, dc, c.page, c.rows, c.grid63);
        // Zero or negative rows give a height of 0 and a bottom line at -2720; the raster then
        // keeps the row count, so grid63 yields 63 only when rows are given.
        EXPECT_EQ(page.m_nOben, c.oben);
        EXPECT_EQ(page.m_nUnten, c.unten);
        EXPECT_EQ(page.m_nLinks, c.links);
        EXPECT_EQ(page.m_nRechts, c.rechts);
        EXPECT_EQ(page.m_nMitte, c.mitte);
        EXPECT_EQ(page.m_nStiftDick, c.dick);
        EXPECT_EQ(page.m_nStiftDuenn, c.duenn);
        // The fine pen has width 0 in every case.
        EXPECT_EQ(page.m_nStiftFein, 0);
        EXPECT_EQ(page.m_nZeilenHoehe, c.hoehe);
        EXPECT_EQ(page.m_nZeilenAnzahl, c.rows);
        EXPECT_EQ(page.m_nZeilenRaster, c.raster);
    }
}

TEST_F(CDruckPageTest, MetricModesGiveTheSameMillimetres)
{
    RecordingDC lo(MapMode::LoMetric);
    RecordingDC hi(MapMode::HiMetric);
    const CDruck a(m_db, m_logos, lo, kLoMetricPage, 63, false);
    const CDruck b(m_db, m_logos, hi, kHiMetricPage, 63, false);
    EXPECT_EQ(b.m_nLinks, 10 * a.m_nLinks);   // 5 mm
    EXPECT_EQ(b.m_nOben, 10 * a.m_nOben);     // 8 mm
    EXPECT_EQ(b.m_nRechts, 10 * a.m_nRechts); // 1 mm from the right
    EXPECT_EQ(b.m_nStiftDick, 10 * a.m_nStiftDick);
    EXPECT_EQ(b.m_nStiftDuenn, 10 * a.m_nStiftDuenn);
    // The bottom line lies at least 8 mm above the area's bottom.
    EXPECT_GE(a.m_nUnten, kLoMetricPage.bottom + 80);
    EXPECT_GE(b.m_nUnten, kHiMetricPage.bottom + 800);
}

namespace {

// Copies all lines of a CTabulatorArray into a vector, so whole grids compare in one expectation.
std::vector<int> Lines(const CTabulatorArray& array)
{
    std::vector<int> lines;
    for (int i = 0; i < array.GetSize(); ++i)
        lines.push_back(array[i]);
    return lines;
}

} // namespace

TEST_F(CDruckPageTest, LetterheadGridHasTheStepAtRowLineFive)
{
    RecordingDC dc(MapMode::LoMetric);
    CDruck page(m_db, m_logos, dc, kLoMetricPage, 56, true);
    page.SetupColumns11();
    // Eleven 176-unit columns from the left margin end at 50 + 11 × 176 = 1986, 4 units short of
    // the right margin at 1990.
    EXPECT_EQ(page.m_nSpaltenBreite, 176);
    EXPECT_EQ(page.m_Spalten.m_nAbstandLinks, 17);
    EXPECT_EQ(page.m_Spalten.m_nAbstandRechts, 17);
    EXPECT_EQ(Lines(page.m_Spalten),
              (std::vector<int>{50, 226, 402, 578, 754, 930, 1106, 1282, 1458, 1634, 1810, 1986}));
    EXPECT_EQ(page.m_nRechts, 1990);
    // Rows 0 to 63 (the grid rows), 56 of them on the page.
    ASSERT_EQ(page.m_Zeilen.GetSize(), 64);
    EXPECT_EQ(page.m_Zeilen[4], -80 - 4 * 41);
    EXPECT_EQ(page.m_Zeilen[5], -80 - 5 * 41 - 2);
    EXPECT_EQ(page.m_Zeilen[56], -80 - 56 * 41 - 2);
    EXPECT_EQ(page.m_Zeilen[63], -80 - 63 * 41 - 2);
}

TEST_F(CDruckPageTest, EvaluationGrid)
{
    RecordingDC dc(MapMode::LoMetric);
    CDruck page(m_db, m_logos, dc, kLoMetricPage, 63, false);
    page.SetupAuswertungColumns();
    // The evaluation grid's last line lies on the right margin, so the last column takes the rest:
    // 1990 - 1627 = 363.
    EXPECT_EQ(page.m_nSpaltenBreite, 194);
    EXPECT_EQ(page.m_nRechts, 1990);
    EXPECT_EQ(Lines(page.m_Spalten),
              (std::vector<int>{50, 244, 438, 608, 778, 948, 1117, 1287, 1457, 1627, 1990}));
    // The text distances are those of the array, not the letterhead's.
    EXPECT_EQ(page.m_Spalten.m_nAbstandLinks, 100);
    ASSERT_EQ(page.m_Zeilen.GetSize(), 64);
    EXPECT_EQ(page.m_Zeilen[5], -80 - 5 * 41 - 2);
}

TEST_F(CDruckPageTest, MeasurementSheetGridHasNoStep)
{
    RecordingDC dc(MapMode::LoMetric);
    CDruck page(m_db, m_logos, dc, kLoMetricPage, 47, false);
    page.SetupAufmassblattColumns();
    EXPECT_EQ(page.m_nSpaltenBreite, 64);
    // The measurement sheet ends 20 units inside the usual right margin and spaces its 47 row
    // lines evenly by 56 units.
    EXPECT_EQ(page.m_nRechts, 1970);
    EXPECT_EQ(Lines(page.m_Spalten), (std::vector<int>{50, 114, 274, 402, 510, 618, 726, 834, 942, 1050, 1146,
                                                       1242, 1338, 1434, 1702}));
    ASSERT_EQ(page.m_Zeilen.GetSize(), 47);
    for (int i = 0; i < 47; ++i)
        EXPECT_EQ(page.m_Zeilen[i], -80 - i * 56);
}

TEST_F(CDruckPageTest, GridsInEveryMode)
{
    struct Case
    {
        const char* name;
        MapMode mode;
        ReportRect page;
        int letterheadWidth;
        int evaluationWidth;
        int sheetWidth;
    };
    const Case cases[] = {
        {"LoMetric", MapMode::LoMetric, kLoMetricPage, 176, 194, 64},
        {"HiMetric", MapMode::HiMetric, kHiMetricPage, 1763, 1940, 646},
        {"Text", MapMode::Text, kLoMetricPage, 176, 194, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDC dc(c.mode);
        // Every mode uses 47 rows; HiMetric widths come out about ten times larger, truncated per
        // mode (1763, not 1760).
        CDruck page(m_db, m_logos, dc, c.page, 47, false);
        const int h = page.m_nZeilenHoehe;
        page.SetupColumns11();
        EXPECT_EQ(page.m_nSpaltenBreite, c.letterheadWidth);
        EXPECT_EQ(page.m_Spalten[11], page.m_nLinks + 11 * c.letterheadWidth);
        // The step at row line 5 is 2 logical units in every mode.
        EXPECT_EQ(page.m_Zeilen[4], page.m_nOben - 4 * h);
        EXPECT_EQ(page.m_Zeilen[5], page.m_nOben - 5 * h - 2);
        page.SetupAuswertungColumns();
        EXPECT_EQ(page.m_nSpaltenBreite, c.evaluationWidth);
        EXPECT_EQ(page.m_Spalten[10], page.m_nRechts);
        EXPECT_EQ(page.m_Zeilen[5], page.m_nOben - 5 * h - 2);
        page.SetupAufmassblattColumns();
        EXPECT_EQ(page.m_nSpaltenBreite, c.sheetWidth);
        // The measurement-sheet grid drops the step and goes back to one line per row.
        EXPECT_EQ(page.m_Zeilen[5], page.m_nOben - 5 * h);
        EXPECT_EQ(page.m_Zeilen.GetSize(), 47);
    }
}

TEST_F(CDruckPageTest, NoRowsGiveNoRowLines)
{
    RecordingDC dc(MapMode::LoMetric);
    CDruck page(m_db, m_logos, dc, kLoMetricPage, 0, false);
    page.SetupColumns11();
    EXPECT_EQ(page.m_Zeilen.GetSize(), 0);
    page.SetupAuswertungColumns();
    EXPECT_EQ(page.m_Zeilen.GetSize(), 0);
    page.SetupAufmassblattColumns();
    EXPECT_EQ(page.m_Zeilen.GetSize(), 0);
    // A report drawn on it stays on the page's edge instead of failing.
    EXPECT_EQ(page.m_Zeilen[5], 0);
}

TEST(CTabulatorArrayTest, PercentAndCentreTruncateTowardZero)
{
    CTabulatorArray x;
    for (const int v : {50, 226, 402})
        x.Add(v);
    EXPECT_EQ(x.GetCenter(2, -1), 314);        // middle of column 1
    EXPECT_EQ(x.GetPercent(2, 25, -1), 270);   // a quarter into column 1
    EXPECT_EQ(x.GetPercent(2, 100, -1), 402);
    EXPECT_EQ(x.GetPercent(2, 0, -1), 226);
    EXPECT_EQ(x.GetLeft(1), 326);
    EXPECT_EQ(x.GetRight(1), 126);

    CTabulatorArray odd;
    odd.Add(0);
    odd.Add(3);
    EXPECT_EQ(odd.GetCenter(0, 1), 1);        // 0 - (-3 / 2) = 0 - (-1)
    EXPECT_EQ(odd.GetPercent(0, 50, 1), 1);   // 0 - (-150 / 100)
    CTabulatorArray up;
    up.Add(-100);
    up.Add(-103);
    EXPECT_EQ(up.GetCenter(1, -1), -102);     // -103 - (-3 / 2)
    // Indices outside the array read 0.
    EXPECT_EQ(up[7], 0);
    EXPECT_EQ(up[-1], 0);
}

TEST(CTabulatorArrayTest, EvenLinesComputedAsLaid)
{
    CTabulatorArray y;
    y.SetEven(-80, 41, 7, 5, 2);
    EXPECT_EQ(y.GetSize(), 7);
    EXPECT_EQ(y[4], -80 - 4 * 41);
    EXPECT_EQ(y[6], -80 - 6 * 41 - 2);
    EXPECT_EQ(y[7], 0);
    // A line added keeps the even ones before it.
    y.Add(-400);
    EXPECT_EQ(Lines(y), (std::vector<int>{-80, -121, -162, -203, -244, -287, -328, -400}));
    y.RemoveAll();
    EXPECT_EQ(y.GetSize(), 0);
    EXPECT_EQ(y[0], 0);
}

TEST_F(CDruckPageTest, FramesAndLines)
{
    RecordingDC dc(MapMode::LoMetric);
    const CDruck page(m_db, m_logos, dc, kLoMetricPage, 63, false);
    // DrawFrame records one closed five-point polyline through the corners.
    page.DrawFrame(dc, 10, -20, 30, -40);
    page.DrawHLine(dc, -100);
    // Without end points, a horizontal line spans from the left to the right margin and a vertical
    // one from the top to the bottom line; given ends are used as they are.
    page.DrawHLine(dc, -110, 5, 6);
    page.DrawVLine(dc, 300);
    page.DrawVLine(dc, 310, -1, -50);
    const auto lines = dc.OfKind(RecordedCall::Kind::Polyline);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].points, (std::vector<QPoint>{{10, -20}, {30, -20}, {30, -40}, {10, -40}, {10, -20}}));
    EXPECT_EQ(lines[1].points, (std::vector<QPoint>{{50, -100}, {1990, -100}}));
    EXPECT_EQ(lines[2].points, (std::vector<QPoint>{{5, -110}, {6, -110}}));
    EXPECT_EQ(lines[3].points, (std::vector<QPoint>{{300, -80}, {300, -2663}}));
    EXPECT_EQ(lines[4].points, (std::vector<QPoint>{{310, -1}, {310, -50}}));
}

TEST_F(CDruckPageTest, CellsAreInsetAndMarksFollowTheLevel)
{
    RecordingDC dc(MapMode::LoMetric);
    CDruck page(m_db, m_logos, dc, kLoMetricPage, 63, false);
    page.SetupColumns11(); // w 176, h 41
    const ReportPen pen = dc.SelectPen(page.ThickPen());
    m_db.m_nMarkColorLevel = 200;
    // Each fill is inset from its cell by w/30 = 5 on the left, h/8 = 5 at the top and w/70 = 2 on
    // the right; the bottom edge stays.
    page.FillMarkRed(dc, 100, -200, 300, -241);
    page.FillMarkGreen(dc, 100, -200, 300, -241);
    page.FillMarkYellow(dc, 100, -200, 300, -241);
    page.FillMarkBlue(dc, 100, -200, 300, -241);
    const auto cells = dc.OfKind(RecordedCall::Kind::Rectangle);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].rect, (ReportRect{105, -205, 298, -241}));
    // Fills are drawn without an outline.
    EXPECT_EQ(cells[0].pen.style, ReportPen::Style::Null);
    EXPECT_EQ(cells[0].brush.color, QColor(255, 200, 200));
    EXPECT_EQ(cells[1].brush.color, QColor(200, 255, 200));
    EXPECT_EQ(cells[2].brush.color, QColor(255, 255, 200));
    EXPECT_EQ(cells[3].brush.color, QColor(200, 200, 255));
    // The pen and brush selected before the fills are back afterwards.
    EXPECT_EQ(dc.GetPen(), page.ThickPen());
    EXPECT_EQ(dc.GetBrush(), ReportBrush());
    // Restores the pen that was selected before the test's own SelectPen.
    dc.SelectPen(pen);
}

TEST_F(CDruckPageTest, Pens)
{
    RecordingDC dc(MapMode::HiMetric);
    const CDruck page(m_db, m_logos, dc, kHiMetricPage, 63, false);
    // In HiMetric the solid pens are 0.7 mm and 0.3 mm wide; the dotted and fine pens keep widths
    // 1 and 0.
    EXPECT_EQ(page.ThickPen(), (ReportPen{ReportPen::Style::Solid, 70, Qt::black}));
    EXPECT_EQ(page.ThinPen(), (ReportPen{ReportPen::Style::Solid, 30, Qt::black}));
    EXPECT_EQ(page.DottedPen(), (ReportPen{ReportPen::Style::Dot, 1, Qt::black}));
    EXPECT_EQ(page.FinePen(), (ReportPen{ReportPen::Style::Solid, 0, Qt::black}));
}

TEST_F(CDruckPageTest, SignatureSwitches)
{
    // Without a device context, the switches touch only the database's standard record.
    CDruck page(m_db, m_logos);
    // Index 1 is Ausw_AG and index 2 is Ausw_AN; any nonzero value, such as 5, turns the switch
    // on.
    page.SetSignatureSwitch(1, 1);
    EXPECT_TRUE(m_db.m_Standard.Ausw_AG);
    EXPECT_TRUE(page.GetSignatureSwitch(1));
    EXPECT_FALSE(page.GetSignatureSwitch(2));
    page.SetSignatureSwitch(2, 5);
    EXPECT_TRUE(m_db.m_Standard.Ausw_AN);
    page.SetSignatureSwitch(1, 0);
    EXPECT_FALSE(page.GetSignatureSwitch(1));
    const Standard_Data before = m_db.m_Standard;
    // Indices 0 and 3 change nothing and read as off.
    page.SetSignatureSwitch(0, 1);
    page.SetSignatureSwitch(3, 1);
    EXPECT_EQ(m_db.m_Standard.Ausw_AG, before.Ausw_AG);
    EXPECT_EQ(m_db.m_Standard.Ausw_AN, before.Ausw_AN);
    EXPECT_FALSE(page.GetSignatureSwitch(3));
    EXPECT_FALSE(page.GetSignatureSwitch(0));
}

TEST(CDruckTest, RowsOnSheet)
{
    // The first sheet holds 29 rows; every other sheet number, 0 included, gives 28.
    EXPECT_EQ(CDruck::GetRowsOnSheet(1), 29);
    EXPECT_EQ(CDruck::GetRowsOnSheet(2), 28);
    EXPECT_EQ(CDruck::GetRowsOnSheet(7), 28);
    EXPECT_EQ(CDruck::GetRowsOnSheet(0), 28);
}
