/*
 * Checks that CDib::Read turns BMP data from a QIODevice into pixels, and that it refuses damaged
 * data with exactly one message while leaving the object empty. Files are assembled with
 * BmpBuilder from a BmpSpec or patched field by field, wrapped in a QBuffer by ReadBytes, and
 * compared pixel by pixel with a QImage. The decode cases, the refusal table, every prefix of two
 * valid files and 2000 random byte mutations all go through that same ReadBytes path. Later tests
 * cover a reused CDib, a device that does not start at the BMP, and files written by Qt.
 */
#include "reports/CDib.h"

#include "support/BmpBuilder.h"
#include "support/ScriptedMessages.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kYellow = qRgb(255, 255, 0);

// Indexes into kTable: top row red, green, blue; bottom row white, black, yellow.
const QList<QRgb> kTable{kBlack, kRed, kGreen, kBlue, kWhite, kYellow};
const QList<QList<int>> kRows{{1, 2, 3}, {4, 0, 5}};

// Builds an RGB32 image as wide as the first row and as tall as the row count, so rows must be
// non-empty and each at least as long as the first, since every pixel is read as rows[y][x].
QImage Picture(const QList<QList<QRgb>>& rows)
{
    QImage image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, rows[y][x]);
    return image;
}

QImage SixColours()
{
    return Picture({{kRed, kGreen, kBlue}, {kWhite, kBlack, kYellow}});
}

// A 3x2 palette file of kRows at the given depth, with all six kTable entries counted. topDown
// stores the height as -2, the BMP sign for rows stored top row first, and asks IndexedBits for
// that order. sizeImage is the exact length of the bits.
BmpSpec Indexed(int bitCount, bool topDown = false)
{
    BmpSpec spec;
    spec.width = 3;
    spec.height = topDown ? -2 : 2;
    spec.bitCount = static_cast<quint16>(bitCount);
    spec.table = kTable;
    spec.colorsUsed = 6;
    spec.bits = IndexedBits(kRows, bitCount, topDown);
    spec.sizeImage = static_cast<quint32>(spec.bits.size());
    return spec;
}

// A 3x2 run-length file with the six-entry table. Compression 1 (RLE8) gets 8 bits per pixel and
// any other value gets 4, which suits RLE4 (compression 2). sizeImage is the stream's length, so
// the header never claims more than the file holds.
BmpSpec Rle(quint32 compression, QByteArray stream)
{
    BmpSpec spec;
    spec.width = 3;
    spec.height = 2;
    spec.bitCount = compression == 1 ? 8 : 4;
    spec.compression = compression;
    spec.table = kTable;
    spec.colorsUsed = 6;
    spec.bits = std::move(stream);
    spec.sizeImage = static_cast<quint32>(spec.bits.size());
    return spec;
}

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

// Bottom row by runs and an end of line, top row in absolute mode.
QByteArray Rle8Stream()
{
    // Bottom row first: 1,4 / 1,0 / 1,5 are one-pixel runs of white, black and yellow, and 0,0
    // ends the line. Then 0,3 starts an absolute run of indexes 1,2,3 (red, green, blue), followed
    // by one pad byte 0 so the run fills an even byte count, and 0,1 ends the bitmap.
    return Bytes({1, 4, 1, 0, 1, 5, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1});
}

QByteArray Rle4Stream()
{
    // The same picture in RLE4: 2,0x40 is two pixels alternating nibbles 4 and 0 (white, black),
    // 1,0x50 is one yellow pixel, and 0,0 ends the line. Then 0,3 with 0x12,0x30 gives the
    // absolute nibbles 1,2,3; the fourth nibble is unused, and no pad follows because two bytes
    // are already even.
    return Bytes({2, 0x40, 1, 0x50, 0, 0, 0, 3, 0x12, 0x30, 0, 1});
}

struct ReadResult
{
    bool ok = false;
    CDib dib;
    QStringList messages;
};

// Reads the bytes as a whole file from position 0 of a read-only buffer. The messages object
// exists before Read is called and is queried after it, so result.messages holds the texts shown
// during the read.
ReadResult ReadBytes(const QByteArray& bytes)
{
    ScriptedMessages messages;
    ReadResult result;
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    result.ok = result.dib.Read(buffer);
    result.messages = messages.Texts();
    // Each message a read shows must carry MsgIcon::None.
    for (const ShownMessage& shown : messages.Shown())
        EXPECT_EQ(shown.icon, MsgIcon::None);
    return result;
}

void ExpectPixels(const CDib& dib, const QImage& expected)
{
    ASSERT_EQ(dib.GetDimensions(), expected.size());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            EXPECT_EQ(dib.Image().pixel(x, y), expected.pixel(x, y)) << "pixel " << x << "," << y;
}

struct DecodeCase
{
    const char* name;
    std::function<BmpSpec()> spec;
    QImage expected;
};

QByteArray Bitfields32Bits()
{
    // Masks R 0x0000FF00, G 0x00FF0000, B 0xFF000000: bytes unused, R, G, B.
    const QImage picture = SixColours();
    // Rows go bottom row first, as a positive height requires. At four bytes per pixel each
    // 12-byte row is already a multiple of four, so no padding is added.
    QByteArray bits;
    for (int y = picture.height() - 1; y >= 0; --y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            bits.append('\0');
            bits.append(static_cast<char>(qRed(c)));
            bits.append(static_cast<char>(qGreen(c)));
            bits.append(static_cast<char>(qBlue(c)));
        }
    return bits;
}

std::vector<DecodeCase> DecodeCases()
{
    const QImage six = SixColours();
    // In the last case 0,2,1,1 is a delta that moves one pixel right and one row up from the start
    // of the bottom row, so 2,3 paints the top row's pixels 1 and 2 blue. Every pixel the stream
    // never sets must come out black: the whole bottom row and the top row's first pixel.
    return {
        {"1 bit",
         [] {
             BmpSpec s;
             s.width = 3;
             s.height = 2;
             s.bitCount = 1;
             s.table = {kBlack, kWhite};
             s.bits = IndexedBits({{1, 0, 1}, {0, 1, 1}}, 1);
             return s;
         },
         Picture({{kWhite, kBlack, kWhite}, {kBlack, kWhite, kWhite}})},
        {"4 bit", [] { return Indexed(4); }, six},
        {"4 bit, full table",
         [] {
             BmpSpec s = Indexed(4);
             // colorsUsed 0 means the table holds the full 2^bitCount entries, here 16, so ten
             // black entries follow the six used ones.
             s.colorsUsed = 0;
             s.table.resize(16, kBlack);
             return s;
         },
         six},
        {"8 bit", [] { return Indexed(8); }, six},
        {"8 bit, image size 0",
         [] {
             BmpSpec s = Indexed(8);
             s.sizeImage = 0;
             return s;
         },
         six},
        {"8 bit, gap before the bits",
         [] {
             BmpSpec s = Indexed(8);
             // Seven spare bytes sit between the table and the bits, so the reader must go by the
             // header's bits offset rather than expect the bits right after the table.
             s.gap = 7;
             return s;
         },
         six},
        {"8 bit top-down", [] { return Indexed(8, true); }, six},
        {"16 bit 5-5-5",
         [six] {
             BmpSpec s;
             s.width = 3;
             s.height = 2;
             s.bitCount = 16;
             s.bits = ColourBits(six, 16);
             return s;
         },
         six},
        {"16 bit bit fields 5-6-5",
         [six] {
             BmpSpec s;
             s.width = 3;
             s.height = 2;
             s.bitCount = 16;
             s.compression = 3;
             s.masks = true;
             s.maskValues = {0xF800, 0x07E0, 0x001F};
             s.bits = ColourBits(six, 16, false, true);
             return s;
         },
         six},
        {"24 bit",
         [six] {
             BmpSpec s;
             s.width = 3;
             s.height = 2;
             s.bitCount = 24;
             s.bits = ColourBits(six, 24);
             return s;
         },
         six},
        {"24 bit top-down",
         [six] {
             BmpSpec s;
             s.width = 3;
             s.height = -2;
             s.bitCount = 24;
             s.bits = ColourBits(six, 24, true);
             return s;
         },
         six},
        {"32 bit",
         [six] {
             BmpSpec s;
             s.width = 3;
             s.height = 2;
             s.bitCount = 32;
             s.bits = ColourBits(six, 32);
             return s;
         },
         six},
        {"32 bit bit fields",
         [] {
             BmpSpec s;
             s.width = 3;
             s.height = 2;
             s.bitCount = 32;
             s.compression = 3;
             s.masks = true;
             s.maskValues = {0x0000FF00, 0x00FF0000, 0xFF000000};
             s.bits = Bitfields32Bits();
             return s;
         },
         six},
        {"RLE8", [] { return Rle(1, Rle8Stream()); }, six},
        {"RLE4", [] { return Rle(2, Rle4Stream()); }, six},
        {"RLE8 without end mark",
         [] {
             QByteArray stream = Rle8Stream();
             // Drops the closing 0,1 escape. All six pixels are already set when the stream runs
             // out, and the header's sizes shrink with it, so this must still read as a complete
             // picture.
             stream.chop(2);
             return Rle(1, stream);
         },
         six},
        {"RLE8 delta skips pixels",
         [] { return Rle(1, Bytes({0, 2, 1, 1, 2, 3, 0, 1})); },
         Picture({{kBlack, kBlue, kBlue}, {kBlack, kBlack, kBlack}})},
    };
}

} // namespace

TEST(CDibTest, ValidFilesDecodeToTheirPixels)
{
    for (const DecodeCase& c : DecodeCases()) {
        SCOPED_TRACE(c.name);
        const ReadResult result = ReadBytes(BuildBmp(c.spec()));
        ASSERT_TRUE(result.ok);
        EXPECT_TRUE(result.messages.isEmpty());
        ExpectPixels(result.dib, c.expected);
    }
}

TEST(CDibTest, ColourEntriesAreThePalette)
{
    // The 8-bit file reports its six counted colour entries, and a 24-bit file reports none.
    EXPECT_EQ(ReadBytes(BuildBmp(Indexed(8))).dib.UsePalette(), 6);
    const ReadResult truecolour = ReadBytes(ColourBmp(SixColours(), 24));
    ASSERT_TRUE(truecolour.ok);
    EXPECT_EQ(truecolour.dib.UsePalette(), 0);
}

namespace {

struct Refusal
{
    const char* name;
    std::function<QByteArray()> file;
};

QByteArray Valid8()
{
    return BuildBmp(Indexed(8));
}

QByteArray With(QByteArray bytes, int field, quint32 value)
{
    PutU32(bytes, field, value);
    return bytes;
}

QByteArray With16(QByteArray bytes, int field, quint16 value)
{
    PutU16(bytes, field, value);
    return bytes;
}

QByteArray RleFile(std::initializer_list<int> stream)
{
    return BuildBmp(Rle(1, Bytes(stream)));
}

// Each entry breaks one check of an otherwise valid 3x2 file. A colour count of 7 needs 54 + 28 =
// 82 bytes before the bits, which passes the offset 78, and 0xFFFFFFFF entries times four bytes no
// longer fit in 32 bits. The two rows of bits take 8 bytes, so an image size of 7 falls short of
// them and 9 runs past the file.
std::vector<Refusal> Refusals()
{
    // Where Valid8's bits start: a 14-byte file header plus a 40-byte info header make 54, and six
    // 4-byte colour entries bring it to 78. One byte less points into the table.
    const int bitsAt = 54 + 4 * 6;
    // RLE streams for a 3-wide, 2-high picture: 4,1 runs four pixels into a 3-pixel row, and two
    // 0,0 line ends reach a third row before the run. The delta 0,2,5,0 jumps five pixels right,
    // 0,2,1 stops before the delta's second byte, 0,3,1 announces three absolute pixels but
    // supplies one, and 1,9 asks for index 9 of six. In RLE4, 2,0x1F alternates nibbles 1 and 15.
    return {
        {"empty file", [] { return QByteArray(); }},
        {"short file header", [] { return Valid8().left(10); }},
        {"no BM",
         [] {
             QByteArray b = Valid8();
             b[0] = 'X';
             return b;
         }},
        {"header size 12", [] { return With(Valid8(), BmpField::HeaderSize, 12); }},
        {"header size 124", [] { return With(Valid8(), BmpField::HeaderSize, 124); }},
        {"width 0", [] { return With(Valid8(), BmpField::Width, 0); }},
        {"width -1", [] { return With(Valid8(), BmpField::Width, 0xFFFFFFFF); }},
        {"width 16385", [] { return With(Valid8(), BmpField::Width, 16385); }},
        {"height 0", [] { return With(Valid8(), BmpField::Height, 0); }},
        {"height 16385", [] { return With(Valid8(), BmpField::Height, 16385); }},
        {"height -16385", [] { return With(Valid8(), BmpField::Height, static_cast<quint32>(-16385)); }},
        {"height INT_MIN", [] { return With(Valid8(), BmpField::Height, 0x80000000); }},
        {"bit count 2", [] { return With16(Valid8(), BmpField::BitCount, 2); }},
        {"bit count 0", [] { return With16(Valid8(), BmpField::BitCount, 0); }},
        {"bit count 64", [] { return With16(Valid8(), BmpField::BitCount, 64); }},
        {"RLE8 with 4 bits",
         [] { return With(BuildBmp(Indexed(4)), BmpField::Compression, 1); }},
        {"RLE4 with 8 bits", [] { return With(Valid8(), BmpField::Compression, 2); }},
        {"bit fields with 8 bits", [] { return With(Valid8(), BmpField::Compression, 3); }},
        {"JPEG compression", [] { return With(Valid8(), BmpField::Compression, 4); }},
        {"bits offset inside the colour table", [bitsAt] { return With(Valid8(), BmpField::BitsOffset, bitsAt - 1); }},
        {"bits offset past the end",
         [] {
             const QByteArray b = Valid8();
             return With(b, BmpField::BitsOffset, static_cast<quint32>(b.size() + 1));
         }},
        {"colour count beyond the bits offset", [] { return With(Valid8(), BmpField::ColorsUsed, 7); }},
        {"colour count overflowing 32 bits", [] { return With(Valid8(), BmpField::ColorsUsed, 0xFFFFFFFF); }},
        {"image size below the rows", [] { return With(Valid8(), BmpField::SizeImage, 7); }},
        {"image size past the end", [] { return With(Valid8(), BmpField::SizeImage, 9); }},
        {"huge picture in a small file",
         [] {
             // 16384 x 16384 pixels at 4 bytes each come to 1,073,741,824 bytes. With the image
             // size set to 0, that amount follows only from the dimensions, while the file holds
             // the bits of six pixels.
             QByteArray b = ColourBmp(SixColours(), 32);
             PutU32(b, BmpField::Width, 16384);
             PutU32(b, BmpField::Height, 16384);
             PutU32(b, BmpField::SizeImage, 0);
             return b;
         }},
        {"index beyond the colour table",
         [] {
             BmpSpec s = Indexed(8);
             // Five entries remain, but kRows uses index 5 (yellow) in the bottom row.
             s.colorsUsed = 5;
             s.table.resize(5);
             return BuildBmp(s);
         }},
        {"4-bit index beyond the colour table",
         [] {
             BmpSpec s = Indexed(4);
             s.bits = IndexedBits({{1, 2, 3}, {4, 0, 15}}, 4);
             return BuildBmp(s);
         }},
        {"bit-field masks outside the header block",
         [] {
             // The 16-bit file was built without mask words, so switching only its compression to
             // bit fields asks for masks the file never set aside.
             QByteArray b = ColourBmp(SixColours(), 16);
             PutU32(b, BmpField::Compression, 3);
             return b;
         }},
        {"RLE run past the row's end", [] { return RleFile({4, 1, 0, 1}); }},
        {"RLE rows past the height", [] { return RleFile({0, 0, 0, 0, 1, 1, 0, 1}); }},
        {"RLE delta outside", [] { return RleFile({0, 2, 5, 0, 0, 1}); }},
        {"RLE delta cut short", [] { return RleFile({0, 2, 1}); }},
        {"RLE absolute run past the stream", [] { return RleFile({0, 3, 1}); }},
        {"RLE index beyond the colour table", [] { return RleFile({1, 9, 0, 1}); }},
        {"RLE4 index beyond the colour table", [] { return BuildBmp(Rle(2, Bytes({2, 0x1F, 0, 1}))); }},
    };
}

} // namespace

TEST(CDibTest, EachCheckRefusesItsFileWithOneMessage)
{
    for (const Refusal& r : Refusals()) {
        SCOPED_TRACE(r.name);
        const ReadResult result = ReadBytes(r.file());
        // Each refusal must return false, leave the object empty at size 0x0, and show exactly one
        // message.
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.dib.IsEmpty());
        EXPECT_EQ(result.dib.GetDimensions(), QSize(0, 0));
        EXPECT_EQ(result.messages, QStringList{QStringLiteral("Lesefehler")});
    }
}

TEST(CDibTest, EveryTruncationIsRefused)
{
    // At 13 pixels each 8-bit row takes 13 bytes plus padding, so a cut can end inside a row,
    // inside its pad or inside the table. The indexes (x + y) % 6 stay within the six entries.
    BmpSpec big = Indexed(8);
    big.width = 13;
    big.height = 9;
    QList<QList<int>> rows(9, QList<int>(13, 0));
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x)
            rows[y][x] = (x + y) % 6;
    big.bits = IndexedBits(rows, 8);
    big.sizeImage = static_cast<quint32>(big.bits.size());
    // Cutting the RLE file with left() keeps its header sizes, so even a prefix that lacks only
    // the end mark declares more bits than it holds. That is why it is refused, unlike the rebuilt
    // stream in the decode cases.
    const QByteArray files[] = {BuildBmp(big), BuildBmp(Rle(1, Rle8Stream()))};
    for (const QByteArray& file : files) {
        ASSERT_TRUE(ReadBytes(file).ok);
        // n runs from 0 to size - 1, so every proper prefix is tried, the empty one included.
        for (qsizetype n = 0; n < file.size(); ++n) {
            SCOPED_TRACE(n);
            const ReadResult result = ReadBytes(file.left(n));
            EXPECT_FALSE(result.ok);
            EXPECT_TRUE(result.dib.IsEmpty());
            EXPECT_EQ(result.messages.size(), 1);
        }
    }
}

TEST(CDibTest, FlippedBytesNeverCrashAndEachRefusalSpeaksOnce)
{
    // Each of the five files gets 400 mutations seeded 1 to 400, so any failure can be reproduced
    // from its seed. Each mutation overwrites one to four bytes, and a position may be hit twice.
    const QByteArray files[] = {BuildBmp(Indexed(8)), BuildBmp(Rle(1, Rle8Stream())),
                                BuildBmp(Rle(2, Rle4Stream())), ColourBmp(SixColours(), 24),
                                BuildBmp(Indexed(4))};
    int refused = 0;
    int accepted = 0;
    for (const QByteArray& original : files) {
        for (unsigned seed = 1; seed <= 400; ++seed) {
            std::mt19937 random(seed);
            QByteArray file = original;
            const int flips = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < flips; ++i)
                file[static_cast<qsizetype>(random() % static_cast<unsigned>(file.size()))] =
                    static_cast<char>(random() % 256);
            const ReadResult result = ReadBytes(file);
            if (result.ok) {
                ++accepted;
                EXPECT_TRUE(result.messages.isEmpty());
                EXPECT_FALSE(result.dib.IsEmpty());
                EXPECT_LE(result.dib.GetDimensions().width(), 16384);
                EXPECT_LE(result.dib.GetDimensions().height(), 16384);
            } else {
                ++refused;
                EXPECT_EQ(result.messages.size(), 1) << "seed " << seed;
                EXPECT_TRUE(result.dib.IsEmpty());
            }
        }
    }
    // Both outcomes occur, so the flips reach the checks and the pixels.
    EXPECT_GT(refused, 0);
    EXPECT_GT(accepted, 0);
}

// One CDib is read three times. The failed second read must discard the first picture rather than
// keep it, and the third must bring in the new file's six palette entries.
TEST(CDibTest, ASecondReadReplacesTheFirst)
{
    ScriptedMessages messages;
    CDib dib;
    QByteArray first = ColourBmp(SixColours(), 24);
    QBuffer one(&first);
    one.open(QIODevice::ReadOnly);
    ASSERT_TRUE(dib.Read(one));

    QByteArray broken = first.left(20);
    QBuffer two(&broken);
    two.open(QIODevice::ReadOnly);
    EXPECT_FALSE(dib.Read(two));
    EXPECT_TRUE(dib.IsEmpty());

    QByteArray second = BuildBmp(Indexed(8));
    QBuffer three(&second);
    three.open(QIODevice::ReadOnly);
    ASSERT_TRUE(dib.Read(three));
    EXPECT_EQ(dib.UsePalette(), 6);
}

TEST(CDibTest, ReadsFromTheCurrentPosition)
{
    ScriptedMessages messages;
    // Six bytes come before the BMP. After seek(6) the device's current position is the file's
    // first byte, so offsets in the header must count from there and not from the buffer's start.
    QByteArray data = QByteArray("prefix") + ColourBmp(SixColours(), 24);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(6);
    CDib dib;
    ASSERT_TRUE(dib.Read(buffer));
    ExpectPixels(dib, SixColours());
}

TEST(CDibTest, ReadsWhatQtsOwnWriterWrites)
{
    // At 37 pixels the row length in bytes is no multiple of four at 24, 8 or 1 bits. The channels
    // stay within 0 to 255: x * 7 reaches at most 252 and y * 23 at most 230.
    QImage colours(37, 11, QImage::Format_RGB32);
    for (int y = 0; y < colours.height(); ++y)
        for (int x = 0; x < colours.width(); ++x)
            colours.setPixel(x, y, qRgb(x * 7, y * 23, (x * y) % 256));
    // Qt's conversions to 8-bit indexed and to monochrome may change colours, so each picture is
    // compared with its own conversion back to RGB32 rather than with colours.
    const QImage pictures[] = {colours, colours.convertToFormat(QImage::Format_Indexed8),
                               colours.convertToFormat(QImage::Format_Mono)};
    for (const QImage& picture : pictures) {
        SCOPED_TRACE(picture.format());
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "BMP"));
        const ReadResult result = ReadBytes(bytes);
        ASSERT_TRUE(result.ok);
        ExpectPixels(result.dib, picture.convertToFormat(QImage::Format_RGB32));
    }
}
