#pragma once
// The evaluation report "Auswertung der Dickenmessung": under the letterhead
// the regulations, the measuring method, the station range and the column
// heads with target thickness and single-value limit of every layer, one row
// per evaluation row with its colour marks, and the totals. On the screen the
// whole range is one long page; on paper it is cut into sheets of 29 rows
// (the first) and 28 rows (every later one), each later sheet beginning with
// the carry-over of the column sums and each sheet but the last ending with
// the subtotal. The body, sums and totals are in CDruckAuswertungBody.cpp.
//
// Running sums ("Übertrag", "Zwischensumme") start at the first row of the
// evaluated range and add and count the values as the evaluation does, so
// every carry-over equals the subtotal above it and the last sheet's rows
// bring it to the footer's "Summe".

#include "core/model/Dezimal.h"
#include "reports/CDruck.h"
#include "reports/ReportPages.h"

#include <array>

class AuswertungLaufsummen;
class CAuswertung;
struct CAuswSpalte;
class CFormatText;

class CDruckAuswertung : public CDruck
{
public:
    using CDruck::CDruck;

    // Body rows of the first sheet; every later sheet has one less, its
    // first band holding the carry-over.
    static constexpr int kZeilenBlatt1 = 29;
    // Point size of the screen page's texts.
    static constexpr int kScreenSchriftGroesse = 9;

    // The layer code of the evaluation (0 base course 1, 1 base course 2,
    // 2 binder, 3 surface course, 4 foundation, 5 binder plus surface
    // course, 6 total) whose values stand in the value column left of
    // column line c: 3 -> 4, 4 -> 0, 5 -> 1, 6 -> 2, 7 -> 3, 8 -> 5, 9 -> 6;
    // any other c gives 4. Needs no page: the CSV export of the evaluation
    // view orders its columns by it too.
    static int GetColumnValueIndex(int c);
    // Printed sheets for `rows` rows of the range: one up to 29 rows, then
    // one more for every 28 (or part of 28). An empty range prints one
    // sheet with its head, empty rows and totals.
    static int GetSheetCount(int rows);
    // Rows of the evaluated range (rows outside the row list not counted).
    static int GetRangeRows(const CAuswertung& auswertung);
    // Rows of the screen page: the range and 35 for header and totals.
    static int GetScreenRowCount(const CAuswertung& auswertung);
    // The screen page as a rectangle in 0.1 mm (MapMode::LoMetric): 200 mm
    // wide plus what the remark column has beyond its share, and high
    // enough that set up with GetScreenRowCount rows (no 63-row grid) its
    // rows are as high as on a printed sheet.
    static ReportRect GetScreenPageRect(const CAuswertung& auswertung, int bemerkungZusatz = 0);
    // What the screen's remark column needs beyond its share of a 200 mm
    // page for the longest remark of the range to show whole, at most 130
    // mm: the window has room where a sheet has none. Set it as
    // m_nBemerkungZusatz of the object that draws the screen page.
    static int GetScreenBemerkungZusatz(CDb& db, const ReportLogos& logos, const CAuswertung& auswertung);

    // The print job "Auswertung": every sheet of the evaluation's range,
    // with the running sums of the rows computed once now. db and
    // auswertung must outlive the pages and the rows stay as they are.
    static ReportPages MakePages(CDb& db, const CAuswertung& auswertung);

    // The whole range on one page set up with GetScreenRowCount rows, in
    // 9 point. Only the bands that meet the device's clip box are drawn, so
    // repainting a window of a long page costs what the window shows.
    void DrawAuswertungScreen(ReportDC& dc, const CAuswertung& auswertung);
    // Sheet s (from 1) of S on a page set up with the 63-row grid: 56 rows,
    // 63 on the last sheet.
    void PrintAuswertungSheet(ReportDC& dc, const CAuswertung& auswertung, int s, int S);
    // The header, then "Blatt-Nr.: s von S" at the right below the
    // letterhead block.
    void DrawSheetNumber(ReportDC& dc, int s, int S);
    // Letterhead, title block and column heads down to row line 25.
    void DrawAuswertungHeader(ReportDC& dc);

    // ---- body and totals (CDruckAuswertungBody.cpp) ----
    // Draws `count` rows of the row list from row `first` into the bands
    // r + 1, r + 2, ... (ending early at the end of the list), then `empty`
    // ruled empty rows; returns the band after the last band drawn.
    int DrawAuswertungRows(ReportDC& dc, int count, int empty, int first, int r);
    // Carry-over in band r: the sums of the range's rows before row `first`.
    void DrawUebertrag(ReportDC& dc, int first, int r);
    // Subtotal in bands r and r + 1: sums and means of the range's rows
    // before row `end`.
    void DrawZwischensumme(ReportDC& dc, int end, int r);
    // Totals of the evaluation in the bands r0 + 1 to r0 + 5, then legend,
    // signature block, place and date.
    void DrawAuswertungFooter(ReportDC& dc, int r0);
    // Sums and counts, by value slot of a row, of the rows from..to - 1:
    // every value the row shows in a column the evaluation sums.
    void ComputeColumnSums(int from, int to);

    std::array<Dezimal, 8> m_Summen{}; // exact
    std::array<int, 8> m_nSummenAnzahl{};
    // Running sums of the job, when it has computed them (MakePages does);
    // without them each sheet adds its rows from the range's first row.
    const AuswertungLaufsummen* m_pLaufsummen = nullptr;

private:
    void Attach(const CAuswertung& auswertung);
    void DrawTitleBlock(CFormatText& text);
    void DrawColumnHeads(CFormatText& text);
    void DrawLimitHeads(CFormatText& text);
    void DrawHeaderLines(ReportDC& dc);
    QString FormulaGesamt() const;
    // The frame and imprint of the page, for a screen repaint that does
    // not reach the header; imprintX is x[1] of the letterhead grid.
    void DrawFrameOnly(ReportDC& dc, int imprintX);

    // The first of `count` row bands from row line `top` on that the clip
    // box shows; count when none.
    int FirstBandSeen(const ReportDC& dc, int top, int count) const;
    void DrawRow(ReportDC& dc, CFormatText& text, int i, int r, bool first);
    void DrawMarks(ReportDC& dc, int c, int r, int code, int i);
    // The green mark of a mean: marking on, and the mean above the column's
    // single-value limit.
    bool IsMeanAboveLimit(const QString& mean, const CAuswSpalte& spalte) const;
    // The remark cut with "…" where it would come within 25 units of the
    // right frame line.
    QString CutRemark(const CFormatText& text, const QString& remark) const;
    // Width for a remark: from the remark column's text start to 25 units
    // left of the right frame line.
    int RemarkRoom() const;
    // RemarkRoom of the page laid out as the screen page is drawn.
    int ScreenRemarkRoom();
    // The widest remark of the evaluated range in the screen's font.
    static int WidestRemark(ReportDC& dc, const CAuswertung& auswertung);
    void DrawSignatures(ReportDC& dc, CFormatText& text, int r);

    // The y of a text in band i (its top, d below the band's upper line).
    int BandText(int i) const;
    // The middle of value column c (between lines c - 1 and c).
    int ValueCenter(int c) const;
};
