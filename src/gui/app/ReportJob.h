#pragma once
// Runs a report the way the user asks for it: printed through the print
// dialog (all pages or a page range, on a printer or, with the dialog's own
// print-to-file output, as a PDF file), or shown in the print preview, from
// which it can be printed as well. Every output reads the logo files once
// before its first page and draws the pages through one function.
//
// Usage, in a view's print command:
//     ReportPages pages;
//     pages.title = QStringLiteral("Aufmassblatt");
//     pages.pageCount = list.GetPageCount();
//     pages.mapMode = MapMode::HiMetric;
//     pages.drawPage = [&](ReportDC& dc, const ReportRect& rect, int page,
//                          const ReportLogos& logos) {
//         CDruck druck(db, logos, dc, rect, 47, false);
//         druck.PrintAufmassblatt(dc, ...);
//     };
//     ReportJob job(app.Printer(), std::move(pages), doc.GetProgramDir(), this);
//     const ReportOutcome outcome = job.Print(); // or job.Preview()
//
// A PDF is written to a temporary file beside the target and renamed into
// place only when complete: a failed write keeps the old file and shows
// "Fehler beim Speichern der Datei" (exclamation). Over 20 pages a progress
// dialog "Seite n von m" can cancel the output; a cancelled PDF leaves no
// file. While pages are drawn the wait cursor shows.

#include "reports/ReportPages.h"

#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

enum class ReportOutcome {
    Printed,            // sent to the printer or written as PDF
    PrintedFromPreview, // printed with the preview's print button
    Cancelled,          // a dialog or the progress was cancelled
    Failed              // the printer or the file refused (a PDF failure was shown)
};

class ReportJob
{
public:
    // printer: the program's printer, whose set-up the dialogs use and keep.
    // logoFolder: where "Logo.bmp" and "Logor.bmp" are (the program folder).
    ReportJob(QPrinter& printer, ReportPages pages, QString logoFolder, QWidget* parent = nullptr);

    // The print dialog with the pages 1 to pageCount; then the pages asked
    // for, on the printer or into the PDF file the dialog named. Without
    // pages nothing is shown and the job counts as cancelled. The dialog
    // offers the PDF file as title + ".pdf" (in the folder of the last PDF).
    ReportOutcome Print();

    // The preview of all pages (Esc closes it; Page Up/Down, Home and End
    // turn the pages), titled and offering its PDF file as Print does.
    // Cancelled when it is closed without printing.
    ReportOutcome Preview();

    // Prints as the printer is set up now, without a dialog: its page range
    // or all pages, to its PDF file when its output format is PDF.
    ReportOutcome PrintPages();

private:
    enum class Drawn { Complete, Cancelled, Failed };

    void SuggestPdfFileName();
    // The pages the printer's range selects, in order.
    std::vector<int> SelectedPages(const QPrinter& printer) const;
    ReportOutcome Output(QPrinter& printer, const ReportLogos& logos);
    ReportOutcome PrintOn(QPrinter& printer, const std::vector<int>& pages, const ReportLogos& logos);
    ReportOutcome WritePdf(const QPrinter& printer, const std::vector<int>& pages, const ReportLogos& logos);
    Drawn DrawPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<int>& pages,
                    const ReportLogos& logos, bool withProgress);
    ReportRect PageRect(const QPagedPaintDevice& device) const;

    QPrinter& m_printer;
    ReportPages m_pages;
    QString m_logoFolder;
    QWidget* m_parent;
};
