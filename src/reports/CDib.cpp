/*
 * Reads a bitmap file into a QImage in three exact reads: the fixed header, then the block up to
 * the bits offset (colour masks followed by the colour table), then the image bytes. Each size
 * comes from the header that ParseDibHeader has checked against the remaining file length.
 * DecodeDib turns the bits into the picture, and only a complete success replaces m_image and the
 * colour count. Read wraps this so that any failure shows the message and leaves the bitmap empty.
 */
#include "reports/CDib.h"

#include "core/platform/MessageBox.h"
#include "reports/DibDecoder.h"
#include "reports/DibHeader.h"
#include "reports/ReportDC.h"

#include <QIODevice>

namespace {

// Assembles a little-endian 32-bit value from the four bytes starting at `at`: bytes 01 02 03 04
// give 0x04030201.
quint32 U32At(const QByteArray& bytes, qsizetype at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<quint8>(bytes[at + i]);
    return value;
}

// Reads exactly count bytes; false on a short read or an error.
bool ReadExactly(QIODevice& file, quint64 count, QByteArray& bytes)
{
    bytes = file.read(static_cast<qint64>(count));
    return static_cast<quint64>(bytes.size()) == count;
}

// Bytes from the current position to the end of the file.
quint64 RemainingSize(const QIODevice& file)
{
    // A sequential device has no size, so what it has buffered counts as the rest of the file; a
    // negative difference counts as 0.
    const qint64 remaining = file.isSequential() ? file.bytesAvailable() : file.size() - file.pos();
    return remaining > 0 ? static_cast<quint64>(remaining) : 0;
}

} // namespace

bool CDib::Read(QIODevice& file)
{
    Empty();
    if (ReadChecked(file))
        return true;
    // Empty again, so that the object ends up empty whatever ReadChecked did before it failed.
    Empty();
    ShowMessage(QStringLiteral("Lesefehler"), MsgIcon::None);
    return false;
}

bool CDib::ReadChecked(QIODevice& file)
{
    if (!file.isReadable())
        return false;
    const quint64 fileSize = RemainingSize(file);
    QByteArray head;
    DibHeader header;
    if (!ReadExactly(file, DibHeader::kSize, head) || !ParseDibHeader(head, fileSize, header))
        return false;

    // Colour masks, colour table and any gap up to the bits offset.
    QByteArray block;
    if (!ReadExactly(file, header.bitsOffset - DibHeader::kSize, block))
        return false;
    std::array<quint32, 3> masks{};
    for (qsizetype i = 0; i < static_cast<qsizetype>(header.maskBytes / 4); ++i)
        masks[static_cast<size_t>(i)] = U32At(block, 4 * i);
    QList<QRgb> table;
    table.reserve(static_cast<qsizetype>(header.colorEntries));
    for (quint32 i = 0; i < header.colorEntries; ++i) {
        const qsizetype at = header.maskBytes + 4 * static_cast<qsizetype>(i);
        // Each colour-table entry takes four bytes after the masks and is stored blue, green, red
        // and a fourth byte, so red is read from at + 2.
        table.append(qRgb(static_cast<quint8>(block[at + 2]), static_cast<quint8>(block[at + 1]),
                          static_cast<quint8>(block[at])));
    }

    QByteArray bits;
    if (!ReadExactly(file, header.imageSize, bits))
        return false;
    QImage image;
    if (!DecodeDib(header, table, masks, bits, image))
        return false;
    // The members are replaced only here, so a failure anywhere above leaves them as Empty set
    // them.
    m_image = std::move(image);
    m_nColorEntries = static_cast<int>(header.colorEntries);
    return true;
}

bool CDib::Draw(ReportDC& dc, QPoint origin, QSize size) const
{
    if (IsEmpty())
        return false;
    dc.StretchImage(m_image, {origin.x(), origin.y(), origin.x() + size.width(), origin.y() + size.height()});
    return true;
}

void CDib::Empty()
{
    m_image = QImage();
    m_nColorEntries = 0;
}
