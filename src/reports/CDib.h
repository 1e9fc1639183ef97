#pragma once
// One Windows bitmap (.bmp) in memory, as the letterhead logos are: read
// from a file with every size in its headers checked against the file's
// length before anything is allocated, and drawn stretched into a report.
// A damaged or hostile file is refused as a whole, never read past its end.

#include <QImage>
#include <QPoint>
#include <QSize>

class QIODevice;
class ReportDC;

class CDib
{
public:
    // An empty bitmap: no header, no image, no colours.
    CDib() = default;

    // Reads a bitmap from the device's current position; the rest of the
    // device is the file. Accepted: "BM", the 40-byte info header, width
    // and height 1 to 16384 (a negative height is a top-down bitmap), 1, 4,
    // 8, 16, 24 or 32 bits, uncompressed, RLE8, RLE4 or bit fields, a colour
    // table and image that lie inside the file, runs inside the image and
    // colour indexes inside the table. Anything else, and any read error,
    // shows "Lesefehler" (no icon) and gives false; the bitmap is then empty.
    bool Read(QIODevice& file);

    // The number of colour-table entries, 0 without a colour table. Colours
    // are drawn true, so no palette has to be realised on the device.
    int UsePalette() const { return m_nColorEntries; }

    // Width and height in pixels, (0, 0) when empty. The height is that of
    // the picture, also for a top-down bitmap.
    QSize GetDimensions() const { return m_image.size(); }

    // Stretches the whole bitmap into the rectangle from origin with size
    // (logical units; a negative height runs downward in the metric modes).
    // The picture comes out upright either way. False when empty.
    bool Draw(ReportDC& dc, QPoint origin, QSize size) const;

    void Empty();
    bool IsEmpty() const { return m_image.isNull(); }

    // The decoded picture, its first line the top one.
    const QImage& Image() const { return m_image; }

private:
    bool ReadChecked(QIODevice& file);

    QImage m_image;
    int m_nColorEntries = 0;
};
