#include "core/db/DatabaseFileCheck.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

// The fixed start of every SQLite database file, and the header's length.
constexpr char kMagic[] = "SQLite format 3";
constexpr qint64 kHeaderSize = 100;

quint32 BigEndian(const QByteArray& bytes, int offset, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | static_cast<quint8>(bytes[offset + i]);
    return value;
}

} // namespace

DatabaseFileCheck::DatabaseFileCheck(QString path)
    : m_path(std::move(path))
{
}

bool DatabaseFileCheck::HeaderMatchesLength() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() != kHeaderSize || !header.startsWith(QByteArray(kMagic, sizeof kMagic)))
        return false;
    quint32 pageSize = BigEndian(header, 16, 2);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return false;
    const qint64 length = file.size();
    if (length % pageSize != 0)
        return false;
    // The page count in the header is valid when written with the current
    // change counter; a file shorter than it has lost its end.
    const quint32 changeCounter = BigEndian(header, 24, 4);
    const quint32 pages = BigEndian(header, 28, 4);
    const quint32 validFor = BigEndian(header, 92, 4);
    return validFor != changeCounter || pages == 0 || length >= qint64{pages} * pageSize;
}

bool DatabaseFileCheck::Answers(const char* sql, const char* expected) const
{
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    bool answered = false;
    if (sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        answered = text && qstrcmp(text, expected) == 0;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return answered;
}

bool DatabaseFileCheck::IsKorvanexDatabase() const
{
    return HeaderMatchesLength()
           && Answers("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'Version'", "1");
}

bool DatabaseFileCheck::PassesQuickCheck() const
{
    return IsKorvanexDatabase() && Answers("PRAGMA quick_check", "ok");
}
