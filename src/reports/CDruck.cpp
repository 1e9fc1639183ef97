/*
 * Sets up one report page and draws the parts that reports share. SetupPage reads the current
 * project and work item and derives margins, pen widths and the row height from the page
 * rectangle. One of the three Setup…Columns methods then fills m_Spalten and, through SetupRows,
 * m_Zeilen, which the drawing helpers and the report entries index. Positions are logical units
 * with y growing upward, so moving down a page subtracts.
 */
#include "reports/CDruck.h"

#include "core/db/CDb.h"
#include "reports/CFormatText.h"
#include "reports/ReportDC.h"
#include "reports/ReportLogos.h"

#include <algorithm>
#include <cmath>

namespace {

// The unit factor of the fixed page measures: they are tenths of a
// millimetre, ten times as many units in MM_HIMETRIC.
int UnitFactor(const ReportDC& dc)
{
    return dc.GetMapMode() == MapMode::HiMetric ? 10 : 1;
}

} // namespace

CDruck::CDruck(CDb& db, const ReportLogos& logos)
    : m_db(db)
    , m_logos(logos)
{
}

CDruck::CDruck(CDb& db, const ReportLogos& logos, ReportDC& dc, const ReportRect& page, int rows, bool grid63)
    : CDruck(db, logos)
{
    SetupPage(dc, page, rows, grid63);
}

void CDruck::SetupPage(ReportDC& dc, const ReportRect& page, int rows, bool grid63)
{
    // A record whose row is missing keeps its constructed state: empty texts.
    m_Baumassnahme = CBaumassnahme();
    // The IDs come from the database's current selection; GetBaumassnahme and GetBauleistung fill
    // in the rest by that ID.
    m_Baumassnahme.Baumassnahme_ID = m_db.m_nBaumassnahmeID;
    m_db.GetBaumassnahme(m_Baumassnahme);
    m_Bauleistung = CBauleistung();
    m_Bauleistung.Bauleistung_ID = m_db.m_nBauleistungID;
    m_db.GetBauleistung(m_Bauleistung);

    const int u = UnitFactor(dc);
    // 7 and 3 tenths of a millimetre give the 0.7 mm and 0.3 mm pens; width 0 is the device's
    // finest line.
    m_nStiftDick = 7 * u;
    m_nStiftDuenn = 3 * u;
    m_nStiftFein = 0;

    // y grows upward, so the top margin subtracts and the bottom one adds: for a page from 0 down
    // to -2970 in MM_LOMETRIC, m_nOben is -80 and m_nUnten is -2890.
    m_nOben = page.top - 80 * u;
    m_nUnten = page.bottom + 80 * u;
    m_nLinks = page.left + 50 * u;
    m_nRechts = page.right - 10 * u;
    m_nMitte = m_nLinks + (m_nRechts - m_nLinks) / 2;

    m_nZeilenAnzahl = rows;
    m_nZeilenRaster = rows;
    m_nZeilenHoehe = 0;
    if (rows <= 0)
        return;
    // With grid63 the span is divided by 63 whatever rows says, and m_nUnten then moves up to the
    // end of the rows: the span 2810 above gives 2810 / 63, truncated to 44, and 29 rows end at
    // -80 - 29 * 44 = -1356.
    const int gridRows = grid63 ? 63 : rows;
    // A 29-row grid63 page gets 63 here, so the letterhead grid still spans the whole page.
    m_nZeilenRaster = std::max(rows, gridRows);
    m_nZeilenHoehe = (m_nOben - m_nUnten) / gridRows;
    m_nUnten = m_nOben - rows * m_nZeilenHoehe;
}

void CDruck::SetupRows(int last, bool step)
{
    m_Zeilen.RemoveAll();
    if (m_nZeilenHoehe == 0)
        return;
    // Lays last + 1 lines from m_nOben down by the row height; when step is off, last + 1 is
    // passed as the step line, which lies past the last line, so no line gets the extra 2 units.
    m_Zeilen.SetEven(m_nOben, m_nZeilenHoehe, last + 1, step ? 5 : last + 1, 2);
}

void CDruck::SetupColumns11()
{
    const int w = (m_nRechts - m_nLinks) / 11;
    m_nSpaltenBreite = w;
    m_Spalten.m_nAbstandLinks = w / 10;
    m_Spalten.m_nAbstandRechts = w / 10;
    m_Spalten.RemoveAll();
    for (int i = 0; i <= 11; ++i)
        m_Spalten.Add(m_nLinks + i * w);
    SetupRows(m_nZeilenRaster, true);
}

void CDruck::SetupAuswertungColumns()
{
    const int w = (m_nRechts - m_nBemerkungZusatz - m_nLinks) / 10;
    m_nSpaltenBreite = w;
    m_Spalten.RemoveAll();
    for (int i = 0; i < 10; ++i) {
        // Columns 2 to 8 give an eighth of their width to the remarks.
        const int k = i >= 3 && i <= 9 ? ((i - 2) * w) / 8 : 0;
        m_Spalten.Add(m_nLinks + i * w - k);
    }
    // The last line is the frame's: the remarks take what the division
    // left over and the screen's extra width, so the rows meet the right
    // frame line.
    m_Spalten.Add(m_nRechts);
    SetupRows(m_nZeilenAnzahl, true);
}

void CDruck::SetupAufmassblattColumns()
{
    const int w = (m_nRechts - m_nLinks) / 30;
    m_nSpaltenBreite = w;
    // m_nRechts is cut back to exactly 30 units, so the frame's right line meets the grid; the
    // fixed columns take 1 + 2.5 + 2 + 6 × 1.7 + 4 × 1.5 = 21.7 units, and the last two columns
    // share the remaining 8.3.
    m_nRechts = m_nLinks + 30 * w;
    m_Spalten.RemoveAll();
    int x = m_nLinks;
    m_Spalten.Add(x);
    x += w;
    m_Spalten.Add(x);
    x += (5 * w) / 2;
    m_Spalten.Add(x);
    x += 2 * w;
    m_Spalten.Add(x);
    for (int i = 4; i <= 9; ++i) {
        x += (17 * w) / 10;
        m_Spalten.Add(x);
    }
    for (int i = 10; i <= 13; ++i) {
        x += (15 * w) / 10;
        m_Spalten.Add(x);
    }
    m_Spalten.Add(x + (m_nRechts - x) / 2);
    SetupRows(m_nZeilenAnzahl - 1, false);
}

ReportPen CDruck::ThickPen() const
{
    return {ReportPen::Style::Solid, m_nStiftDick, Qt::black};
}

ReportPen CDruck::ThinPen() const
{
    return {ReportPen::Style::Solid, m_nStiftDuenn, Qt::black};
}

ReportPen CDruck::DottedPen() const
{
    return {ReportPen::Style::Dot, 1, Qt::black};
}

ReportPen CDruck::FinePen() const
{
    return {ReportPen::Style::Solid, m_nStiftFein, Qt::black};
}

void CDruck::DrawFrame(ReportDC& dc, int left, int top, int right, int bottom) const
{
    dc.Polyline({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
}

void CDruck::DrawHLine(ReportDC& dc, int y, int x1, int x2) const
{
    if (x1 == -1 && x2 == -1) {
        x1 = m_nLinks;
        x2 = m_nRechts;
    }
    dc.Line(x1, y, x2, y);
}

void CDruck::DrawVLine(ReportDC& dc, int x, int y1, int y2) const
{
    if (y1 == -1 && y2 == -1) {
        y1 = m_nOben;
        y2 = m_nUnten;
    }
    dc.Line(x, y1, x, y2);
}

void CDruck::FillCell(ReportDC& dc, int left, int top, int right, int bottom, const QColor& colour) const
{
    const int w = m_nSpaltenBreite;
    const int h = m_nZeilenHoehe;
    const ReportBrush oldBrush = dc.SelectBrush({false, colour});
    const ReportPen oldPen = dc.SelectPen({ReportPen::Style::Null, 0, Qt::black});
    // The cell is inset by w / 30 from its left line, h / 8 below its top line and w / 70 from its
    // right line; the bottom is not inset, and the null pen draws no outline.
    dc.Rectangle({left + w / 30, top - h / 8, right - w / 70, bottom});
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

int CDruck::MarkLevel() const
{
    // Level 0 gives the full colour and 255 gives white: FillMarkRed draws (255, 0, 0) at level 0.
    return std::clamp(m_db.m_nMarkColorLevel, 0, 255);
}

void CDruck::FillMarkRed(ReportDC& dc, int left, int top, int right, int bottom) const
{
    FillCell(dc, left, top, right, bottom, QColor(255, MarkLevel(), MarkLevel()));
}

void CDruck::FillMarkGreen(ReportDC& dc, int left, int top, int right, int bottom) const
{
    FillCell(dc, left, top, right, bottom, QColor(MarkLevel(), 255, MarkLevel()));
}

void CDruck::FillMarkYellow(ReportDC& dc, int left, int top, int right, int bottom) const
{
    FillCell(dc, left, top, right, bottom, QColor(255, 255, MarkLevel()));
}

void CDruck::FillMarkBlue(ReportDC& dc, int left, int top, int right, int bottom) const
{
    FillCell(dc, left, top, right, bottom, QColor(MarkLevel(), MarkLevel(), 255));
}

void CDruck::DrawBitmap(ReportDC& dc, int left, int top, int right, int bottom, ReportRect* drawn,
                        const QString& fileName, bool centre) const
{
    // The box is reported first, so every early return still leaves *drawn set.
    if (drawn)
        *drawn = {left, top, right, bottom};
    const CDib* dib = m_logos.Find(fileName);
    if (!dib || dib->IsEmpty())
        return;
    dib->UsePalette();
    const QSize size = dib->GetDimensions();
    const int h = m_nZeilenHoehe;
    // The scale is the smaller of the two ratios, each after taking a third of a row off the box:
    // a 200 × 100 logo in a 1000 × 600 box with row height 45 gets min(985 / 200, 585 / 100) =
    // 4.925 and is drawn 985 × 492.
    double scale = static_cast<double>(right - left - h / 3) / size.width();
    const double byHeight = static_cast<double>(top - bottom - h / 3) / size.height();
    scale = std::min(scale, byHeight);
    const int width = static_cast<int>(std::trunc(size.width() * scale));
    const int height = static_cast<int>(std::trunc(size.height() * scale));
    // A box too small for any picture (or one upside down) draws nothing.
    if (width <= 0 || height <= 0)
        return;
    const int x = centre ? (left + right) / 2 - width / 2 : left;
    // y grows upward, so the top of a vertically centred picture is the middle plus half its
    // height, and the negative height draws it downward from there.
    const int y = (top + bottom) / 2 + height / 2;
    dib->Draw(dc, {x, y}, {width, -height});
    if (drawn)
        *drawn = {x, y, x + width, y - height};
}

bool CDruck::GetSignatureSwitch(int n) const
{
    if (n == 1)
        return m_db.m_Standard.Ausw_AG;
    if (n == 2)
        return m_db.m_Standard.Ausw_AN;
    return false;
}

void CDruck::SetSignatureSwitch(int n, int value)
{
    if (n == 1)
        m_db.m_Standard.Ausw_AG = value != 0;
    else if (n == 2)
        m_db.m_Standard.Ausw_AN = value != 0;
}

void CDruck::DrawSignatureLines(ReportDC& dc, int ortDatumWidth) const
{
    const CTabulatorArray& x = m_Spalten;
    const int h = m_nZeilenHoehe;
    const int yl = m_nUnten + static_cast<int>(std::trunc(h / 1.8));
    dc.SelectPen(DottedPen());
    if (!GetSignatureSwitch(2))
        DrawHLine(dc, yl, m_nLinks + h / 2, x[2]);
    const double a = (x[3] + x[4]) / 2.0;
    const double b = (x[6] + x[7]) / 2.0;
    double end = std::trunc(b - a) < ortDatumWidth ? a + ortDatumWidth : b;
    // A long place lengthens its line, but not into the next signature's.
    const bool geprueft = !GetSignatureSwitch(1);
    end = std::min(end, static_cast<double>((geprueft ? x[7] : m_nRechts) - h / 2));
    DrawHLine(dc, yl, static_cast<int>(std::trunc(a)), static_cast<int>(std::trunc(end)));
    if (geprueft)
        DrawHLine(dc, yl, x[7], m_nRechts - h / 2);
}

QString CDruck::FittedOrtDatum(const CFormatText& text, const QString& ort, const QString& datum) const
{
    if (ort.isEmpty() && datum.isEmpty())
        return {};
    const CTabulatorArray& x = m_Spalten;
    const int xc = x[4] + m_nSpaltenBreite / 2;
    const int half = std::min(xc - x[2], x[7] - xc) - m_nZeilenHoehe / 2;
    return text.FittedWithTail(ort, QStringLiteral(", den ") + datum, 2 * half);
}

int CDruck::GetRowsOnSheet(int sheet)
{
    return sheet == 1 ? 29 : 28;
}
