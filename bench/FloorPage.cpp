#include "FloorPage.h"

#include "reports/CDib.h"
#include "reports/ReportLogos.h"
#include "support/RecordingDC.h"

#include <QPainter>

#include <algorithm>
#include <map>

namespace {

// The metric-compatible faces installed with the program's fonts.
QString Face(const QString& face)
{
    if (face == QStringLiteral("Courier New"))
        return QStringLiteral("Liberation Mono");
    if (face == QStringLiteral("Times New Roman"))
        return QStringLiteral("Liberation Serif");
    return QStringLiteral("Liberation Sans");
}

} // namespace

FloorPage FloorPage::Record(const RecordingDC& dc, MapMode mode, const ReportLogos& logos)
{
    const double scale = 1200.0 / (mode == MapMode::HiMetric ? 2540.0 : 254.0);
    const auto device = [scale](QPoint p) { return QPointF(p.x() * scale, -p.y() * scale); };
    const auto deviceRect = [&device](const ReportRect& r) {
        return QRectF(device({r.left, r.top}), device({r.right, r.bottom})).normalized();
    };
    std::map<qint64, QImage> images;
    for (const QString& name : {ReportLogos::kLeft, ReportLogos::kRight})
        if (const CDib* dib = logos.Find(name))
            images[dib->Image().cacheKey()] = dib->Image();
    FloorPage page;
    for (const RecordedCall& call : dc.Calls()) {
        switch (call.kind) {
        case RecordedCall::Kind::Text: {
            QFont font(Face(call.font.face));
            font.setPixelSize(std::max(1, static_cast<int>(-call.font.height * scale)));
            font.setWeight(static_cast<QFont::Weight>(call.font.weight));
            page.m_texts.push_back({font, device({call.x, call.y}) + QPointF(0, font.pixelSize()), call.text});
            break;
        }
        case RecordedCall::Kind::Polyline: {
            QPolygonF points;
            for (const QPoint& point : call.points)
                points.append(device(point));
            page.m_lines.push_back({QPen(Qt::black, call.pen.width * scale), points});
            break;
        }
        case RecordedCall::Kind::Rectangle:
            page.m_fills.push_back({call.brush.color, deviceRect(call.rect)});
            break;
        case RecordedCall::Kind::Image:
            page.m_images.push_back({images[call.imageKey], deviceRect(call.rect)});
            break;
        }
    }
    return page;
}

void FloorPage::Paint(QPainter& painter) const
{
    for (const Fill& fill : m_fills)
        painter.fillRect(fill.rect, fill.colour);
    for (const Line& line : m_lines) {
        painter.setPen(line.pen);
        painter.drawPolyline(line.points);
    }
    for (const Image& image : m_images)
        painter.drawImage(image.rect, image.image);
    painter.setPen(Qt::black);
    for (const Text& text : m_texts) {
        painter.setFont(text.font);
        painter.drawText(text.baseline, text.text);
    }
}
