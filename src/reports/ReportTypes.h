#pragma once
// The value types a report device works with: mapping modes, rectangles in
// logical units, pens, brushes, fonts and the text alignment and background
// flags. All positions and sizes are logical units of the device's mapping
// mode (see ReportDC).

#include <QColor>
#include <QString>

// How logical units map to the page. Text: one unit is one device pixel, y
// grows downward. LoMetric: 0.1 mm, HiMetric: 0.01 mm, both with y growing
// upward from the top left corner of the printable area, so everything on
// the page has y <= 0.
enum class MapMode { Text, LoMetric, HiMetric };

// A rectangle by its four edges, as reports compute them. In the metric
// modes top > bottom; nothing here normalises it.
struct ReportRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const ReportRect&) const = default;
};

struct ReportPen
{
    enum class Style { Solid, Dot, Null };

    Style style = Style::Solid;
    // Logical units; 0 is the device's thinnest line.
    int width = 0;
    QColor color = Qt::black;

    bool operator==(const ReportPen&) const = default;
};

struct ReportBrush
{
    // A null brush fills nothing.
    bool null = false;
    QColor color = Qt::white;

    bool operator==(const ReportBrush&) const = default;
};

// A font as a report describes it. "Arial", "Times New Roman" and "Courier
// New" are drawn with the metric-compatible Liberation fonts.
struct ReportFont
{
    QString face = QStringLiteral("Arial");
    // Logical units. Negative: the character (em) height; positive: the
    // cell height, ascent plus descent.
    int height = 0;
    int weight = 400; // 400 normal, 700 bold
    bool italic = false;
    // Angle of the base line in tenths of a degree, counter-clockwise.
    int escapement = 0;

    bool operator==(const ReportFont&) const = default;
};

// Text alignment flags: the reference point of a text is the top of its
// cell at its left end, right end or middle.
namespace TextAlign {
constexpr int Left = 0;
constexpr int Right = 2;
constexpr int Center = 6;
} // namespace TextAlign

// Whether text cells are filled with the background colour first.
enum class BkMode { Transparent = 1, Opaque = 2 };
