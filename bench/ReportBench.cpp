// Letterhead pages to PDF through the whole report machinery (ReportJob,
// logos read once, CDruck reading the page's records, CFormatText, PainterDC)
// against the floor: the same texts, lines and images drawn straight on a
// QPdfWriter painter. Goals: 200 pages take at most three times the floor,
// and 400 pages at most 2.2 times 200 (nothing grows faster than the page
// count).
#include "gui/app/ReportJob.h"
#include "FloorPage.h"
#include "RatioReporter.h"
#include "reports/CDruck.h"
#include "reports/ReportLogos.h"
#include "support/RecordingDC.h"
#include "support/ReportFixture.h"

#include <QApplication>
#include <QPrinter>
#include <benchmark/benchmark.h>

#include <clocale>
#include <memory>

namespace {

ReportFixture* g_fixture = nullptr;

QString PdfPath()
{
    return g_fixture->ProgramDir() + QStringLiteral("/bench.pdf");
}

void DrawLetterhead(ReportDC& dc, const ReportRect& rect, const ReportLogos& logos)
{
    CDruck druck(g_fixture->Db(), logos, dc, rect, 63, false);
    druck.DrawLetterhead(dc);
}

QPrinter& Printer()
{
    static QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(PdfPath());
    return printer;
}

void BM_LetterheadPdf(benchmark::State& state)
{
    ReportPages pages;
    pages.title = QStringLiteral("Briefkopf");
    pages.pageCount = static_cast<int>(state.range(0));
    pages.drawPage = [](ReportDC& dc, const ReportRect& rect, int, const ReportLogos& logos) {
        DrawLetterhead(dc, rect, logos);
    };
    ReportJob job(Printer(), pages, g_fixture->ProgramDir());
    for (auto _ : state)
        if (job.PrintPages() != ReportOutcome::Printed)
            state.SkipWithError("job failed");
}
BENCHMARK(BM_LetterheadPdf)->Arg(200)->Arg(400)->Apply([](auto* b) { MedianOfFive(b, 2); });

// One letterhead page as the floor paints it on every page.
FloorPage RecordPage(const ReportRect& rect, const ReportLogos& logos)
{
    RecordingDC dc(MapMode::LoMetric, 1200);
    DrawLetterhead(dc, rect, logos);
    return FloorPage::Record(dc, MapMode::LoMetric, logos);
}

void BM_LetterheadPdfFloor(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const ReportLogos logos = ReportLogos::Load(g_fixture->ProgramDir());
    const QPrinter& printer = Printer();
    const QSize pixels = printer.pageLayout().paintRectPixels(1200).size();
    const ReportRect rect{0, 0, pixels.width() * 254 / 1200, -(pixels.height() * 254 / 1200)};
    const FloorPage page = RecordPage(rect, logos);
    const std::vector<const FloorPage*> pages(static_cast<size_t>(count), &page);
    for (auto _ : state)
        if (!FloorPage::WritePdf(PdfPath(), printer.pageLayout(), pages))
            state.SkipWithError("floor failed");
}
BENCHMARK(BM_LetterheadPdfFloor)->Arg(200)->Arg(400)->Apply([](auto* b) { MedianOfFive(b, 2); });

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ReportFixture fixture;
    fixture.WriteLetterheads({QString::fromUtf8("LV;Lorvent Prüflabor;Straßenbau und Asphalt;20;12;Times New Roman")});
    fixture.WriteBothLogos();
    g_fixture = &fixture;

    const auto run = [](const std::string& name) { return name + "/iterations:2"; };
    const int result = RunWithGoals(argc, argv,
                                    {{run("BM_LetterheadPdf/200"), run("BM_LetterheadPdfFloor/200"), 3.0},
                                     {run("BM_LetterheadPdf/400"), run("BM_LetterheadPdf/200"), 2.2}});
    g_fixture = nullptr;
    return result;
}
