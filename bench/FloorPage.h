#pragma once
// The floor of the report benchmarks: one page's drawing calls, recorded
// once through a RecordingDC and made ready for a 1200 dpi PDF page: pens,
// lines, texts as glyph runs of the same faces, sizes and places, turned
// texts and their backgrounds, images. Painting them in the recorded order
// straight on a QPainter gives the same page as the report; what is left to
// do is the least a PDF of that page needs, without the report machinery.

#include "reports/ReportTypes.h"

#include <QBrush>
#include <QColor>
#include <QGlyphRun>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRawFont>
#include <QRectF>
#include <QString>

#include <map>
#include <tuple>
#include <vector>

class QPageLayout;
class QPainter;
class RecordingDC;
class ReportLogos;
struct RecordedCall;

class FloorPage
{
public:
    // The calls dc recorded in the metric mode `mode`; images are the logos'.
    static FloorPage Record(const RecordingDC& dc, MapMode mode, const ReportLogos& logos);

    // Every call in the recorded order, each pen set only where it changes.
    void Paint(QPainter& painter) const;

    // The pages as a 1200 dpi PDF file of that layout, written through
    // QSaveFile and committed, as the program writes its PDF files.
    static bool WritePdf(const QString& path, const QPageLayout& layout, const std::vector<const FloorPage*>& pages);

private:
    enum class Kind { Line, Rect, Text, Image };

    // One drawing call: its kind, its index in that kind's list and the pen
    // to set first (-1: the pen stays).
    struct Step
    {
        Kind kind;
        int index;
        int pen;
    };
    struct Rect
    {
        QBrush brush;
        QRectF rect;
    };
    struct Text
    {
        QGlyphRun glyphs;
        QPointF baseline;   // relative to anchor when turned
        QPointF anchor;     // the point a turned text turns about
        qreal angle = 0;    // degrees, clockwise on the page
        QRectF background;  // empty: drawn on what is there
        QColor backgroundColour;
        QRectF clip;        // empty: the text lies within its cell
    };
    struct Image
    {
        QImage image;
        QRectF rect;
    };

    // Fonts at a size (in 1/64 pixel), by family, weight and slant.
    using RawFonts = std::map<std::tuple<QString, int, bool, qint64>, QRawFont>;

    // pen: the pen the call draws with; nullptr when it draws with none.
    void AddStep(Kind kind, int index, const QPen* pen);
    void AddText(const RecordedCall& call, double scale, RawFonts& fonts);
    void DrawText(QPainter& painter, const Text& text) const;

    std::vector<Step> m_steps;
    std::vector<QPen> m_pens;
    std::vector<QPolygonF> m_lines;
    std::vector<Rect> m_rects;
    std::vector<Text> m_texts;
    std::vector<Image> m_images;
    QPen m_lastPen;
    bool m_hasPen = false;
};
