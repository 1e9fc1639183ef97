/*
 * Decodes checked bitmap bits into an RGB32 QImage. DecodeDib fills a new image and hands it to a
 * Decoder, which takes the uncompressed or the run-length path. Both write through Line, which
 * puts each stored row in its upright place, and indexed pixels pass through Indexed, whose
 * refusal of an index past the table ends the whole decode. The caller's image receives the result
 * only when every step succeeded.
 */
#include "reports/DibDecoder.h"

#include <bit>

namespace {

// One colour channel read through its mask and scaled to 0..255.
class Channel
{
public:
    // The shift is the mask's count of trailing zeros and the maximum is the mask shifted down by
    // it: mask 0x7C00 gives shift 10 and maximum 31.
    explicit Channel(quint32 mask)
        : m_mask(mask)
        , m_shift(mask != 0 ? std::countr_zero(mask) : 0)
        , m_max(mask != 0 ? (static_cast<quint64>(mask) >> m_shift) : 0)
    {
    }

    int Read(quint32 value) const
    {
        if (m_max == 0)
            return 0;
        // Example with mask 0x7C00: a field value of 16 reads as 16 * 255 / 31 = 131, and 31 reads
        // as 255.
        return static_cast<int>(((value & m_mask) >> m_shift) * 255 / m_max);
    }

private:
    quint32 m_mask;
    int m_shift;
    quint64 m_max;
};

class Decoder
{
public:
    Decoder(const DibHeader& header, const QList<QRgb>& table, QImage& image)
        : m_h(header)
        , m_table(table)
        , m_image(image)
    {
    }

    // Row y of the file (counted as stored) as a line of the upright image.
    QRgb* Line(quint32 y) const
    {
        const quint32 upright = m_h.height > 0 ? m_h.rows - 1 - y : y;
        return reinterpret_cast<QRgb*>(m_image.scanLine(static_cast<int>(upright)));
    }

    bool Indexed(QRgb* line, quint32 x, quint32 index) const
    {
        // An index beyond the table returns false rather than reading outside it; every caller
        // passes this on as a refusal of the image.
        if (index >= static_cast<quint32>(m_table.size()))
            return false;
        line[x] = m_table[index];
        return true;
    }

    bool Uncompressed(QByteArrayView bits, const std::array<quint32, 3>& masks) const;
    bool Rle(QByteArrayView bits) const;

private:
    bool IndexedRow(const quint8* row, QRgb* line) const;
    void MaskedRow(const quint8* row, QRgb* line, const std::array<Channel, 3>& channels) const;
    bool RlePixels(quint32& x, quint32 y, quint32 count, const quint8* data, bool run) const;

    const DibHeader& m_h;
    const QList<QRgb>& m_table;
    QImage& m_image;
};

bool Decoder::IndexedRow(const quint8* row, QRgb* line) const
{
    const quint32 width = static_cast<quint32>(m_h.width);
    for (quint32 x = 0; x < width; ++x) {
        quint32 index = 0;
        switch (m_h.bitCount) {
        case 1:
            // Most significant bit first: pixel 9 is bit 6 of byte 1.
            index = (row[x >> 3] >> (7 - (x & 7))) & 1u;
            break;
        case 4:
            // Two pixels per byte, the high nibble first: even x shifts by 4, odd x by 0.
            index = (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xFu;
            break;
        default:
            index = row[x];
            break;
        }
        if (!Indexed(line, x, index))
            return false;
    }
    return true;
}

void Decoder::MaskedRow(const quint8* row, QRgb* line, const std::array<Channel, 3>& channels) const
{
    const quint32 width = static_cast<quint32>(m_h.width);
    for (quint32 x = 0; x < width; ++x) {
        quint32 value = 0;
        // Pixel values are little-endian, 2 or 4 bytes per pixel.
        if (m_h.bitCount == 16)
            value = row[2 * x] | static_cast<quint32>(row[2 * x + 1]) << 8;
        else
            value = row[4 * x] | static_cast<quint32>(row[4 * x + 1]) << 8
                    | static_cast<quint32>(row[4 * x + 2]) << 16 | static_cast<quint32>(row[4 * x + 3]) << 24;
        line[x] = qRgb(channels[0].Read(value), channels[1].Read(value), channels[2].Read(value));
    }
}

bool Decoder::Uncompressed(QByteArrayView bits, const std::array<quint32, 3>& masks) const
{
    std::array<quint32, 3> used = masks;
    // Without bit fields, 16 bits use five bits per colour and 32 bits use the low three bytes as
    // red, green and blue.
    if (m_h.compression != DibHeader::kBitfields)
        used = m_h.bitCount == 16 ? std::array<quint32, 3>{0x7C00, 0x03E0, 0x001F}
                                  : std::array<quint32, 3>{0xFF0000, 0x00FF00, 0x0000FF};
    const std::array<Channel, 3> channels{Channel(used[0]), Channel(used[1]), Channel(used[2])};
    const auto* data = reinterpret_cast<const quint8*>(bits.data());
    for (quint32 y = 0; y < m_h.rows; ++y) {
        // The stride is 64-bit, so the offset does not wrap; the header check keeps stride * rows
        // within the image bytes.
        const quint8* row = data + y * m_h.stride;
        QRgb* line = Line(y);
        if (m_h.IsIndexed()) {
            if (!IndexedRow(row, line))
                return false;
        } else if (m_h.bitCount == 24) {
            for (qint32 x = 0; x < m_h.width; ++x)
                line[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        } else {
            MaskedRow(row, line, channels);
        }
    }
    return true;
}

// count pixels at (x, y): a run repeats the one byte at data, absolute mode
// takes them from the bytes at data. x moves past them.
bool Decoder::RlePixels(quint32& x, quint32 y, quint32 count, const quint8* data, bool run) const
{
    // A run that would pass the row's end or fall below the last row refuses the image.
    if (y >= m_h.rows || x + count > static_cast<quint32>(m_h.width))
        return false;
    QRgb* line = Line(y);
    for (quint32 i = 0; i < count; ++i, ++x) {
        quint32 index = 0;
        if (m_h.compression == DibHeader::kRle8)
            index = run ? data[0] : data[i];
        else if (run)
            index = (i & 1) ? (data[0] & 0xFu) : (data[0] >> 4);
        else
            index = (i & 1) ? (data[i / 2] & 0xFu) : (data[i / 2] >> 4);
        if (!Indexed(line, x, index))
            return false;
    }
    return true;
}

bool Decoder::Rle(QByteArrayView bits) const
{
    const auto* s = reinterpret_cast<const quint8*>(bits.data());
    const quint64 size = static_cast<quint64>(bits.size());
    const bool rle8 = m_h.compression == DibHeader::kRle8;
    quint32 x = 0;
    quint32 y = 0;
    quint64 pos = 0;
    // A stream that ends without its end mark keeps what it has drawn.
    while (pos + 2 <= size) {
        const quint32 first = s[pos];
        const quint32 second = s[pos + 1];
        pos += 2;
        // An encoded run: the first byte is the count, the second, just read, is the colour.
        if (first > 0) {
            if (!RlePixels(x, y, first, s + pos - 1, true))
                return false;
        } else if (second == 0) {
            // End of line: the next row starts at its left edge.
            x = 0;
            ++y;
        } else if (second == 1) {
            return true;
        } else if (second == 2) {
            // Delta: the next two bytes move right and down.
            if (pos + 2 > size)
                return false;
            x += s[pos];
            y += s[pos + 1];
            pos += 2;
            // x may equal the width and y the row count here; any pixel drawn there is refused by
            // RlePixels.
            if (x > static_cast<quint32>(m_h.width) || y > m_h.rows)
                return false;
        } else {
            // Absolute mode: second pixels follow, one byte each for 8 bits, two per byte for 4
            // bits; 5 pixels at 4 bits take 3 bytes, padded to 4.
            const quint64 bytes = rle8 ? second : (second + 1) / 2;
            if (pos + bytes > size || !RlePixels(x, y, second, s + pos, false))
                return false;
            // Absolute data is padded to a 16-bit boundary.
            pos += (bytes + 1) & ~quint64(1);
        }
    }
    return true;
}

} // namespace

bool DecodeDib(const DibHeader& header, const QList<QRgb>& colorTable,
               const std::array<quint32, 3>& masks, QByteArrayView bits, QImage& image)
{
    // The parser keeps both sides between 1 and 16384; a failed allocation gives a null image.
    QImage decoded(header.width, static_cast<int>(header.rows), QImage::Format_RGB32);
    if (decoded.isNull())
        return false;
    // Pixels a run-length image skips keep the first colour of the table.
    decoded.fill(colorTable.isEmpty() ? qRgb(0, 0, 0) : colorTable.front());
    const Decoder decoder(header, colorTable, decoded);
    // Both paths write into the local image only.
    const bool ok = header.IsRle() ? decoder.Rle(bits) : decoder.Uncompressed(bits, masks);
    if (!ok)
        return false;
    // Moved only on success, so a refusal leaves the caller's image as it was.
    image = std::move(decoded);
    return true;
}
