#pragma once
// Damaged copies of a database file, as a crash or a failing disk leaves them.

#include <QByteArray>

#include <cstring>
#include <sqlite3.h>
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

// The file with the last byte of the first leaf page of the index `index`
// set to 0x7f, as a flipped bit on the disk leaves it: every page still
// reads, and only a check of the index against the rows of its table finds
// the entry that no longer matches its row. Unchanged where the index has
// no such page or the file cannot be read.
inline QByteArray WithIndexLeafByteChanged(QByteArray file, const char* index)
{
    qsizetype page = 0;
    sqlite3* db = nullptr;
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(file.size())));
    if (image && sqlite3_open(":memory:", &db) == SQLITE_OK) {
        std::memcpy(image, file.constData(), static_cast<size_t>(file.size()));
        // The engine owns the copy from here, whether it takes it or not.
        const int taken = sqlite3_deserialize(db, "main", image, file.size(), file.size(),
                                              SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
        image = nullptr;
        sqlite3_stmt* stmt = nullptr;
        if (taken == SQLITE_OK
            && sqlite3_prepare_v2(db,
                                  "SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' "
                                  "ORDER BY pageno LIMIT 1",
                                  -1, &stmt, nullptr)
                   == SQLITE_OK
            && sqlite3_bind_text(stmt, 1, index, -1, SQLITE_STATIC) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            page = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_free(image);
    sqlite3_close(db);
    const qsizetype pageSize = file.size() > 17 ? (static_cast<quint8>(file[16]) << 8) | static_cast<quint8>(file[17]) : 0;
    if (page > 0 && page * pageSize <= file.size())
        file[page * pageSize - 1] = '\x7f';
    return file;
}

struct DamagedVariant
{
    const char* name; // what is wrong with it
    QByteArray content;
};

// One variant of a sound database file of the program (of the current
// version, with rows beyond its schema pages, "Mittel_TS" among its columns,
// measurements enough for the index of their key to reach over several
// pages) for each part of the file that can be damaged apart from its
// length.
inline std::vector<DamagedVariant> DamagedVariants(const QByteArray& sound)
{
    return {
        {"schema format byte", WithHeaderByte(sound, 47, 5)},
        {"text encoding byte", WithHeaderByte(sound, 59, 2)},
        {"write version byte", WithHeaderByte(sound, 18, 3)},
        {"freelist header", WithHeaderField(sound, 36, 7)},
        {"renamed column in the schema text", WithTextReplaced(sound, "\"Mittel_TS\"", "\"Mittel_TX\"")},
        {"zeroed page", WithLastPageZeroed(sound)},
        {"index entry", WithIndexLeafByteChanged(sound, "sqlite_autoindex_Messung_1")},
    };
}
