#pragma once
// A report device for tests: records every drawing call in logical units
// together with the device state it was made in (pen, brush, font,
// alignment, colours, spacing), so tests assert on what a report drew.
// Text extents are the real design metrics, as on every other device, and
// every text and image is recorded with the box it covers on the page.

#include "reports/ReportDC.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

struct RecordedCall
{
    enum class Kind { Polyline, Rectangle, Text, Image };

    Kind kind = Kind::Polyline;
    std::vector<QPoint> points; // Polyline
    ReportRect rect;            // Rectangle, Image destination, Text clip
    QString text;
    int x = 0;                  // Text position
    int y = 0;
    bool clipped = false;
    QSize imageSize;            // Image
    QRgb topLeftPixel = 0;      // Image: colour of its first pixel
    qint64 imageKey = 0;        // Image: QImage::cacheKey()
    // Text: the cell the text covers (its extent placed by its alignment,
    // cut to the clip), Image: the destination; in logical units, with the
    // smaller y first whatever the mapping mode.
    QRectF box;

    ReportPen pen;
    ReportBrush brush;
    ReportFont font;
    int align = 0;
    QColor textColor;
    QColor bkColor;
    BkMode bkMode = BkMode::Opaque;
    int charExtra = 0;
};

class RecordingDC : public ReportDC
{
public:
    // dpi: the resolution the pixel mode and HimetricToDP work with.
    explicit RecordingDC(MapMode mode, qreal dpi = 600);

    const std::vector<RecordedCall>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }

    // Every call of a kind, in order.
    std::vector<RecordedCall> OfKind(RecordedCall::Kind kind) const;
    // The texts written, in order.
    QStringList Texts() const;
    // The dates ("dd.MM.yyyy", years 1900 to 2099) in the texts written,
    // wherever they stand, in order; item numbers such as "01.02.0010" are
    // none.
    QStringList Dates() const;
    // The first text call with exactly this text; nullptr when none.
    const RecordedCall* FindText(const QString& text) const;
    // Number of text calls with exactly this text.
    int CountText(const QString& text) const;

protected:
    void DoPolyline(const std::vector<QPoint>& points) override;
    void DoRectangle(const ReportRect& rect) override;
    void DoText(int x, int y, const QString& text, const ReportRect* clip) override;
    void DoImage(const QImage& image, const ReportRect& dest) override;

private:
    RecordedCall Snapshot(RecordedCall::Kind kind) const;
    QRectF TextBox(int x, int y, const QString& text) const;

    std::vector<RecordedCall> m_calls;
};
