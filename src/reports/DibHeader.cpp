/*
 * Reads the file header and the 40-byte info header at fixed offsets, rejects bit counts and
 * compressions that do not belong together, and derives rows, stride, colour entries and image
 * size. All sizes are then checked against the bits offset and the file size.
 */
#include "reports/DibHeader.h"

namespace {

quint16 U16(QByteArrayView b, int at)
{
    // Little-endian; every offset read lies within kSize, which is checked first.
    return static_cast<quint16>(static_cast<quint8>(b[at]) | static_cast<quint8>(b[at + 1]) << 8);
}

quint32 U32(QByteArrayView b, int at)
{
    return static_cast<quint32>(U16(b, at)) | static_cast<quint32>(U16(b, at + 2)) << 16;
}

bool BitCountAllowed(quint16 bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

bool CompressionFits(quint32 compression, quint16 bits)
{
    switch (compression) {
    case DibHeader::kRgb:
        return true;
    case DibHeader::kRle8:
        return bits == 8;
    case DibHeader::kRle4:
        return bits == 4;
    case DibHeader::kBitfields:
        return bits == 16 || bits == 32;
    default:
        return false;
    }
}

quint32 DefaultColorEntries(quint16 bits)
{
    // 8 bits give 256 table entries; 16 bits and more have no default table.
    return bits <= 8 ? 1u << bits : 0u;
}

} // namespace

bool ParseDibHeader(QByteArrayView bytes, quint64 fileSize, DibHeader& h)
{
    if (bytes.size() < DibHeader::kSize || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    if (U32(bytes, 14) != DibHeader::kInfoHeaderSize)
        return false;
    h.bitsOffset = U32(bytes, 10);
    h.width = static_cast<qint32>(U32(bytes, 18));
    h.height = static_cast<qint32>(U32(bytes, 22));
    h.bitCount = U16(bytes, 28);
    h.compression = U32(bytes, 30);
    const quint32 sizeImage = U32(bytes, 34);
    const quint32 colorsUsed = U32(bytes, 46);

    // Width and height are divisors of the logo scaling: neither may be 0.
    const qint64 rows = h.height < 0 ? -static_cast<qint64>(h.height) : h.height;
    if (h.width < 1 || h.width > DibHeader::kMaxSide || rows < 1 || rows > DibHeader::kMaxSide)
        return false;
    if (!BitCountAllowed(h.bitCount) || !CompressionFits(h.compression, h.bitCount))
        return false;
    h.rows = static_cast<quint32>(rows);

    h.colorEntries = colorsUsed != 0 ? colorsUsed : DefaultColorEntries(h.bitCount);
    h.maskBytes = h.compression == DibHeader::kBitfields ? 12 : 0;
    // Four bytes per table entry: 8 bits and no colour count give 54 + 1024 = 1078, which the bits
    // offset must reach.
    const quint64 headerBlock = DibHeader::kSize + 4 * static_cast<quint64>(h.colorEntries) + h.maskBytes;
    if (headerBlock > h.bitsOffset || h.bitsOffset > fileSize)
        return false;

    const quint64 available = fileSize - h.bitsOffset;
    // Rows are padded to whole 32-bit words: 24 bits and width 10 give (240 + 31) / 32 * 4 = 32
    // bytes.
    h.stride = (static_cast<quint64>(h.bitCount) * static_cast<quint64>(h.width) + 31) / 32 * 4;
    if (h.IsRle()) {
        // A size of 0 takes the rest of the file.
        h.imageSize = sizeImage != 0 ? sizeImage : available;
        return h.imageSize <= available;
    }
    const quint64 needed = h.stride * h.rows;
    h.imageSize = sizeImage != 0 ? sizeImage : needed;
    // The stated size must hold every full row and still fit in the file.
    return needed <= h.imageSize && h.imageSize <= available;
}
