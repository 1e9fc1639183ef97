#include "core/db/DatabaseFileCheck.h"

#include "core/db/upgrade/Schema.h"
#include "core/db/upgrade/SchemaVersion.h"
#include "core/platform/FailureCause.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sqlite3.h>

namespace {

// The fixed start of every SQLite database file, and the header's length.
constexpr char kMagic[] = "SQLite format 3";
constexpr int kHeaderSize = 100;
// A commit of another program holds the file for milliseconds; one that
// holds it longer is in the middle of its work.
constexpr int kBusyWaitMs = 500;

quint32 BigEndian(const QByteArray& bytes, int offset, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | static_cast<quint8>(bytes[offset + i]);
    return value;
}

// The header of a whole SQLite file of this length.
bool HeaderFits(const QByteArray& header, qint64 length)
{
    if (header.size() != kHeaderSize || !header.startsWith(QByteArray(kMagic, sizeof kMagic)))
        return false;
    quint32 pageSize = BigEndian(header, 16, 2);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return false;
    if (length % pageSize != 0)
        return false;
    // The page count in the header is valid when written with the current
    // change counter; a file shorter than it has lost its end.
    const quint32 changeCounter = BigEndian(header, 24, 4);
    const quint32 pages = BigEndian(header, 28, 4);
    const quint32 validFor = BigEndian(header, 92, 4);
    return validFor != changeCounter || pages == 0 || length >= qint64{pages} * pageSize;
}

// The longest stored text a finding quotes.
constexpr qsizetype kLongestQuote = 40;

// The engine's own words on a damaged file can run to many lines (its checks
// list every page and index entry they find wrong); the first says what is
// wrong.
QString FirstLine(const char* text)
{
    QString line = QString::fromUtf8(text ? text : "").trimmed();
    line.remove(QStringLiteral("*** in database main ***"));
    line = line.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
    constexpr qsizetype kLongest = 200;
    return line.size() > kLongest ? line.left(kLongest) + QStringLiteral("...") : line;
}

// "table.column TYPE", names as the engine compares them, whatever their case.
QString ColumnKey(const QString& table, const QString& column, const QString& type)
{
    return table.toLower() + u'.' + column.toLower() + u' ' + type.toUpper();
}

struct CurrentColumn
{
    QString key;  // ColumnKey
    QString name; // "table.column", as the schema writes it
};

// Every column the program binds, as the current schema declares it.
const QList<CurrentColumn>& CurrentColumns()
{
    static const QList<CurrentColumn> columns = [] {
        QList<CurrentColumn> keys;
        for (const SchemaColumn& column : CurrentSchemaColumns())
            keys.append({ColumnKey(column.table, column.name, column.type), column.table + u'.' + column.name});
        return keys;
    }();
    return columns;
}

} // namespace

DatabaseFileCheck::DatabaseFileCheck(QString path)
    : m_path(std::move(path))
{
}

DatabaseFileCheck::~DatabaseFileCheck()
{
    Close();
}

void DatabaseFileCheck::Close()
{
    // Ends the transaction, which wrote nothing, and frees the file.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

DatabaseFileCheck::State DatabaseFileCheck::Examine()
{
    if (!m_examined) {
        m_examined = true;
        m_state = Judge();
        if (m_state != State::Sound)
            Close();
    }
    return m_state;
}

DatabaseFileCheck::State DatabaseFileCheck::Judge()
{
    // For writing, as the program opens its database: only a handle that
    // may write rolls a journal back. A file this process may not write
    // opens for reading only.
    int rc = sqlite3_open_v2(QFile::encodeName(m_path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK)
        return Verdict(rc);
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyWaitMs);
    // The write lock, taken without writing anything, keeps other programs
    // from changing the file while this object lives.
    const bool readOnly = sqlite3_db_readonly(m_db, "main") == 1;
    rc = sqlite3_exec(m_db, readOnly ? "BEGIN" : "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = ReadSchema();
    if (rc == SQLITE_OK && !HeaderMatchesLength(rc) && rc == SQLITE_OK)
        return State::Damaged;
    return rc == SQLITE_OK ? State::Sound : Verdict(rc);
}

int DatabaseFileCheck::ReadSchema()
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db,
                                "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'Version'",
                                -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            m_hasVersion = sqlite3_column_int(stmt, 0) > 0;
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

bool DatabaseFileCheck::HeaderMatchesLength(int& rc) const
{
    sqlite3_file* file = nullptr;
    rc = sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    if (rc == SQLITE_OK && (!file || !file->pMethods))
        rc = SQLITE_MISUSE;
    sqlite3_int64 length = 0;
    if (rc == SQLITE_OK)
        rc = file->pMethods->xFileSize(file, &length);
    if (rc != SQLITE_OK)
        return false;
    QByteArray header(kHeaderSize, '\0');
    const int read = file->pMethods->xRead(file, header.data(), kHeaderSize, 0);
    // A file shorter than a header is no database, whatever its bytes.
    if (read != SQLITE_OK) {
        if (read != SQLITE_IOERR_SHORT_READ)
            rc = read;
        return false;
    }
    return HeaderFits(header, length);
}

DatabaseFileCheck::State DatabaseFileCheck::Verdict(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return State::InUse;
    case SQLITE_READONLY:
        // A file opened for writing refuses the write lock with the plain
        // code only where its header forbids writing (a format version this
        // engine may only read); a journal it cannot roll back, say, has a
        // code of its own.
        if (rc != SQLITE_READONLY)
            break;
        [[fallthrough]];
    case SQLITE_ERROR:  // a schema format the engine does not know
    case SQLITE_FORMAT:
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        m_finding = FirstLine(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
        return State::Damaged;
    default:
        break;
    }
    // The engine's English words alone would name neither the file nor what
    // to do: they follow a German line that names the file.
    m_cause = EngineFailureGermanLine(m_db, rc, QFileInfo(m_path).absolutePath());
    if (m_cause.isEmpty()) {
        m_cause = QString::fromUtf8("Die Datei %1 kann nicht geöffnet werden.").arg(m_path);
        m_finding = FirstLine(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
    }
    return State::Unreadable;
}

bool DatabaseFileCheck::IsKorvanexDatabase()
{
    return Examine() == State::Sound && m_hasVersion;
}

bool DatabaseFileCheck::PassesIntegrityCheck()
{
    return IsKorvanexDatabase() && HasProgramSchema() && EngineCheckFindsNothing("PRAGMA integrity_check");
}

bool DatabaseFileCheck::PassesQuickCheck()
{
    return IsKorvanexDatabase() && HasProgramSchema() && EngineCheckFindsNothing("PRAGMA quick_check");
}

bool DatabaseFileCheck::ReadVersion(std::optional<QString>& version)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "SELECT VersNr FROM Version LIMIT 1", -1, &stmt, nullptr);
    if (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW)
        version = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE)
        return true;
    m_finding = FirstLine(sqlite3_errmsg(m_db));
    return false;
}

bool DatabaseFileCheck::HasProgramSchema()
{
    std::optional<QString> version;
    if (!ReadVersion(version))
        return false;
    // Every program writes the row with the tables, so a table without it
    // is damage, as a garbled text is.
    if (!version) {
        m_finding = QStringLiteral("Die Versionsangabe fehlt.");
        return false;
    }
    // Every program wrote "1.0" or later; a text that reads below that ("4,0"
    // reads as 4, "abc" as 0) is a changed byte, not a newer program's file.
    const int number = VersionNumber(*version);
    if (number < kOldestVersionNumber) {
        m_finding = QStringLiteral("Die Versionsangabe \"%1\" ist keine Programmversion.")
                        .arg(version->simplified().left(kLongestQuote));
        return false;
    }
    // An older version lacks columns by right: its upgrade adds them and
    // checks the result.
    return number != kCurrentVersionNumber || HasCurrentColumns();
}

bool DatabaseFileCheck::HasCurrentColumns()
{
    QSet<QString> stored;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db,
                            "SELECT m.name, p.name, p.type FROM sqlite_schema AS m, pragma_table_info(m.name) AS p "
                            "WHERE m.type = 'table'",
                            -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto text = [stmt](int i) {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
        };
        stored.insert(ColumnKey(text(0), text(1), text(2)));
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        m_finding = FirstLine(sqlite3_errmsg(m_db));
        return false;
    }
    for (const CurrentColumn& column : CurrentColumns()) {
        if (!stored.contains(column.key)) {
            m_finding = QStringLiteral("Es fehlt die Spalte %1.").arg(column.name);
            return false;
        }
    }
    return true;
}

bool DatabaseFileCheck::EngineCheckFindsNothing(const char* pragma)
{
    // The check reads every page once: a page cache of a few dozen pages
    // serves it, and a larger one only costs fresh memory (a quarter of
    // the check's time with the engine's default here).
    sqlite3_exec(m_db, "PRAGMA cache_size = -256", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, pragma, -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    // One row "ok", or rows that name what is wrong; a page the engine
    // cannot even read ends the check with an error.
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (!text || qstrcmp(text, "ok") != 0)
            m_finding = FirstLine(text);
    } else {
        m_finding = FirstLine(sqlite3_errmsg(m_db));
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_ROW && m_finding.isEmpty();
}
