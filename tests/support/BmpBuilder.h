#pragma once
// Builds .bmp files for the bitmap tests: a header for the given format, a
// colour table, optional colour masks and the image bytes, with every field
// open to change afterwards so a test can break exactly one of them.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QRgb>

#include <array>

struct BmpSpec
{
    qint32 width = 0;
    qint32 height = 0; // negative: top-down rows
    quint16 bitCount = 24;
    quint32 compression = 0;
    QList<QRgb> table;
    quint32 colorsUsed = 0;
    bool masks = false;
    std::array<quint32, 3> maskValues{};
    QByteArray bits;
    quint32 sizeImage = 0; // 0: written as 0
    int gap = 0;           // bytes between the colour table and the bits
};

// Field offsets of the two headers.
namespace BmpField {
constexpr int FileSize = 2;
constexpr int BitsOffset = 10;
constexpr int HeaderSize = 14;
constexpr int Width = 18;
constexpr int Height = 22;
constexpr int BitCount = 28;
constexpr int Compression = 30;
constexpr int SizeImage = 34;
constexpr int ColorsUsed = 46;
} // namespace BmpField

QByteArray BuildBmp(const BmpSpec& spec);
void PutU16(QByteArray& bytes, int at, quint16 value);
void PutU32(QByteArray& bytes, int at, quint32 value);

// Uncompressed image bytes of an indexed picture (rows of colour indexes,
// top row first), in the bit count's layout, bottom-up unless topDown.
QByteArray IndexedBits(const QList<QList<int>>& rows, int bitCount, bool topDown = false);
// Uncompressed bytes of a picture of pure colours (components 0 or 255) in
// 16 (5-5-5, or 5-6-5 with masks565), 24 or 32 bits.
QByteArray ColourBits(const QImage& picture, int bitCount, bool topDown = false, bool masks565 = false);

// A complete uncompressed file of the picture, bottom-up.
QByteArray ColourBmp(const QImage& picture, int bitCount = 24, bool topDown = false);
