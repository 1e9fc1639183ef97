#pragma once
// What a report job prints: its title, its number of pages, the mapping mode
// and the function that draws one page. Each report makes one (e.g.
// CDruckAuswertung::MakePages) and a print, preview or PDF output (ReportJob)
// runs it.

#include "reports/ReportTypes.h"

#include <QString>

#include <functional>

class ReportDC;
class ReportLogos;

struct ReportPages
{
    // Name of the print job, e.g. "Aufmassblatt"; also the PDF's title and,
    // with ".pdf", the file name suggested for it.
    QString title;
    int pageCount = 0;
    // The mapping mode the pages are drawn in.
    MapMode mapMode = MapMode::LoMetric;
    // Draws page `page` (from 1) on dc. rect is the printable area in
    // logical units of mapMode: (0, 0, width, -height) in the metric modes,
    // (0, 0, width, height) in the pixel mode. Shows no messages: anything
    // to tell the user is told before the job starts.
    std::function<void(ReportDC& dc, const ReportRect& rect, int page, const ReportLogos& logos)> drawPage;

    // The file name a PDF of these pages is offered under: title + ".pdf".
    QString PdfFileName() const { return title + QStringLiteral(".pdf"); }
};
