#include "core/platform/DaoDatabase.h"

#include "core/platform/DaoException.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace {

constexpr const char* kSource = "DAO.Database";

} // namespace

DaoDatabase::DaoDatabase() = default;

DaoDatabase::~DaoDatabase()
{
    Close();
}

void DaoDatabase::Open(const QString& path)
{
    OpenFile(path, false);
}

void DaoDatabase::Create(const QString& path)
{
    if (QFileInfo::exists(path))
        throw DaoException(SQLITE_CANTOPEN, QString::fromUtf8(kSource),
                           QStringLiteral("Die Datei %1 existiert bereits.").arg(path));
    OpenFile(path, true);
}

void DaoDatabase::OpenFile(const QString& path, bool create)
{
    Close();
    // A connection is used by the thread that opened it only, so it needs
    // no lock of its own around every call (a reading of 100,000 rows makes
    // over a million of them).
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const DaoException error(rc, QString::fromUtf8(kSource),
                                 m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                                      : QString::fromUtf8(sqlite3_errstr(rc)));
        Close();
        throw error;
    }
    m_path = path;
    sqlite3_extended_result_codes(m_db, 1);
    // A quoted name that matches no column must fail, not become a text.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    try {
        if (sqlite3_db_readonly(m_db, "main") == 1)
            throw DaoException(SQLITE_READONLY, QString::fromUtf8(kSource),
                               QString::fromUtf8(sqlite3_errstr(SQLITE_READONLY)));
        TakeExclusiveLock();
    } catch (...) {
        Close();
        throw;
    }
}

void DaoDatabase::TakeExclusiveLock()
{
    // A rollback journal keeps the file a valid database after a crash at any
    // instant and leaves no side file that a copy of the file would need.
    Execute(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    Execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
    Execute(QStringLiteral("PRAGMA synchronous = FULL"));
    // A sheet or a work item of 20,000 measurements is read through its
    // indexes row by row; with SQLite's small cache each lookup went back to
    // the file.
    SetCacheKibibytes(kCacheKibibytes);
    // The first write lock is held until the file is closed.
    Execute(QStringLiteral("BEGIN EXCLUSIVE"));
    Execute(QStringLiteral("COMMIT"));
}

void DaoDatabase::SetCacheKibibytes(int kibibytes)
{
    Execute(QStringLiteral("PRAGMA cache_size = -%1").arg(kibibytes));
}

void DaoDatabase::Close()
{
    m_tableExists = DaoStatement();
    m_columnExists = DaoStatement();
    m_primaryKeys.clear();
    m_primaryKeysRead = false;
    m_indexColumns = DaoStatement();
    if (m_db) {
        // Statements of recordsets not yet closed keep the handle alive until
        // they are finalized; the lock goes with the last of them.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_path.clear();
}

void DaoDatabase::Execute(const QString& sql, const std::vector<DaoValue>& values)
{
    if (!m_db)
        throw DaoException(SQLITE_MISUSE, QString::fromUtf8(kSource),
                           QStringLiteral("Die Datenbank ist nicht geöffnet."));
    m_primaryKeys.clear();
    m_primaryKeysRead = false;
    DaoStatement stmt(m_db, sql, kSource);
    stmt.BindAll(values);
    while (stmt.Step()) {
    }
}

DaoStatement& DaoDatabase::Cached(DaoStatement& stmt, const char* sql)
{
    if (!m_db)
        throw DaoException(SQLITE_MISUSE, QString::fromUtf8(kSource),
                           QStringLiteral("Die Datenbank ist nicht geöffnet."));
    if (!stmt.IsPrepared())
        stmt = DaoStatement(m_db, QString::fromUtf8(sql), kSource);
    return stmt;
}

QStringList DaoDatabase::ListNames(DaoStatement& stmt, const std::vector<DaoValue>& values)
{
    DaoStatementRun run(stmt);
    stmt.BindAll(values);
    QStringList names;
    while (stmt.Step())
        names.append(stmt.ColumnText(0));
    return names;
}

bool DaoDatabase::TableExists(const QString& table)
{
    DaoStatement& stmt = Cached(
        m_tableExists, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ?1");
    return !ListNames(stmt, {table}).isEmpty();
}

bool DaoDatabase::ColumnExists(const QString& table, const QString& column)
{
    DaoStatement& stmt =
        Cached(m_columnExists, "SELECT name FROM pragma_table_info(?1) WHERE name = ?2");
    return !ListNames(stmt, {table, column}).isEmpty();
}

void DaoDatabase::ReadPrimaryKeys()
{
    DaoStatement stmt(m_db,
                      QStringLiteral("SELECT m.name, p.name FROM sqlite_schema AS m, "
                                     "pragma_table_info(m.name) AS p "
                                     "WHERE m.type = 'table' AND p.pk > 0 ORDER BY m.name, p.pk"),
                      kSource);
    while (stmt.Step())
        m_primaryKeys[stmt.ColumnText(0)].append(stmt.ColumnText(1));
    m_primaryKeysRead = true;
}

QStringList DaoDatabase::IndexColumns(const QString& table, const QString& index)
{
    QStringList columns;
    if (index == QLatin1String("PrimaryKey")) {
        if (!m_primaryKeysRead)
            ReadPrimaryKeys();
        columns = m_primaryKeys.value(table);
    } else {
        DaoStatement& stmt =
            Cached(m_indexColumns, "SELECT ii.name FROM pragma_index_list(?1) AS il, "
                                   "pragma_index_info(il.name) AS ii "
                                   "WHERE il.name = ?2 ORDER BY ii.seqno");
        columns = ListNames(stmt, {table, index});
    }
    if (columns.isEmpty())
        throw DaoException(3800, QStringLiteral("DAO.Recordset"),
                           QStringLiteral("'%1' is not an index in this table.").arg(index));
    return columns;
}
