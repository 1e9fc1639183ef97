// Printing of the selection view: all sheets of the current work item, and
// the work item's data sheet.

#include "gui/selection/CViewAuswahl.h"

#include "gui/app/CKorvanexApp.h"
#include "gui/app/ReportJob.h"
#include "gui/controls/CListAufmassblaetter.h"
#include "gui/controls/JComboBox.h"
#include "core/db/CDb.h"
#include "reports/CDruckAufmassblatt.h"

#include <QPageLayout>
#include <QTimer>
#include <QPrinter>

#include <cmath>

namespace {

// The printable height of the program's printer in 0.01 mm; an A4 page
// without one.
int PrintableHeight()
{
    // Without an application instance the page is A4 portrait with no margins, so the paint rect
    // is the full 297 mm and the result is 29700.
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    if (CKorvanexApp* app = CKorvanexApp::Instance())
        layout = app->Printer().pageLayout();
    // Millimetres times 100, rounded: a paint rect 277.0 mm high gives 27700.
    return static_cast<int>(std::lround(layout.paintRect(QPageLayout::Millimeter).height() * 100));
}

} // namespace

ReportPages CViewAuswahl::OnPreparePrinting()
{
    // Mode 1 leaves the sheet page list and its print data as they were.
    if (m_nDruckModus == 1)
        return BauleistungsblattPages();
    // Both are emptied before each build, so no page or data of an earlier job or work item is
    // left; without a current work item they stay empty.
    m_pages = CAbPageList();
    m_DruckDaten.clear();
    if (m_pDb && m_pDb->m_nBauleistungID >= 0) {
        m_pages.Build(*m_pDb, m_pDb->m_nBauleistungID);
        // Each sheet's data is loaded into the map under its id; an id already in the map keeps
        // its first entry.
        for (const CABItem& item : m_pages.Items())
            m_DruckDaten.emplace(item.m_nAufmassblattID, AufmassblattDruckDaten::Load(*m_pDb, item.m_nAufmassblattID));
    }
    ReportPages pages;
    pages.title = QStringLiteral("Aufmassblatt");
    pages.mapMode = MapMode::HiMetric;
    pages.pageCount = m_pages.GetPageCount();
    // The lambda holds this, so the view must outlive the job that draws the pages.
    pages.drawPage = [this](ReportDC& dc, const ReportRect& rect, int page, const ReportLogos& logos) {
        OnPrint(dc, rect, page, logos);
    };
    return pages;
}

void CViewAuswahl::OnPrint(ReportDC& dc, const ReportRect& rect, int page, const ReportLogos& logos)
{
    const std::optional<CABItem> item = m_pages.FindPage(page);
    // A page the list does not know, or a sheet without loaded data, draws nothing.
    if (!m_pDb || !item)
        return;
    const auto daten = m_DruckDaten.find(item->m_nAufmassblattID);
    if (daten == m_DruckDaten.end())
        return;
    // Drawing a page changes the current sheet; RunPrintJob then selects the last one in the list.
    m_pDb->m_nAufmassblattID = item->m_nAufmassblattID;
    CDruckAufmassblatt druck(*m_pDb, logos, dc, rect, CDruckAufmassblatt::kZeilen, false);
    // m_nSeite is the page within its sheet, not the job's page number.
    druck.PrintAufmassblatt(dc, daten->second, m_pDb->GetOhneKopf(), m_pDb->GetOhneAGAN(),
                            static_cast<unsigned>(item->m_nSeite));
}

ReportPages CViewAuswahl::BauleistungsblattPages()
{
    const JComboBox* combo = m_form.m_pComboBauleistung;
    // With no work item chosen or a failed read, a default sheet takes the place of the last one
    // read, so an earlier work item's data never prints.
    if (!m_pDb || combo->currentIndex() < 0 || !m_Bauleistungsblatt.Read(*m_pDb, combo->GetCurSelData()))
        m_Bauleistungsblatt = CBauleistungsblatt();
    // The pages are counted and drawn for the paper set up now.
    m_nBlattHoehe = PrintableHeight();
    ReportPages pages;
    pages.title = QStringLiteral("Bauleistung");
    pages.mapMode = MapMode::Text;
    // Counting and PrintPage use the same m_nBlattHoehe, so the pages drawn match the count.
    pages.pageCount = m_Bauleistungsblatt.GetPageCount(m_nBlattHoehe);
    pages.drawPage = [this](ReportDC& dc, const ReportRect&, int page, const ReportLogos&) {
        PrintBauleistungsblatt(dc, page);
    };
    return pages;
}

void CViewAuswahl::PrintBauleistungsblatt(ReportDC& dc, int page)
{
    m_Bauleistungsblatt.PrintPage(dc, page, m_nBlattHoehe);
}

ReportOutcome CViewAuswahl::RunPrintJob(bool preview)
{
    CKorvanexApp* app = CKorvanexApp::Instance();
    ReportPages pages = OnPreparePrinting();
    ReportOutcome outcome = ReportOutcome::Cancelled;
    // Without an application or with no pages no dialog opens and the outcome stays Cancelled.
    if (app && pages.pageCount > 0) {
        ReportJob job(app->Printer(), std::move(pages), app->GetDocument()->GetProgramDir(), this);
        outcome = preview ? job.Preview() : job.Print();
    }
    // Reset whatever the outcome, so a following print starts in mode 0 with no data held.
    m_nDruckModus = 0;
    m_DruckDaten.clear();
    // The sheet printed last is the current one: the list shows it chosen.
    CListAufmassblaetter* list = m_form.m_pListAufmassblaetter;
    // Every row whose data is the current sheet's id is selected.
    for (int row = 0; row < list->GetItemCount(); ++row)
        if (list->GetItemData(row) == m_pDb->m_nAufmassblattID)
            list->SelectItem(row);
    return outcome;
}

void CViewAuswahl::OnFilePrintPreview()
{
    m_nDruckModus = 1;
    // Any outcome but printed from the preview reopens the dialog; singleShot 0 waits until this
    // call has returned to the event loop.
    if (RunPrintJob(true) != ReportOutcome::PrintedFromPreview)
        QTimer::singleShot(0, this, &CViewAuswahl::OnEditBauleistung);
}

void CViewAuswahl::OnPrintAll()
{
    // No sheets, no print job.
    if (m_nAnzahlAufmassblaetter == 0)
        return;
    m_nDruckModus = 0;
    RunPrintJob(false);
}
