// Printing of the selection view: the work item's data sheet.

#include "views/CViewAuswahl.h"

#include "app/CKorvanexApp.h"
#include "app/ReportJob.h"
#include "controls/JComboBox.h"

#include <QPageLayout>
#include <QPrinter>

#include <cmath>

namespace {

// The printable height of the program's printer in 0.01 mm; an A4 page
// without one.
int PrintableHeight()
{
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    if (CKorvanexApp* app = CKorvanexApp::Instance())
        layout = app->Printer().pageLayout();
    return static_cast<int>(std::lround(layout.paintRect(QPageLayout::Millimeter).height() * 100));
}

} // namespace

ReportPages CViewAuswahl::BauleistungsblattPages()
{
    const JComboBox* combo = m_form.m_pComboBauleistung;
    if (!m_pDb || combo->currentIndex() < 0 || !m_Bauleistungsblatt.Read(*m_pDb, combo->GetCurSelData()))
        m_Bauleistungsblatt = CBauleistungsblatt();
    // The pages are counted and drawn for the paper set up now.
    m_nBlattHoehe = PrintableHeight();
    ReportPages pages;
    pages.title = QStringLiteral("Bauleistung");
    pages.mapMode = MapMode::Text;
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
