#pragma once
// The report generator of one page: set up on the page's device with its
// rectangle and row count, it holds the margins, pen widths, row height and
// the column and row grids of the page, draws lines, frames, filled cells,
// logos and the letterheads, and reads the current project and work item.
// The report entries (evaluation, billing thickness, deduction, measurement
// sheet) are members of this class too, in CDruck<Report>.cpp files.
//
// Contract:
// - Positions are logical units of the device (ReportDC). In the metric
//   modes y grows upward: a line lower on the page has a smaller y.
//   Every division of positions truncates toward zero, as the layouts were
//   made with it. The fixed page measures are tenths of a millimetre and
//   are multiplied by 10 in MM_HIMETRIC, so a page has the same margins in
//   both metric modes; the offsets reports add are not scaled.
// - One object serves one page and holds no device resources: every
//   drawing operation selects the previous pen, brush and font again.
// - Logos come from the ReportLogos of the output, read before the first
//   page; drawing never reads a file or shows a message.

#include "core/model/CBauleistung.h"
#include "core/model/CBaumassnahme.h"
#include "reports/CTabulatorArray.h"
#include "reports/ReportTypes.h"

#include <QColor>
#include <QString>

class CAG;
class CAN;
class CAbzugsberechnung;
class CAuswertung;
class CDb;
class CFormatText;
class ReportDC;
class ReportLogos;

// Where the three lines of an address go: the first at (x, y), the next
// ones d and 2d lower, each cut with "…" to stay between left and right.
struct AddressBox
{
    int x = 0;
    int y = 0;
    int d = 0;
    int left = 0;
    int right = 0;
};

class CDruck
{
public:
    // No page set up yet: call SetupPage before drawing. db and logos must
    // outlive the object.
    CDruck(CDb& db, const ReportLogos& logos);
    // The same, then SetupPage(dc, page, rows, grid63).
    CDruck(CDb& db, const ReportLogos& logos, ReportDC& dc, const ReportRect& page, int rows, bool grid63);
    // The logos are kept by reference: they must not be a temporary.
    CDruck(CDb& db, const ReportLogos&& logos) = delete;
    CDruck(CDb& db, const ReportLogos&& logos, ReportDC& dc, const ReportRect& page, int rows, bool grid63) = delete;

    // Reads the current project and work item and sets margins, pens and
    // row height for the page rectangle (logical units of dc's mode) and
    // `rows` rows. grid63: the row height is that of a 63-row page, and a
    // page of fewer rows ends after them. Rows <= 0 give row height 0 and
    // no row lines.
    void SetupPage(ReportDC& dc, const ReportRect& page, int rows, bool grid63);

    // The letterhead grid: 11 equal columns, row lines 0 to m_nZeilenRaster
    // (row line 5 and those below it 2 units lower). Text distances w / 10.
    void SetupColumns11();
    // The evaluation grid: 10 columns (2 to 8 narrower, 9 for the remarks,
    // wider by m_nBemerkungZusatz), row lines 0 to m_nZeilenAnzahl with the
    // step at line 5.
    void SetupAuswertungColumns();
    // The measurement-sheet grid: 30 narrow units grouped into 14 columns,
    // row lines 0 to m_nZeilenAnzahl - 1 without a step.
    void SetupAufmassblattColumns();

    // Pens of the page: thick 0.7 mm, thin 0.3 mm, dotted, and the device's
    // finest line.
    ReportPen ThickPen() const;
    ReportPen ThinPen() const;
    ReportPen DottedPen() const;
    ReportPen FinePen() const;

    // The four sides as one line path with the selected pen.
    void DrawFrame(ReportDC& dc, int left, int top, int right, int bottom) const;
    // Horizontal line at y from x1 to x2; both -1: from m_nLinks to m_nRechts.
    void DrawHLine(ReportDC& dc, int y, int x1 = -1, int x2 = -1) const;
    // Vertical line at x from y1 to y2; both -1: from m_nOben to m_nUnten.
    void DrawVLine(ReportDC& dc, int x, int y1 = -1, int y2 = -1) const;
    // Fills the cell in the colour, inset from its left, top and right grid
    // lines so that they stay visible.
    void FillCell(ReportDC& dc, int left, int top, int right, int bottom, const QColor& colour) const;
    // The marks of the evaluation, lightened by the database's marking level.
    void FillMarkRed(ReportDC& dc, int left, int top, int right, int bottom) const;
    void FillMarkGreen(ReportDC& dc, int left, int top, int right, int bottom) const;
    void FillMarkYellow(ReportDC& dc, int left, int top, int right, int bottom) const;
    void FillMarkBlue(ReportDC& dc, int left, int top, int right, int bottom) const;

    // Draws the logo read for fileName (ReportLogos) into the box, scaled
    // to fit less a third of a row, aspect kept, centred vertically and,
    // with centre, horizontally. *drawn (may be nullptr) gets the area
    // drawn, or the box when there is no logo.
    void DrawBitmap(ReportDC& dc, int left, int top, int right, int bottom, ReportRect* drawn,
                    const QString& fileName, bool centre) const;

    // Switch 1: evaluation without "Geprüft AG:", switch 2: without
    // "Aufgestellt AN:" (the defaults' Ausw_AG and Ausw_AN). Another n
    // reads false and writes nothing.
    bool GetSignatureSwitch(int n) const;
    void SetSignatureSwitch(int n, int value);
    // The dotted lines to sign on, just above the bottom line of the grid
    // laid last: "Aufgestellt AN" from the left margin to column line 2,
    // place and date from between column lines 3 and 4 to between 6 and 7
    // (longer when the place/date text of the given width needs it),
    // "Geprüft AG" from column line 7 to the right margin; each of the two
    // signatures only when its switch does not leave it out.
    void DrawSignatureLines(ReportDC& dc, int ortDatumWidth) const;
    // Place, ", den " and date as they fit between the two signatures
    // (column lines 2 and 7 of the grid laid last), centred in column 4;
    // nothing at all where neither a place nor a date was entered.
    QString FittedOrtDatum(const CFormatText& text, const QString& ort, const QString& datum) const;

    // Body rows of an evaluation sheet: 29 on sheet 1, 28 on the others.
    static int GetRowsOnSheet(int sheet);

    // ---- letterheads (CDruckLetterhead.cpp) ----
    // Letterhead of the evaluation, billing-thickness and deduction
    // reports; lays the letterhead grid itself.
    void DrawLetterhead(ReportDC& dc);
    // Letterhead of the measurement sheet; the sheet grid must be laid.
    void DrawLetterheadAufmassblatt(ReportDC& dc);
    // The three lines in their box with the text object's font and
    // alignment.
    void DrawAddressLines(const CAG& address, CFormatText& text, const AddressBox& at) const;
    void DrawAddressLines(const CAN& address, CFormatText& text, const AddressBox& at) const;
    // The work item's client and contractor in that form.
    void DrawAGAddress(CFormatText& text, const AddressBox& at) const;
    void DrawANAddress(CFormatText& text, const AddressBox& at) const;
    // The imprint line just below the frame's bottom line, starting at x.
    void DrawImprint(ReportDC& dc, int x) const;

    // ---- the page, for the report entries ----
    CDb& m_db;
    const ReportLogos& m_logos;
    // The evaluation printed and its deduction record, attached by the
    // report entries that print from an evaluation; not owned.
    const CAuswertung* m_pAuswertung = nullptr;
    const CAbzugsberechnung* m_pAbzug = nullptr;

    CBaumassnahme m_Baumassnahme;
    CBauleistung m_Bauleistung;
    CTabulatorArray m_Spalten; // x of the column lines of the grid laid last
    CTabulatorArray m_Zeilen;  // y of its row lines
    int m_nOben = 0;
    int m_nUnten = 0;
    int m_nLinks = 0;
    int m_nRechts = 0;
    int m_nMitte = 0;
    int m_nStiftDick = 0;
    int m_nStiftDuenn = 0;
    int m_nStiftFein = 0;
    int m_nZeilenAnzahl = 0;
    // Rows of the letterhead grid: the larger of the rows and the grid rows.
    int m_nZeilenRaster = 0;
    int m_nZeilenHoehe = 0;
    int m_nSpaltenBreite = 0;
    // Point size of the report's ordinary texts, set by each report entry
    // before it draws the letterhead.
    int m_nSchriftGroesse = 9;
    // What the evaluation's remark column has beyond its share of the page:
    // the screen page is wider by it, so its remarks show whole; 0 on paper.
    int m_nBemerkungZusatz = 0;

private:
    // Row lines 0 to last, from m_nOben down by the row height, with the
    // extra 2 units from line 5 on when step is set. None without rows.
    void SetupRows(int last, bool step);
    // Lines 1 and 2 of the current letterhead, centred between left and
    // right and made to fit there.
    void DrawLetterheadLines(CFormatText& text, int left, int right, int y1, int y2) const;
    // The QA number (points) at the foot of the right logo's box, the right
    // logo above it, then the left logo, each centred in its box.
    void DrawLogos(ReportDC& dc, const ReportRect& leftBox, const ReportRect& rightBox, const QString& qsnr,
                   int points) const;
    // The client of the letterhead: the billing area's when the attached
    // evaluation covers one, else the work item's.
    CAG LetterheadClient() const;
    int MarkLevel() const;
};
