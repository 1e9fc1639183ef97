#include "reports/PainterDC.h"

#include "reports/ReportFontMetrics.h"

#include <QGlyphRun>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

PainterDC::PainterDC(QPainter& painter, MapMode mode)
    : ReportDC(mode, painter.device()->logicalDpiX(), painter.device()->logicalDpiY())
    , m_painter(painter)
{
    if (painter.hasClipping()) {
        const QRectF clip = painter.clipBoundingRect();
        const QPoint a = ToLogical(clip.topLeft());
        const QPoint b = ToLogical(clip.bottomRight());
        // One unit more on each side: rounding must not cut off a line on
        // the clip's edge.
        SetClipBox({std::min(a.x(), b.x()) - 1, std::max(a.y(), b.y()) + 1, std::max(a.x(), b.x()) + 1,
                    std::min(a.y(), b.y()) - 1});
    }
}

QPoint PainterDC::ToLogical(QPointF device) const
{
    const qreal flip = GetMapMode() == MapMode::Text ? 1.0 : -1.0;
    return {static_cast<int>(std::lround(device.x() / DeviceScaleX())),
            static_cast<int>(std::lround(flip * device.y() / DeviceScaleY()))};
}

QPointF PainterDC::ToDevice(int x, int y) const
{
    // The metric modes count y upward from the top edge; the device downward.
    const qreal flip = GetMapMode() == MapMode::Text ? 1.0 : -1.0;
    return {x * DeviceScaleX(), flip * y * DeviceScaleY()};
}

QRectF PainterDC::ToDevice(const ReportRect& rect) const
{
    return QRectF(ToDevice(rect.left, rect.top), ToDevice(rect.right, rect.bottom)).normalized();
}

void PainterDC::ApplyPen()
{
    const ReportPen& pen = GetPen();
    if (pen.style == ReportPen::Style::Null) {
        m_painter.setPen(Qt::NoPen);
        return;
    }
    // Width 0 is a cosmetic pen: one device pixel, the thinnest line.
    QPen qpen(pen.color, pen.width * DeviceScaleX());
    if (pen.style == ReportPen::Style::Dot) {
        // Dots scale with the pen's width: below 0.1 mm they would merge
        // into a faint solid line on a fine device.
        qpen.setWidthF(std::max(qpen.widthF(), DpiX() / 254.0));
        qpen.setStyle(Qt::DotLine);
        qpen.setCapStyle(Qt::FlatCap);
    } else {
        qpen.setCapStyle(Qt::RoundCap);
        qpen.setJoinStyle(Qt::RoundJoin);
    }
    m_painter.setPen(qpen);
}

void PainterDC::DoPolyline(const std::vector<QPoint>& points)
{
    if (GetPen().style == ReportPen::Style::Null)
        return;
    ApplyPen();
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const QPoint& p : points)
        polygon.append(ToDevice(p.x(), p.y()));
    m_painter.drawPolyline(polygon);
}

void PainterDC::DoRectangle(const ReportRect& rect)
{
    ApplyPen();
    const ReportBrush& brush = GetBrush();
    m_painter.setBrush(brush.null ? QBrush(Qt::NoBrush) : QBrush(brush.color));
    m_painter.drawRect(ToDevice(rect));
    m_painter.setBrush(Qt::NoBrush);
}

void PainterDC::DoText(int x, int y, const QString& text, const ReportRect* clip)
{
    if (text.isEmpty())
        return;
    const ReportFont& font = GetFont();
    const ReportFontMetrics& metrics = ReportFontMetrics::For(font);
    const qreal em = metrics.EmHeight(font.height);
    const qreal pixelSize = em * DeviceScaleY();
    if (pixelSize <= 0)
        return;

    // Glyphs go where the design metrics put them, so the text covers
    // exactly the extent GetTextExtent reports.
    QList<quint32> glyphs;
    QList<qreal> advances;
    metrics.Layout(text, glyphs, advances);
    const qreal emWidth = em * DeviceScaleX();
    const qreal extra = GetTextCharacterExtra() * DeviceScaleX();
    QList<QPointF> positions(glyphs.size());
    qreal width = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        positions[i] = QPointF(width, 0);
        width += advances[i] * emWidth + extra;
    }
    const qreal ascent = metrics.Ascent() * pixelSize;
    const qreal descent = metrics.Descent() * pixelSize;
    qreal left = 0;
    if ((GetTextAlign() & TextAlign::Center) == TextAlign::Center)
        left = -width / 2;
    else if (GetTextAlign() & TextAlign::Right)
        left = -width;

    const QPointF anchor = ToDevice(x, y);
    const bool rotated = font.escapement % 3600 != 0;
    if (rotated || clip) {
        m_painter.save();
        if (clip)
            m_painter.setClipRect(ToDevice(*clip));
        m_painter.translate(anchor);
        // Escapement turns counter-clockwise; the device's y points down.
        m_painter.rotate(-font.escapement / 10.0);
    }
    const QPointF origin = rotated || clip ? QPointF(left, 0) : anchor + QPointF(left, 0);
    if (GetBkMode() == BkMode::Opaque)
        m_painter.fillRect(QRectF(origin, QSizeF(width, ascent + descent)), GetBkColor());

    QGlyphRun run;
    run.setRawFont(metrics.RawFont(pixelSize));
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    m_painter.setPen(GetTextColor());
    m_painter.drawGlyphRun(origin + QPointF(0, ascent), run);
    if (rotated || clip)
        m_painter.restore();
}

void PainterDC::DoImage(const QImage& image, const ReportRect& dest)
{
    if (image.isNull())
        return;
    // Logos are drawings: stored without lossy compression, so a PDF keeps
    // their edges and colours exact.
    const bool lossless = m_painter.testRenderHint(QPainter::LosslessImageRendering);
    m_painter.setRenderHint(QPainter::LosslessImageRendering);
    m_painter.drawImage(ToDevice(dest), image);
    m_painter.setRenderHint(QPainter::LosslessImageRendering, lossless);
}
