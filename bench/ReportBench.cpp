// Letterhead pages to PDF through the whole report machinery (ReportJob,
// logos read once, CDruck reading the page's records, CFormatText, PainterDC)
// against the floor: the same texts, lines and images drawn straight on a
// QPdfWriter painter. Goals: 200 pages take at most twice the floor, and 400
// pages at most 2.2 times 200 (nothing grows faster than the page count).
#include "app/ReportJob.h"
#include "RatioReporter.h"
#include "reports/CDruck.h"
#include "reports/ReportLogos.h"
#include "support/RecordingDC.h"
#include "support/ReportFixture.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <benchmark/benchmark.h>

#include <clocale>
#include <map>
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
// Medians of five runs: the page times are short enough for a busy machine
// to disturb a single run.
BENCHMARK(BM_LetterheadPdf)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly();

// One page as device drawing calls: what the floor paints on every page.
struct FloorPage
{
    struct Text
    {
        QFont font;
        QPointF baseline;
        QString text;
    };
    struct Line
    {
        QPen pen;
        QPolygonF points;
    };
    struct Image
    {
        QImage image;
        QRectF rect;
    };
    std::vector<Text> texts;
    std::vector<Line> lines;
    std::vector<Image> images;
};

// Records one letterhead page and turns its calls into device units of a
// 1200 dpi PDF page, with Qt fonts of the same faces and sizes.
FloorPage RecordPage(const ReportRect& rect, const ReportLogos& logos)
{
    RecordingDC dc(MapMode::LoMetric, 1200);
    DrawLetterhead(dc, rect, logos);
    const double scale = 1200.0 / 254.0;
    const auto device = [scale](QPoint p) { return QPointF(p.x() * scale, -p.y() * scale); };
    std::map<qint64, QImage> images;
    for (const QString& name : {ReportLogos::kLeft, ReportLogos::kRight})
        if (const CDib* dib = logos.Find(name))
            images[dib->Image().cacheKey()] = dib->Image();
    FloorPage page;
    for (const RecordedCall& call : dc.Calls()) {
        switch (call.kind) {
        case RecordedCall::Kind::Text: {
            QFont font(call.font.face == QStringLiteral("Courier New") ? QStringLiteral("Liberation Mono")
                                                                          : QStringLiteral("Liberation Sans"));
            font.setPixelSize(static_cast<int>(-call.font.height * scale));
            font.setWeight(static_cast<QFont::Weight>(call.font.weight));
            page.texts.push_back({font, device({call.x, call.y}) + QPointF(0, font.pixelSize()), call.text});
            break;
        }
        case RecordedCall::Kind::Polyline: {
            QPolygonF points;
            for (const QPoint& p : call.points)
                points.append(device(p));
            page.lines.push_back({QPen(Qt::black, call.pen.width * scale), points});
            break;
        }
        case RecordedCall::Kind::Image: {
            const QRectF target = QRectF(device({call.rect.left, call.rect.top}),
                                         device({call.rect.right, call.rect.bottom}))
                                      .normalized();
            page.images.push_back({images[call.imageKey], target});
            break;
        }
        case RecordedCall::Kind::Rectangle:
            break;
        }
    }
    return page;
}

void BM_LetterheadPdfFloor(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const ReportLogos logos = ReportLogos::Load(g_fixture->ProgramDir());
    const QPrinter& printer = Printer();
    const QSize pixels = printer.pageLayout().paintRectPixels(1200).size();
    const ReportRect rect{0, 0, pixels.width() * 254 / 1200, -(pixels.height() * 254 / 1200)};
    const FloorPage page = RecordPage(rect, logos);
    for (auto _ : state) {
        QPdfWriter writer(PdfPath());
        writer.setResolution(1200);
        writer.setPageLayout(printer.pageLayout());
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::LosslessImageRendering);
        for (int p = 0; p < count; ++p) {
            if (p > 0)
                writer.newPage();
            for (const FloorPage::Line& line : page.lines) {
                painter.setPen(line.pen);
                painter.drawPolyline(line.points);
            }
            for (const FloorPage::Image& image : page.images)
                painter.drawImage(image.rect, image.image);
            painter.setPen(Qt::black);
            for (const FloorPage::Text& text : page.texts) {
                painter.setFont(text.font);
                painter.drawText(text.baseline, text.text);
            }
        }
    }
}
BENCHMARK(BM_LetterheadPdfFloor)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly();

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

    const int result = RunWithGoals(argc, argv,
                                    {{"BM_LetterheadPdf/200", "BM_LetterheadPdfFloor/200", 2.0},
                                     {"BM_LetterheadPdf/400", "BM_LetterheadPdf/200", 2.2}});
    g_fixture = nullptr;
    return result;
}
