/*
 * Turns a report's recorded drawing calls into a page in 1200-dpi device pixels and paints that
 * page onto a QPainter, here into a PDF. Record stores each line, rectangle, text or image in its
 * own list and appends a step naming its kind, list index and an optional pen. A pen is stored
 * only when it differs from the last one stored, so Paint changes pens only where the drawing
 * does. Text is placed from the design advances of a 2048-pixel raw font and drawn with a raw font
 * cached per face, weight, slant and size in 1/64 pixel.
 */
#include "FloorPage.h"

#include "reports/CDib.h"
#include "reports/ReportLogos.h"
#include "support/RecordingDC.h"

#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

// The metric-compatible faces installed with the program's fonts.
QString Face(const QString& face)
{
    // Any face other than these two, including an unknown one, falls back to Liberation Sans.
    if (face == QStringLiteral("Courier New"))
        return QStringLiteral("Liberation Mono");
    if (face == QStringLiteral("Times New Roman"))
        return QStringLiteral("Liberation Serif");
    return QStringLiteral("Liberation Sans");
}

// A report font's face, weight and slant as a font file at a pixel size,
// unhinted and unkerned: glyphs go where their design advances put them.
QRawFont FontAt(const ReportFont& font, qreal pixelSize)
{
    QFont qfont(Face(font.face));
    qfont.setPixelSize(2048);
    // Weights are clamped to 1..1000, the range QFont::Weight takes. The font is built at 2048
    // pixels and then resized as a raw font.
    qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
    qfont.setItalic(font.italic);
    qfont.setKerning(false);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    QRawFont raw = QRawFont::fromFont(qfont);
    raw.setPixelSize(pixelSize);
    return raw;
}

// Pens as the reports draw with them: widths in device pixels (0 is one
// pixel), dots at least 0.1 mm wide with flat ends, other lines round.
QPen LinePen(const ReportPen& pen, double scale)
{
    if (pen.style == ReportPen::Style::Null)
        return QPen(Qt::NoPen);
    QPen qpen(pen.color, pen.width * scale);
    if (pen.style == ReportPen::Style::Dot) {
        // At 1200 dpi, 0.1 mm is 1200/254 ≈ 4.72 device pixels.
        qpen.setWidthF(std::max(qpen.widthF(), 1200.0 / 254.0));
        qpen.setStyle(Qt::DotLine);
        qpen.setCapStyle(Qt::FlatCap);
    } else {
        qpen.setCapStyle(Qt::RoundCap);
        qpen.setJoinStyle(Qt::RoundJoin);
    }
    return qpen;
}

} // namespace

FloorPage FloorPage::Record(const RecordingDC& dc, MapMode mode, const ReportLogos& logos)
{
    // HiMetric units are 0.01 mm, so one inch of 2540 units becomes 1200 pixels. Any other mode is
    // taken as 0.1 mm units, at 1200/254 pixels per unit.
    const double scale = 1200.0 / (mode == MapMode::HiMetric ? 2540.0 : 254.0);
    // Logical y grows upward and device y grows downward. In 0.1 mm units, (100, -254) becomes
    // (47.2, 1200).
    const auto device = [scale](QPoint p) { return QPointF(p.x() * scale, -p.y() * scale); };
    const auto deviceRect = [&device](const ReportRect& r) {
        // Flipping y can put top below bottom, so the rectangle is normalized.
        return QRectF(device({r.left, r.top}), device({r.right, r.bottom})).normalized();
    };
    // Only the two logos are known by their cache keys. An image call with any other key gets the
    // null QImage that operator[] inserts.
    std::map<qint64, QImage> images;
    for (const QString& name : {ReportLogos::kLeft, ReportLogos::kRight})
        if (const CDib* dib = logos.Find(name))
            images[dib->Image().cacheKey()] = dib->Image();
    RawFonts fonts;
    FloorPage page;
    for (const RecordedCall& call : dc.Calls()) {
        switch (call.kind) {
        case RecordedCall::Kind::Text:
            page.AddText(call, scale, fonts);
            break;
        case RecordedCall::Kind::Polyline: {
            // A polyline with a null pen draws nothing and adds no step. A rectangle with a null
            // pen is still kept for its fill.
            if (call.pen.style == ReportPen::Style::Null)
                break;
            QPolygonF points;
            for (const QPoint& point : call.points)
                points.append(device(point));
            page.m_lines.push_back(points);
            const QPen pen = LinePen(call.pen, scale);
            page.AddStep(Kind::Line, static_cast<int>(page.m_lines.size()) - 1, &pen);
            break;
        }
        case RecordedCall::Kind::Rectangle: {
            const QBrush brush = call.brush.null ? QBrush(Qt::NoBrush) : QBrush(call.brush.color);
            page.m_rects.push_back({brush, deviceRect(call.rect)});
            const QPen pen = LinePen(call.pen, scale);
            page.AddStep(Kind::Rect, static_cast<int>(page.m_rects.size()) - 1, &pen);
            break;
        }
        case RecordedCall::Kind::Image:
            page.m_images.push_back({images[call.imageKey], deviceRect(call.rect)});
            page.AddStep(Kind::Image, static_cast<int>(page.m_images.size()) - 1, nullptr);
            break;
        }
    }
    return page;
}

void FloorPage::AddStep(Kind kind, int index, const QPen* pen)
{
    int penIndex = -1;
    // Each step's pen is compared with the last stored pen. Three lines with one pen followed by
    // black text give pen indexes 0, -1, -1 and 1, where -1 keeps the painter's current pen.
    if (pen && (!m_hasPen || *pen != m_lastPen)) {
        m_pens.push_back(*pen);
        penIndex = static_cast<int>(m_pens.size()) - 1;
        m_lastPen = *pen;
        m_hasPen = true;
    }
    m_steps.push_back({kind, index, penIndex});
}

void FloorPage::AddText(const RecordedCall& call, double scale, RawFonts& fonts)
{
    // Empty text adds no step.
    if (call.text.isEmpty())
        return;
    // A negative height is the em height, a positive one ascent plus descent.
    // Places come from the design advances scaled to the exact size; the
    // glyphs are drawn at that size to 1/64 pixel.
    const QRawFont& design = fonts.try_emplace({call.font.face, call.font.weight, call.font.italic, 0},
                                               FontAt(call.font, 2048)).first->second;
    // Because the design font is 2048 pixels, cell is ascent plus descent per pixel of em. A
    // positive height of 100 with a cell of 1.15 gives an em of about 87 units.
    const qreal cell = (design.ascent() + design.descent()) / 2048;
    const qreal em = call.font.height < 0 ? -call.font.height : call.font.height / cell;
    const qreal pixelSize = em * scale;
    // The size is rounded to 1/64 pixel, so a pixelSize of 10.003 becomes 640, which is 10.0
    // pixels.
    const qint64 size64 = std::llround(pixelSize * 64);
    if (size64 <= 0)
        return;
    const auto key = std::make_tuple(call.font.face, call.font.weight, call.font.italic, size64);
    auto found = fonts.find(key);
    if (found == fonts.end())
        found = fonts.emplace(key, FontAt(call.font, size64 / 64.0)).first;
    const QRawFont& raw = found->second;

    const qreal perDesignPixel = pixelSize / 2048;
    const QList<quint32> glyphs = design.glyphIndexesForString(call.text);
    const QList<QPointF> advances = design.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    QList<QPointF> positions(glyphs.size());
    qreal width = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        positions[i] = QPointF(width, 0);
        // Every glyph, the last included, adds its scaled design advance plus the character extra,
        // so width holds a trailing extra.
        width += advances[i].x() * perDesignPixel + call.charExtra * scale;
    }
    const qreal ascent = design.ascent() * perDesignPixel;
    const qreal height = cell * pixelSize;
    qreal left = 0;
    // Centring needs every bit of Center set. Otherwise a Right bit moves the text left by its
    // whole width, and any other alignment starts at the anchor.
    if ((call.align & TextAlign::Center) == TextAlign::Center)
        left = -width / 2;
    else if (call.align & TextAlign::Right)
        left = -width;

    Text text;
    text.glyphs.setRawFont(raw);
    text.glyphs.setGlyphIndexes(glyphs);
    text.glyphs.setPositions(positions);
    text.anchor = QPointF(call.x * scale, -call.y * scale);
    // Escapement is in tenths of a degree and is negated for the flipped y: 900 becomes -90
    // degrees.
    text.angle = -(call.font.escapement % 3600) / 10.0;
    // DrawText translates turned text to its anchor and rotates it, so such text is laid out
    // around the origin. Text that is not turned uses page coordinates.
    const QPointF origin = text.angle != 0 ? QPointF(left, 0) : text.anchor + QPointF(left, 0);
    // The anchor is the top of the cell, so the baseline lies one ascent below it.
    text.baseline = origin + QPointF(0, ascent);
    if (call.bkMode == BkMode::Opaque) {
        text.background = QRectF(origin, QSizeF(width, height));
        text.backgroundColour = call.bkColor;
    }
    // A clip that cuts nothing off is left out.
    if (call.clipped) {
        const QRectF clip = QRectF(QPointF(call.rect.left * scale, -call.rect.top * scale),
                                   QPointF(call.rect.right * scale, -call.rect.bottom * scale))
                                .normalized();
        const QRectF box(text.anchor + QPointF(left, 0), QSizeF(width, height));
        // The box is tested without rotation, so turned text always keeps its clip.
        if (text.angle != 0 || !clip.contains(box))
            text.clip = clip;
    }
    m_texts.push_back(text);
    // The text colour goes through AddStep as a pen, so the pen-change rule covers text too.
    const QPen pen(call.textColor);
    AddStep(Kind::Text, static_cast<int>(m_texts.size()) - 1, &pen);
}

void FloorPage::Paint(QPainter& painter) const
{
    for (const Step& step : m_steps) {
        if (step.pen >= 0)
            painter.setPen(m_pens[static_cast<size_t>(step.pen)]);
        const auto index = static_cast<size_t>(step.index);
        switch (step.kind) {
        case Kind::Line:
            painter.drawPolyline(m_lines[index]);
            break;
        case Kind::Rect:
            painter.setBrush(m_rects[index].brush);
            painter.drawRect(m_rects[index].rect);
            // The brush is cleared so that it applies only to this rectangle.
            painter.setBrush(Qt::NoBrush);
            break;
        case Kind::Text:
            DrawText(painter, m_texts[index]);
            break;
        case Kind::Image:
            painter.drawImage(m_images[index].rect, m_images[index].image);
            break;
        }
    }
}

void FloorPage::DrawText(QPainter& painter, const Text& text) const
{
    const bool turned = text.angle != 0;
    const bool clipped = !text.clip.isEmpty();
    if (clipped) {
        painter.save();
        // The clip is set before the transform, so it stays in page coordinates. restore drops it
        // after this text.
        painter.setClipRect(text.clip);
    }
    if (turned) {
        painter.translate(text.anchor);
        painter.rotate(text.angle);
    }
    if (!text.background.isEmpty())
        painter.fillRect(text.background, text.backgroundColour);
    painter.drawGlyphRun(text.baseline, text.glyphs);
    if (turned)
        painter.resetTransform();
    if (clipped)
        painter.restore();
}

bool FloorPage::WritePdf(const QString& path, const QPageLayout& layout, const std::vector<const FloorPage*>& pages)
{
    // QSaveFile writes to a temporary file and replaces path only on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&file);
    // The resolution matches the 1200 pixels per inch that Record scales to.
    writer.setResolution(1200);
    writer.setPageLayout(layout);
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            writer.newPage();
        pages[p]->Paint(painter);
    }
    // If end fails, the commit is skipped and the file at path stays as it was.
    return painter.end() && file.commit();
}
