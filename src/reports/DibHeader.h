#pragma once
// The two headers at the start of a .bmp file (the 14-byte file header and
// the 40-byte info header) and every check that can be made on them before
// anything else of the file is read: sizes are compared with the file's
// length in 64-bit arithmetic, so no later read or allocation can exceed it.

#include <QByteArrayView>
#include <QtGlobal>

struct DibHeader
{
    // Compression kinds of the info header.
    static constexpr quint32 kRgb = 0;
    static constexpr quint32 kRle8 = 1;
    static constexpr quint32 kRle4 = 2;
    static constexpr quint32 kBitfields = 3;

    static constexpr int kFileHeaderSize = 14;
    static constexpr int kInfoHeaderSize = 40;
    static constexpr int kSize = kFileHeaderSize + kInfoHeaderSize;
    static constexpr qint64 kMaxSide = 16384;

    quint32 bitsOffset = 0;
    qint32 width = 0;
    qint32 height = 0; // negative: rows stored top-down
    quint16 bitCount = 0;
    quint32 compression = kRgb;
    quint32 colorEntries = 0;
    // Bytes of the colour masks behind the info header (bit fields only).
    quint32 maskBytes = 0;
    // Bytes of one uncompressed row, padded to 4 bytes.
    quint64 stride = 0;
    quint32 rows = 0;
    // Bytes of image data read from the bits offset on.
    quint64 imageSize = 0;

    bool IsRle() const { return compression == kRle8 || compression == kRle4; }
    bool IsIndexed() const { return bitCount <= 8; }
};

// Reads the first kSize bytes of a file of fileSize bytes (counted from the
// file header on). False when the file is no bitmap this program can draw
// or when the headers promise more than the file holds.
bool ParseDibHeader(QByteArrayView bytes, quint64 fileSize, DibHeader& header);
