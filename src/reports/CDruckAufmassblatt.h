#pragma once
// The measurement sheet "Aufmaßblatt" on paper: method and regulation,
// contractor and client, sheet number, item numbers and materials, the
// target thicknesses, then 20 table rows a page (measuring points with their
// series values and computed thicknesses, object rows and inserted points),
// and at the foot the function check, device, counter-pole, calibration and
// the signature block. Laid out in 0.01 mm (MapMode::HiMetric) on the
// measurement-sheet grid of 47 rows.

#include "reports/AufmassblattDruckDaten.h"
#include "reports/CDruck.h"
#include "reports/ReportPages.h"

#include <vector>

class CFormatText;

class CDruckAufmassblatt : public CDruck
{
public:
    using CDruck::CDruck;

    static constexpr int kZeilen = 47;

    // The print job "Aufmassblatt": the sheets in the order given, each
    // with as many pages as its rows need (at least one), every sheet read
    // once now. The print switches are those of db (without letterhead,
    // without the signature lines) as they are now. db must outlive the
    // pages.
    static ReportPages MakePages(CDb& db, const std::vector<int32_t>& aufmassblattIDs);

    // Page `page` (from 1; 0 counts as 1) of the sheet on a page set up
    // with 47 rows and no 63-row grid. A page past the last row shows the
    // heads and an empty table.
    void PrintAufmassblatt(ReportDC& dc, const AufmassblattDruckDaten& daten, bool ohneKopf, bool ohneAGAN,
                           unsigned page);

private:
    void DrawHead(ReportDC& dc, bool ohneKopf);
    void DrawTitles(CFormatText& text);
    void DrawParties(CFormatText& text, unsigned page);
    void DrawTargets(CFormatText& text);
    void DrawColumnHeads(CFormatText& text);
    // The table rows of the page; true for each band holding a comment row.
    std::vector<bool> DrawRows(CFormatText& text, unsigned page);
    void DrawFoot(CFormatText& text, bool ohneAGAN);
    void DrawLines(ReportDC& dc, const std::vector<bool>& kommentar, bool ohneAGAN);

    // y of a text in band b, centred in its height for 8 point.
    int RowText(int b) const;
    int ColumnCenter(int c) const;
    int ColumnRight(int c) const;

    const AufmassblattDruckDaten* m_pDaten = nullptr;
    int m_nE = 0; // (h - height of "Abc" in 8 point) / 2
};
