/*
 * Keeps the state report code selects and turns each public drawing call into one of the four
 * virtual Do... calls that a subclass implements. Every setter swaps its value with std::exchange,
 * so it hands back the value that was in force before. ScopedDCState copies eight of these values
 * when it is constructed and writes them back through the same setters in its destructor. The map
 * mode and the clip box are not among them. Scales come from the current mode and the resolution
 * given to the constructor. Text extents come from ReportFontMetrics rather than from the device.
 */
#include "reports/ReportDC.h"

#include "reports/ReportFontMetrics.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Logical units per inch of the metric modes.
constexpr qreal kLoMetricPerInch = 254.0;
constexpr qreal kHiMetricPerInch = 2540.0;

// Device pixels per logical unit. Text mode gives 1. LoMetric at 600 dpi gives 600 / 254 ≈ 2.362,
// and HiMetric gives a tenth of that.
qreal ScaleFor(MapMode mode, qreal dpi)
{
    switch (mode) {
    case MapMode::Text:
        return 1.0;
    case MapMode::LoMetric:
        return dpi / kLoMetricPerInch;
    case MapMode::HiMetric:
        return dpi / kHiMetricPerInch;
    }
    // Reached only for a MapMode value outside the three enumerators.
    return 1.0;
}

} // namespace

ReportDC::ReportDC(MapMode mode, qreal dpiX, qreal dpiY)
    : m_mapMode(mode)
    , m_dpiX(dpiX)
    , m_dpiY(dpiY)
{
}

MapMode ReportDC::SetMapMode(MapMode mode)
{
    const MapMode previous = m_mapMode;
    m_mapMode = mode;
    return previous;
}

QPoint ReportDC::HimetricToDP(QPoint himetric) const
{
    // Each axis is rounded on its own. At 300 dpi, 2540 (one inch in 0.01 mm) becomes 300 pixels
    // and -1270 becomes -150, so the sign is kept.
    return {static_cast<int>(std::lround(himetric.x() * m_dpiX / kHiMetricPerInch)),
            static_cast<int>(std::lround(himetric.y() * m_dpiY / kHiMetricPerInch))};
}

qreal ReportDC::DeviceScaleX() const
{
    return ScaleFor(m_mapMode, m_dpiX);
}

qreal ReportDC::DeviceScaleY() const
{
    return ScaleFor(m_mapMode, m_dpiY);
}

ReportPen ReportDC::SelectPen(const ReportPen& pen)
{
    return std::exchange(m_pen, pen);
}

ReportBrush ReportDC::SelectBrush(const ReportBrush& brush)
{
    return std::exchange(m_brush, brush);
}

ReportFont ReportDC::SelectFont(const ReportFont& font)
{
    return std::exchange(m_font, font);
}

int ReportDC::SetTextAlign(int align)
{
    return std::exchange(m_align, align);
}

QColor ReportDC::SetTextColor(const QColor& color)
{
    return std::exchange(m_textColor, color);
}

QColor ReportDC::SetBkColor(const QColor& color)
{
    return std::exchange(m_bkColor, color);
}

BkMode ReportDC::SetBkMode(BkMode mode)
{
    return std::exchange(m_bkMode, mode);
}

int ReportDC::SetTextCharacterExtra(int extra)
{
    return std::exchange(m_charExtra, extra);
}

void ReportDC::SetClipBox(const ReportRect& box)
{
    m_clip = box;
    m_hasClip = true;
}

bool ReportDC::MeetsClipBox(int y1, int y2) const
{
    if (!m_hasClip)
        return true;
    // Both ranges are normalised because metric-mode rectangles have top > bottom. The test is
    // inclusive: with a clip from top -100 to bottom -500, the range -600..-500 still meets it.
    const int low = std::min(y1, y2);
    const int high = std::max(y1, y2);
    const int clipLow = std::min(m_clip.top, m_clip.bottom);
    const int clipHigh = std::max(m_clip.top, m_clip.bottom);
    return high >= clipLow && low <= clipHigh;
}

void ReportDC::Line(int x1, int y1, int x2, int y2)
{
    DoPolyline({QPoint(x1, y1), QPoint(x2, y2)});
}

void ReportDC::Polyline(const std::vector<QPoint>& points)
{
    // With fewer than two points nothing is drawn, so subclasses never receive an empty or
    // single-point path.
    if (points.size() >= 2)
        DoPolyline(points);
}

void ReportDC::Rectangle(const ReportRect& rect)
{
    DoRectangle(rect);
}

void ReportDC::TextOut(int x, int y, const QString& text)
{
    // A null clip tells DoText that the text is unclipped.
    DoText(x, y, text, nullptr);
}

void ReportDC::TextOutClipped(int x, int y, const ReportRect& clip, const QString& text)
{
    DoText(x, y, text, &clip);
}

QSize ReportDC::GetTextExtent(const QString& text) const
{
    const ReportFontMetrics& metrics = ReportFontMetrics::For(m_font);
    const qreal em = metrics.EmHeight(m_font.height);
    // The width is the design advance per em times the em height, plus the extra spacing once per
    // UTF-16 unit. With an em of 40, an advance of 2.5 and three characters at spacing 2, this
    // gives 100 + 6 = 106.
    const qreal width = metrics.Advance(text) * em + static_cast<qreal>(m_charExtra) * text.size();
    // Ascent and descent are whole units each, as the cell height of a
    // font always was.
    const long height = std::lround(metrics.Ascent() * em) + std::lround(metrics.Descent() * em);
    return {static_cast<int>(std::lround(width)), static_cast<int>(height)};
}

void ReportDC::StretchImage(const QImage& image, const ReportRect& dest)
{
    DoImage(image, dest);
}

ScopedDCState::ScopedDCState(ReportDC& dc)
    : m_dc(dc)
    , m_pen(dc.GetPen())
    , m_brush(dc.GetBrush())
    , m_font(dc.GetFont())
    , m_align(dc.GetTextAlign())
    , m_textColor(dc.GetTextColor())
    , m_bkColor(dc.GetBkColor())
    , m_bkMode(dc.GetBkMode())
    , m_charExtra(dc.GetTextCharacterExtra())
{
}

ScopedDCState::~ScopedDCState()
{
    // The setters' return values are discarded. Because the map mode and clip box were not saved,
    // changes to them outlive the scope.
    m_dc.SelectPen(m_pen);
    m_dc.SelectBrush(m_brush);
    m_dc.SelectFont(m_font);
    m_dc.SetTextAlign(m_align);
    m_dc.SetTextColor(m_textColor);
    m_dc.SetBkColor(m_bkColor);
    m_dc.SetBkMode(m_bkMode);
    m_dc.SetTextCharacterExtra(m_charExtra);
}
