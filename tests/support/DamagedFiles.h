#pragma once
// Damaged copies of a database file, as a crash or a failing disk leaves them.

#include <QByteArray>

#include <vector>

// The file at full length with its last fifth of pages (4096 bytes each)
// zeroed, as a write cut short leaves it: the schema at the start still reads.
inline QByteArray TornCopy(QByteArray file)
{
    constexpr qsizetype kPage = 4096;
    const qsizetype kept = (file.size() / kPage) * 4 / 5 * kPage;
    file.replace(kept, file.size() - kept, QByteArray(file.size() - kept, '\0'));
    return file;
}

// The file with one byte of its header changed.
inline QByteArray WithHeaderByte(QByteArray file, qsizetype offset, char value)
{
    file[offset] = value;
    return file;
}

// The file with the 4-byte big-endian header field at `offset` set.
inline QByteArray WithHeaderField(QByteArray file, qsizetype offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        file[offset + i] = static_cast<char>((value >> (8 * (3 - i))) & 0xff);
    return file;
}

// The file with its last page zeroed, as a lost write leaves it: the header
// and the schema at the start read, the page itself no longer does.
inline QByteArray WithLastPageZeroed(QByteArray file)
{
    const qsizetype page = (static_cast<quint8>(file[16]) << 8) | static_cast<quint8>(file[17]);
    file.replace(file.size() - page, page, QByteArray(page, '\0'));
    return file;
}

// The file with the first `from` replaced by `to` of the same length: a
// flipped bit in the schema's text, say a column's name.
inline QByteArray WithTextReplaced(QByteArray file, const QByteArray& from, const QByteArray& to)
{
    const qsizetype at = file.indexOf(from);
    if (at >= 0 && from.size() == to.size())
        file.replace(at, to.size(), to);
    return file;
}

struct DamagedVariant
{
    const char* name; // what is wrong with it
    QByteArray content;
};

// One variant of a sound database file of the program (of the current
// version, with rows beyond its schema pages, "Mittel_TS" among its columns)
// for each part of the file that can be damaged apart from its length.
inline std::vector<DamagedVariant> DamagedVariants(const QByteArray& sound)
{
    return {
        {"schema format byte", WithHeaderByte(sound, 47, 5)},
        {"text encoding byte", WithHeaderByte(sound, 59, 2)},
        {"write version byte", WithHeaderByte(sound, 18, 3)},
        {"freelist header", WithHeaderField(sound, 36, 7)},
        {"renamed column in the schema text", WithTextReplaced(sound, "\"Mittel_TS\"", "\"Mittel_TX\"")},
        {"zeroed page", WithLastPageZeroed(sound)},
    };
}
