#include "gui/app/ReportJob.h"

#include "gui/app/CWaitCursor.h"
#include "core/platform/MessageBox.h"
#include "reports/PainterDC.h"
#include "reports/ReportLogos.h"

#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>

#include <memory>

namespace {

// More pages than this get a progress dialog that can cancel. It shows
// itself once the job looks like taking longer than kProgressDelayMs, so a
// job done in a blink does not flash a window.
constexpr int kQuietPages = 20;
constexpr int kProgressDelayMs = 500;

void ShowSaveError()
{
    ShowMessage(QStringLiteral("Fehler beim Speichern der Datei"), MsgIcon::Exclamation);
}

// The preview draws on the printer through a recording engine of type
// Picture; printing from the preview hands over the printer's real engine.
bool IsPreviewRendering(QPrinter& printer)
{
    const QPaintEngine* engine = printer.paintEngine();
    return engine && engine->type() == QPaintEngine::Picture;
}

// Page Up/Down, Home and End turn the preview's pages.
// A page needs room to be read: the preview covers the window it belongs to,
// or without one most of the screen.
void GiveRoom(QPrintPreviewDialog& dialog, QWidget* parent)
{
    if (parent && parent->window()->isVisible()) {
        dialog.setGeometry(parent->window()->geometry());
        return;
    }
    if (const QScreen* screen = dialog.screen()) {
        const QRect area = screen->availableGeometry();
        dialog.resize(area.width() * 4 / 5, area.height() * 4 / 5);
    }
}

void AddPageKeys(QPrintPreviewDialog& dialog)
{
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    if (!preview)
        return;
    const auto addKey = [&](Qt::Key key, auto target) {
        auto* shortcut = new QShortcut(QKeySequence(key), &dialog);
        QObject::connect(shortcut, &QShortcut::activated, preview,
                         [preview, target] { preview->setCurrentPage(target(*preview)); });
    };
    addKey(Qt::Key_PageUp, [](const QPrintPreviewWidget& p) { return p.currentPage() - 1; });
    addKey(Qt::Key_PageDown, [](const QPrintPreviewWidget& p) { return p.currentPage() + 1; });
    addKey(Qt::Key_Home, [](const QPrintPreviewWidget&) { return 1; });
    addKey(Qt::Key_End, [](const QPrintPreviewWidget& p) { return p.pageCount(); });
    // The keys belong to the pages, not to the zoom or page-number fields.
    preview->setFocus();
}

} // namespace

ReportJob::ReportJob(QPrinter& printer, ReportPages pages, QString logoFolder, QWidget* parent)
    : m_printer(printer)
    , m_pages(std::move(pages))
    , m_logoFolder(std::move(logoFolder))
    , m_parent(parent)
{
}

ReportOutcome ReportJob::Print()
{
    if (m_pages.pageCount <= 0)
        return ReportOutcome::Cancelled;
    // Every print starts from all pages; the range of an earlier job does
    // not fit this one.
    m_printer.setPrintRange(QPrinter::AllPages);
    m_printer.setFromTo(0, 0);
    SuggestPdfFileName();
    QPrintDialog dialog(&m_printer, m_parent);
    dialog.setMinMax(1, m_pages.pageCount);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return ReportOutcome::Cancelled;
    return PrintPages();
}

void ReportJob::SuggestPdfFileName()
{
    // The dialog offers a file named after the document; a printer that
    // wrote a PDF last keeps its folder, but the name is this job's.
    m_printer.setDocName(m_pages.title);
    if (m_printer.outputFormat() != QPrinter::PdfFormat)
        return;
    const QString last = m_printer.outputFileName();
    const QDir folder = last.isEmpty() ? QDir::home() : QFileInfo(last).absoluteDir();
    m_printer.setOutputFileName(folder.filePath(m_pages.PdfFileName()));
}

ReportOutcome ReportJob::PrintPages()
{
    const ReportLogos logos = ReportLogos::Load(m_logoFolder);
    return Output(m_printer, logos);
}

ReportOutcome ReportJob::Preview()
{
    if (m_pages.pageCount <= 0)
        return ReportOutcome::Cancelled;
    const ReportLogos logos = ReportLogos::Load(m_logoFolder);
    // The window is titled, and its print dialog offers the PDF file, after
    // this job, not after the job printed last.
    SuggestPdfFileName();
    QPrintPreviewDialog dialog(&m_printer, m_parent);
    ReportOutcome printed = ReportOutcome::Cancelled;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* printer) {
        if (!IsPreviewRendering(*printer)) {
            printed = Output(*printer, logos);
            return;
        }
        std::vector<int> all;
        for (int page = 1; page <= m_pages.pageCount; ++page)
            all.push_back(page);
        QPainter painter(printer);
        DrawPages(painter, *printer, all, logos, false);
    });
    AddPageKeys(dialog);
    GiveRoom(dialog, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return ReportOutcome::Cancelled;
    return printed == ReportOutcome::Printed ? ReportOutcome::PrintedFromPreview : printed;
}

std::vector<int> ReportJob::SelectedPages(const QPrinter& printer) const
{
    const QPageRanges ranges = printer.pageRanges();
    const bool all = printer.printRange() != QPrinter::PageRange || ranges.isEmpty();
    std::vector<int> pages;
    for (int page = 1; page <= m_pages.pageCount; ++page)
        if (all || ranges.contains(page))
            pages.push_back(page);
    return pages;
}

ReportOutcome ReportJob::Output(QPrinter& printer, const ReportLogos& logos)
{
    const std::vector<int> pages = SelectedPages(printer);
    if (pages.empty())
        return ReportOutcome::Cancelled;
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return WritePdf(printer, pages, logos);
    return PrintOn(printer, pages, logos);
}

ReportOutcome ReportJob::PrintOn(QPrinter& printer, const std::vector<int>& pages, const ReportLogos& logos)
{
    printer.setDocName(m_pages.title);
    QPainter painter;
    if (!painter.begin(&printer))
        return ReportOutcome::Failed;
    const Drawn drawn = DrawPages(painter, printer, pages, logos, true);
    if (drawn != Drawn::Complete) {
        printer.abort();
        painter.end();
        return drawn == Drawn::Cancelled ? ReportOutcome::Cancelled : ReportOutcome::Failed;
    }
    return painter.end() ? ReportOutcome::Printed : ReportOutcome::Failed;
}

ReportOutcome ReportJob::WritePdf(const QPrinter& printer, const std::vector<int>& pages, const ReportLogos& logos)
{
    const QString path = printer.outputFileName();
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        ShowSaveError();
        return ReportOutcome::Failed;
    }
    QPdfWriter writer(&file);
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setTitle(m_pages.title);
    writer.setCreator(QStringLiteral("Korvanex 2.6.18"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        ShowSaveError();
        return ReportOutcome::Failed;
    }
    const Drawn drawn = DrawPages(painter, writer, pages, logos, true);
    painter.end();
    // An unfinished file is dropped: the old one, if any, stays.
    if (drawn == Drawn::Cancelled)
        return ReportOutcome::Cancelled;
    if (drawn == Drawn::Failed || !file.commit()) {
        ShowSaveError();
        return ReportOutcome::Failed;
    }
    return ReportOutcome::Printed;
}

ReportJob::Drawn ReportJob::DrawPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<int>& pages,
                                      const ReportLogos& logos, bool withProgress)
{
    const CWaitCursor wait;
    const int count = static_cast<int>(pages.size());
    std::unique_ptr<QProgressDialog> progress;
    if (withProgress && count > kQuietPages) {
        progress = std::make_unique<QProgressDialog>(QString(), QStringLiteral("Abbrechen"), 0, count, m_parent);
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(kProgressDelayMs);
        progress->setAutoReset(false);
    }
    const ReportRect rect = PageRect(device);
    for (int i = 0; i < count; ++i) {
        if (progress) {
            progress->setLabelText(QStringLiteral("Seite %1 von %2").arg(i + 1).arg(count));
            progress->setValue(i);
            if (progress->wasCanceled())
                return Drawn::Cancelled;
        }
        if (i > 0 && !device.newPage())
            return Drawn::Failed;
        PainterDC dc(painter, m_pages.mapMode);
        m_pages.drawPage(dc, rect, pages[static_cast<size_t>(i)], logos);
    }
    if (progress) {
        progress->setValue(count);
        if (progress->wasCanceled())
            return Drawn::Cancelled;
    }
    return Drawn::Complete;
}

ReportRect ReportJob::PageRect(const QPagedPaintDevice& device) const
{
    const QSize pixels = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
    const auto logical = [&](int length, int dpi, double perInch) {
        return static_cast<int>(length * perInch / dpi);
    };
    switch (m_pages.mapMode) {
    case MapMode::LoMetric:
        return {0, 0, logical(pixels.width(), device.logicalDpiX(), 254.0),
                -logical(pixels.height(), device.logicalDpiY(), 254.0)};
    case MapMode::HiMetric:
        return {0, 0, logical(pixels.width(), device.logicalDpiX(), 2540.0),
                -logical(pixels.height(), device.logicalDpiY(), 2540.0)};
    case MapMode::Text:
        break;
    }
    return {0, 0, pixels.width(), pixels.height()};
}
