#pragma once
// The device a report page is drawn on: a mapping mode from logical units to
// the device, the selected pen, brush and font, the text alignment, colours
// and character spacing, and the drawing calls the reports make. Subclasses
// put the calls on a real device (PainterDC) or record them (tests).
//
// Contract for report code:
// - Every position and size is in logical units of the mapping mode
//   (ReportTypes.h). In the metric modes y grows upward and the page lies at
//   y <= 0; the page rectangle a report gets is (0, 0, width, -height).
// - Each Select.../Set... returns what was in force before, so an operation
//   can put it back when it is done (or use ScopedDCState).
// - Text extents come from the fonts' design metrics (ReportFontMetrics):
//   they are the same on every device for the same mapping mode and font.

#include "reports/ReportTypes.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

class QImage;

class ReportDC
{
public:
    // dpiX, dpiY: the device's resolution, for the metric modes and for
    // HimetricToDP.
    ReportDC(MapMode mode, qreal dpiX, qreal dpiY);
    virtual ~ReportDC() = default;
    ReportDC(const ReportDC&) = delete;
    ReportDC& operator=(const ReportDC&) = delete;

    // ---- mapping ----
    MapMode GetMapMode() const { return m_mapMode; }
    // Returns the previous mode. Selected pens, fonts and positions are not
    // converted: they count in the new mode's units from now on.
    MapMode SetMapMode(MapMode mode);
    qreal DpiX() const { return m_dpiX; }
    qreal DpiY() const { return m_dpiY; }
    // A length pair in 0.01 mm as device pixels (rounded), as used in the
    // pixel mode; the signs are kept.
    QPoint HimetricToDP(QPoint himetric) const;
    // Device pixels per logical unit in x and y of the current mode.
    qreal DeviceScaleX() const;
    qreal DeviceScaleY() const;

    // ---- state; each setter returns the previous value ----
    ReportPen SelectPen(const ReportPen& pen);
    ReportBrush SelectBrush(const ReportBrush& brush);
    ReportFont SelectFont(const ReportFont& font);
    int SetTextAlign(int align);
    QColor SetTextColor(const QColor& color);
    QColor SetBkColor(const QColor& color);
    BkMode SetBkMode(BkMode mode);
    int SetTextCharacterExtra(int extra);

    const ReportPen& GetPen() const { return m_pen; }
    const ReportBrush& GetBrush() const { return m_brush; }
    const ReportFont& GetFont() const { return m_font; }
    int GetTextAlign() const { return m_align; }
    const QColor& GetTextColor() const { return m_textColor; }
    const QColor& GetBkColor() const { return m_bkColor; }
    BkMode GetBkMode() const { return m_bkMode; }
    int GetTextCharacterExtra() const { return m_charExtra; }

    // ---- the part of the page to paint ----
    // A window that repaints part of a long page sets the area it repaints
    // (logical units); a report may leave out what lies wholly outside it.
    // Without a clip box the whole page is painted.
    void SetClipBox(const ReportRect& box);
    void ClearClipBox() { m_hasClip = false; }
    bool HasClipBox() const { return m_hasClip; }
    const ReportRect& GetClipBox() const { return m_clip; }
    // Whether anything between the heights y1 and y2 (either order) can be
    // seen: always true without a clip box.
    bool MeetsClipBox(int y1, int y2) const;

    // ---- drawing ----
    // A straight line from (x1, y1) to (x2, y2) with the selected pen.
    void Line(int x1, int y1, int x2, int y2);
    // One connected line path through the points with the selected pen.
    void Polyline(const std::vector<QPoint>& points);
    // A rectangle filled with the selected brush and outlined with the
    // selected pen (either may be null).
    void Rectangle(const ReportRect& rect);
    // A text with the selected font, alignment, colours and character
    // spacing; (x, y) is the top of its cell at the aligned end.
    void TextOut(int x, int y, const QString& text);
    // The same, cut off at the edges of clip.
    void TextOutClipped(int x, int y, const ReportRect& clip, const QString& text);
    // Width and height of the text's cell with the selected font and
    // character spacing, in logical units (rounded).
    QSize GetTextExtent(const QString& text) const;
    // The image stretched into the rectangle between the two corners,
    // always upright: its first row at the upper edge, whatever the signs.
    void StretchImage(const QImage& image, const ReportRect& dest);

protected:
    virtual void DoPolyline(const std::vector<QPoint>& points) = 0;
    virtual void DoRectangle(const ReportRect& rect) = 0;
    // clip is nullptr for an unclipped text.
    virtual void DoText(int x, int y, const QString& text, const ReportRect* clip) = 0;
    virtual void DoImage(const QImage& image, const ReportRect& dest) = 0;

private:
    MapMode m_mapMode;
    qreal m_dpiX;
    qreal m_dpiY;
    ReportPen m_pen;
    ReportBrush m_brush;
    ReportFont m_font;
    int m_align = TextAlign::Left;
    QColor m_textColor = Qt::black;
    QColor m_bkColor = Qt::white;
    BkMode m_bkMode = BkMode::Opaque;
    int m_charExtra = 0;
    bool m_hasClip = false;
    ReportRect m_clip;
};

// Saves pen, brush, font, alignment, colours, background mode and character
// spacing of a device and puts them back when it goes out of scope.
class ScopedDCState
{
public:
    explicit ScopedDCState(ReportDC& dc);
    ~ScopedDCState();
    ScopedDCState(const ScopedDCState&) = delete;
    ScopedDCState& operator=(const ScopedDCState&) = delete;

private:
    ReportDC& m_dc;
    ReportPen m_pen;
    ReportBrush m_brush;
    ReportFont m_font;
    int m_align;
    QColor m_textColor;
    QColor m_bkColor;
    BkMode m_bkMode;
    int m_charExtra;
};
