/*
 * Builds BMP bytes for tests, every multi-byte value little-endian. BuildBmp writes the 54-byte
 * file and info headers, then optional masks, the colour table, a filler gap and the pixel bytes,
 * and sets the bits offset and file size last from the real lengths. IndexedBits and ColourBits
 * turn pictures into rows padded to a four-byte stride, bottom row first unless top-down;
 * ColourBmp feeds ColourBits into BuildBmp for a whole uncompressed file.
 */
#include "BmpBuilder.h"

namespace {

int Stride(int width, int bitCount)
{
    // Rounds the row's bits up to whole 32-bit words: width 5 at 24 bits gives (120 + 31) / 32 * 4
    // = 16 bytes, 15 of them pixels.
    return (bitCount * width + 31) / 32 * 4;
}

} // namespace

void PutU16(QByteArray& bytes, int at, quint16 value)
{
    // Low byte first: 0x1234 is written as 0x34, then 0x12.
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void PutU32(QByteArray& bytes, int at, quint32 value)
{
    PutU16(bytes, at, static_cast<quint16>(value & 0xFFFF));
    PutU16(bytes, at + 2, static_cast<quint16>(value >> 16));
}

QByteArray BuildBmp(const BmpSpec& spec)
{
    // 14 bytes of file header plus a 40-byte info header, zero-filled so fields left unset read 0.
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutU32(bytes, BmpField::HeaderSize, 40);
    PutU32(bytes, BmpField::Width, static_cast<quint32>(spec.width));
    PutU32(bytes, BmpField::Height, static_cast<quint32>(spec.height));
    // The planes field at offset 26 is always 1.
    PutU16(bytes, 26, 1);
    PutU16(bytes, BmpField::BitCount, spec.bitCount);
    PutU32(bytes, BmpField::Compression, spec.compression);
    PutU32(bytes, BmpField::SizeImage, spec.sizeImage);
    PutU32(bytes, BmpField::ColorsUsed, spec.colorsUsed);
    // The masks sit directly after the info header, ahead of any colour table.
    if (spec.masks) {
        QByteArray masks(12, '\0');
        for (int i = 0; i < 3; ++i)
            PutU32(masks, 4 * i, spec.maskValues[static_cast<size_t>(i)]);
        bytes.append(masks);
    }
    for (const QRgb colour : spec.table) {
        bytes.append(static_cast<char>(qBlue(colour)));
        bytes.append(static_cast<char>(qGreen(colour)));
        bytes.append(static_cast<char>(qRed(colour)));
        bytes.append('\0');
    }
    // The bits offset is taken after this filler, so the bits start past the gap.
    bytes.append(QByteArray(spec.gap, '\x55'));
    PutU32(bytes, BmpField::BitsOffset, static_cast<quint32>(bytes.size()));
    bytes.append(spec.bits);
    PutU32(bytes, BmpField::FileSize, static_cast<quint32>(bytes.size()));
    return bytes;
}

QByteArray IndexedBits(const QList<QList<int>>& rows, int bitCount, bool topDown)
{
    // Precondition: rows is not empty and no row is shorter than the first.
    const int width = static_cast<int>(rows.front().size());
    const int stride = Stride(width, bitCount);
    QByteArray bits;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QList<int>& row = rows[topDown ? r : rows.size() - 1 - r];
        QByteArray line(stride, '\0');
        for (int x = 0; x < width; ++x) {
            const int index = row[x];
            if (bitCount == 8) {
                line[x] = static_cast<char>(index);
            } else if (bitCount == 4) {
                // An even x fills the high nibble: indexes 3 then 5 give 0x35.
                line[x / 2] = static_cast<char>(line[x / 2] | (x % 2 ? index : index << 4));
            } else {
                // Any other bit count is packed as 1 bit, leftmost pixel in bit 7: index 1 at x =
                // 2 gives 0x20.
                line[x / 8] = static_cast<char>(line[x / 8] | index << (7 - x % 8));
            }
        }
        bits.append(line);
    }
    return bits;
}

QByteArray ColourBits(const QImage& picture, int bitCount, bool topDown, bool masks565)
{
    const int stride = Stride(picture.width(), bitCount);
    QByteArray bits;
    for (int r = 0; r < picture.height(); ++r) {
        const int y = topDown ? r : picture.height() - 1 - r;
        QByteArray line(stride, '\0');
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            if (bitCount == 16) {
                // Each component keeps its top bits; white gives 0xFFFF in 5-6-5 and 0x7FFF in
                // 5-5-5.
                const quint16 v = masks565
                                      ? static_cast<quint16>((qRed(c) >> 3) << 11 | (qGreen(c) >> 2) << 5 | qBlue(c) >> 3)
                                      : static_cast<quint16>((qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3);
                PutU16(line, 2 * x, v);
            } else {
                // Three or four bytes per pixel in blue, green, red order; at 32 bits the fourth
                // byte stays 0.
                const int bytesPerPixel = bitCount / 8;
                line[bytesPerPixel * x] = static_cast<char>(qBlue(c));
                line[bytesPerPixel * x + 1] = static_cast<char>(qGreen(c));
                line[bytesPerPixel * x + 2] = static_cast<char>(qRed(c));
            }
        }
        bits.append(line);
    }
    return bits;
}

QByteArray ColourBmp(const QImage& picture, int bitCount, bool topDown)
{
    BmpSpec spec;
    spec.width = picture.width();
    // A negative height marks top-down rows, matching the order ColourBits wrote them in.
    spec.height = topDown ? -picture.height() : picture.height();
    spec.bitCount = static_cast<quint16>(bitCount);
    spec.bits = ColourBits(picture, bitCount, topDown);
    spec.sizeImage = static_cast<quint32>(spec.bits.size());
    return BuildBmp(spec);
}
