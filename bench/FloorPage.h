#pragma once
// The floor of the report benchmarks: one page's drawing calls, recorded
// once through a RecordingDC and turned into device units of a 1200 dpi PDF
// page with Qt fonts of the same faces and sizes, painted straight on a
// QPainter: what a report costs without the report machinery.

#include "reports/ReportTypes.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;
class RecordingDC;
class ReportLogos;

class FloorPage
{
public:
    // The calls dc recorded in the metric mode `mode`; images are the logos'.
    static FloorPage Record(const RecordingDC& dc, MapMode mode, const ReportLogos& logos);

    // Fills, lines, images, then texts, as the reports draw them.
    void Paint(QPainter& painter) const;

private:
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
    struct Fill
    {
        QColor colour;
        QRectF rect;
    };
    struct Image
    {
        QImage image;
        QRectF rect;
    };

    std::vector<Text> m_texts;
    std::vector<Line> m_lines;
    std::vector<Fill> m_fills;
    std::vector<Image> m_images;
};
