// The reports to PDF through the print job (the pages made and every page
// drawn, as the user waits for them) against their floor: the same texts,
// lines, fills and logos at the same places painted straight on a QPdfWriter.
// Goals: a 10,000-row evaluation, a 2,000-point measurement sheet and a
// deduction of about 5,000 rows each within 3 times its floor, twice the data
// within 2.2 times the time; and repainting a window of the 10,000-row
// screen page within twice the time of the same window of a 100-row page.
#include "gui/app/ReportJob.h"
#include "FloorPage.h"
#include "core/evaluation/CAuswertung.h"
#include "RatioReporter.h"
#include "reports/CDruckAbzug.h"
#include "reports/CDruckAufmassblatt.h"
#include "reports/CDruckAuswertung.h"
#include "reports/PainterDC.h"
#include "reports/ReportLogos.h"
#include "support/RecordingDC.h"
#include "support/ReportFixture.h"
#include "support/ReportWorkItem.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A work item with its evaluation, written once per size.
struct Data
{
    ReportFixture fixture;
    CAuswertung auswertung;

    explicit Data(int points)
    {
        fixture.WriteLetterheads({QString::fromUtf8("LV;Lorvent Prüflabor;Straßenbau und Asphalt;20;12;Arial")});
        fixture.WriteBothLogos();
        ReportWorkItem::Write(fixture, {.points = points, .objects = 12, .insertedEvery = 40});
        auswertung.Calculate(fixture.Db());
    }
};

Data& DataFor(int points)
{
    static std::map<int, std::unique_ptr<Data>> data;
    auto& d = data[points];
    if (!d)
        d = std::make_unique<Data>(points);
    return *d;
}

enum class Report { Auswertung, Aufmassblatt, Abzug };

ReportPages Pages(Report report, Data& d)
{
    switch (report) {
    case Report::Auswertung:
        return CDruckAuswertung::MakePages(d.fixture.Db(), d.auswertung);
    case Report::Aufmassblatt:
        return CDruckAufmassblatt::MakePages(d.fixture.Db(), {ReportWorkItem::kErstesBlatt});
    case Report::Abzug:
        return CDruckAbzug::MakePages(d.fixture.Db(), d.auswertung);
    }
    return {};
}

QString PdfPath(Data& d)
{
    return d.fixture.ProgramDir() + QStringLiteral("/bench.pdf");
}

QPrinter& Printer()
{
    static QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

// ---- the action ----

void BM_Report(benchmark::State& state, Report report)
{
    Data& d = DataFor(static_cast<int>(state.range(0)));
    Printer().setOutputFileName(PdfPath(d));
    int pageCount = 0;
    for (auto _ : state) {
        const ReportPages pages = Pages(report, d);
        pageCount = pages.pageCount;
        ReportJob job(Printer(), pages, d.fixture.ProgramDir());
        if (job.PrintPages() != ReportOutcome::Printed)
            state.SkipWithError("job failed");
    }
    state.counters["pages"] = pageCount;
}

// ---- the floor: the recorded pages replayed on a bare PDF painter ----

// Every page of the report as the floor paints it.
std::vector<FloorPage> RecordPages(const ReportPages& pages, const ReportLogos& logos, const ReportRect& rect)
{
    std::vector<FloorPage> floor;
    for (int p = 1; p <= pages.pageCount; ++p) {
        RecordingDC dc(pages.mapMode, 1200);
        pages.drawPage(dc, rect, p, logos);
        floor.push_back(FloorPage::Record(dc, pages.mapMode, logos));
    }
    return floor;
}

ReportRect PageRect(MapMode mode)
{
    const QSize pixels = Printer().pageLayout().paintRectPixels(1200).size();
    const double perInch = mode == MapMode::HiMetric ? 2540.0 : 254.0;
    return {0, 0, static_cast<int>(pixels.width() * perInch / 1200), -static_cast<int>(pixels.height() * perInch / 1200)};
}

void BM_Floor(benchmark::State& state, Report report)
{
    Data& d = DataFor(static_cast<int>(state.range(0)));
    const ReportLogos logos = ReportLogos::Load(d.fixture.ProgramDir());
    const ReportPages pages = Pages(report, d);
    const std::vector<FloorPage> floor = RecordPages(pages, logos, PageRect(pages.mapMode));
    std::vector<const FloorPage*> order;
    for (const FloorPage& page : floor)
        order.push_back(&page);
    for (auto _ : state)
        if (!FloorPage::WritePdf(PdfPath(d), Printer().pageLayout(), order))
            state.SkipWithError("floor failed");
    state.counters["pages"] = static_cast<double>(floor.size());
}

// ---- the screen page: one window repainted ----

void BM_ScreenWindow(benchmark::State& state)
{
    Data& d = DataFor(static_cast<int>(state.range(0)));
    const ReportLogos logos;
    const ReportRect page = CDruckAuswertung::GetScreenPageRect(d.auswertung);
    const int rows = CDruckAuswertung::GetScreenRowCount(d.auswertung);
    QImage window(1100, 800, QImage::Format_RGB32);
    // A window scrolled to the middle of the page's rows.
    const double pixelsPerUnit = window.logicalDpiY() / 254.0;
    const int middle = static_cast<int>((-page.bottom / 2) * pixelsPerUnit);
    for (auto _ : state) {
        window.fill(Qt::white);
        QPainter painter(&window);
        painter.translate(0, -middle);
        painter.setClipRect(QRect(0, middle, window.width(), window.height()));
        PainterDC dc(painter, MapMode::LoMetric);
        CDruckAuswertung druck(d.fixture.Db(), logos, dc, page, rows, false);
        druck.DrawAuswertungScreen(dc, d.auswertung);
    }
}

// Points of the work items: 10,000 evaluation rows; a deduction of about
// 5,000 rows in its blocks; a 2,000-point sheet.
constexpr int kEvaluation = 10000;
constexpr int kAbzug = 7200;
constexpr int kSheet = 2000;

// The goals of one report: within 3 times its floor, twice the data within
// 2.2 times the time.
void AddReportGoals(std::vector<SpeedGoal>& goals, const std::string& name, int small)
{
    const std::string run = "/" + std::to_string(small) + "/iterations:1";
    const std::string twice = "/" + std::to_string(2 * small) + "/iterations:1";
    goals.push_back({"BM_Report/" + name + run, "BM_Floor/" + name + run, 3.0});
    goals.push_back({"BM_Report/" + name + twice, "BM_Report/" + name + run, 2.2});
}

} // namespace

BENCHMARK_CAPTURE(BM_Report, Auswertung, Report::Auswertung)
    ->Arg(kEvaluation)->Arg(2 * kEvaluation)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
    ->DisplayAggregatesOnly();
BENCHMARK_CAPTURE(BM_Floor, Auswertung, Report::Auswertung)
    ->Arg(kEvaluation)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly();
BENCHMARK_CAPTURE(BM_Report, Aufmassblatt, Report::Aufmassblatt)
    ->Arg(kSheet)->Arg(2 * kSheet)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
    ->DisplayAggregatesOnly();
BENCHMARK_CAPTURE(BM_Floor, Aufmassblatt, Report::Aufmassblatt)
    ->Arg(kSheet)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly();
BENCHMARK_CAPTURE(BM_Report, Abzug, Report::Abzug)
    ->Arg(kAbzug)->Arg(2 * kAbzug)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
    ->DisplayAggregatesOnly();
BENCHMARK_CAPTURE(BM_Floor, Abzug, Report::Abzug)
    ->Arg(kAbzug)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly();
BENCHMARK(BM_ScreenWindow)->Arg(100)->Arg(kEvaluation)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->DisplayAggregatesOnly();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    std::vector<SpeedGoal> goals;
    AddReportGoals(goals, "Auswertung", kEvaluation);
    AddReportGoals(goals, "Aufmassblatt", kSheet);
    AddReportGoals(goals, "Abzug", kAbzug);
    goals.push_back({"BM_ScreenWindow/10000", "BM_ScreenWindow/100", 2.0});
    const int result = RunWithGoals(argc, argv, goals);
    for (const int points : {kAbzug, 2 * kAbzug}) {
        Data& d = DataFor(points);
        CAuswertung auswertung = d.auswertung;
        const AbzugDruckDaten daten = AbzugDruckDaten::Load(d.fixture.Db(), auswertung);
        int rows = 0;
        for (const AbzugDruckBlock& block : daten.GetPlan().GetBloecke())
            rows += block.zeilen;
        std::printf("Deduction report of %d points: %d rows on %d sheets\n", points, rows,
                    daten.GetPlan().GetSheetCount());
    }
    return result;
}
