#include "gui/evaluation/ReportFontWarmUp.h"

#include "reports/CDruckAuswertung.h"
#include "reports/CFormatText.h"
#include "reports/PainterDC.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {

// The characters the page's figures, heads and remarks are made of.
const QString kSample = QStringLiteral("0123456789,.-+:/()[]%<>=\" ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                       "ÄÖÜ abcdefghijklmnopqrstuvwxyzäöüß");

// Weight and size in points of the texts on the screen page: its rows and
// heads, and the title block above them.
struct FontUse
{
    int weight;
    int points;
};

constexpr FontUse kScreenFonts[] = {
    {400, CDruckAuswertung::kScreenSchriftGroesse},
    {700, CDruckAuswertung::kScreenSchriftGroesse},
    {400, 10},
    {700, 14},
};

// Glyphs placed between pixels are rasterised for each quarter pixel they
// start at: the sample is drawn at each.
constexpr int kSubPixelSteps = 4;

} // namespace

void WarmUpReportFonts(const QWidget& window)
{
    // The page draws at the window's resolution, so the fonts are sized as there.
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMeterX = static_cast<int>(std::lround(window.logicalDpiX() / 0.0254));
    const int dotsPerMeterY = static_cast<int>(std::lround(window.logicalDpiY() / 0.0254));
    image.setDotsPerMeterX(dotsPerMeterX);
    image.setDotsPerMeterY(dotsPerMeterY);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int step = 0; step < kSubPixelSteps; ++step) {
        painter.resetTransform();
        painter.translate(static_cast<qreal>(step) / kSubPixelSteps, 0);
        PainterDC dc(painter, MapMode::LoMetric);
        CFormatText text(dc);
        for (const FontUse& use : kScreenFonts) {
            text.SetWeightAndSize(use.weight, use.points);
            text.TextOut(kSample, 0, -10);
        }
        text.DrawImprint(0, -10, 0, 0);
    }
}
