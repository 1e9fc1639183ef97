#pragma once
// The database handle: one SQLite file, opened for reading and writing and
// held exclusively by this process until it is closed. Runs schema SQL and
// answers the questions about tables and indexes the recordsets ask.
// Every failure throws DaoException.

#include "core/platform/DaoStatement.h"
#include "core/platform/DaoValue.h"

#include <QString>
#include <QHash>
#include <QStringList>

#include <vector>

struct sqlite3;

class DaoDatabase
{
public:
    DaoDatabase();
    ~DaoDatabase();
    DaoDatabase(const DaoDatabase&) = delete;
    DaoDatabase& operator=(const DaoDatabase&) = delete;

    // Opens an existing database file; never creates one. A file that is
    // missing, read-only, not a database or held by another process fails.
    void Open(const QString& path);
    // Creates a new, empty database file and opens it; fails when the file
    // already exists.
    void Create(const QString& path);
    // Closes the file; closing a closed handle does nothing.
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    const QString& Path() const { return m_path; }
    sqlite3* Handle() const { return m_db; }

    // The page cache every connection has: 16 MiB instead of SQLite's 2 MiB,
    // so that rows read through their indexes one by one stay cached.
    static constexpr int kCacheKibibytes = 16384;
    // Sets the page cache of the open connection; pages beyond it are freed.
    void SetCacheKibibytes(int kibibytes);

    // Runs one statement whose text comes from code (schema changes, fixed
    // data steps) with the values bound to its ? placeholders.
    void Execute(const QString& sql, const std::vector<DaoValue>& values = {});

    bool TableExists(const QString& table);
    bool ColumnExists(const QString& table, const QString& column);
    // Column names of the index "PrimaryKey" (the table's primary key) or of
    // the named index of the table, in key order; throws when the table has
    // no such index.
    QStringList IndexColumns(const QString& table, const QString& index);

private:
    void OpenFile(const QString& path, bool create);
    void TakeExclusiveLock();
    DaoStatement& Cached(DaoStatement& stmt, const char* sql);
    void ReadPrimaryKeys();
    QStringList ListNames(DaoStatement& stmt, const std::vector<DaoValue>& values);

    sqlite3* m_db = nullptr;
    QString m_path;
    DaoStatement m_tableExists;
    DaoStatement m_columnExists;
    // Primary-key columns of every table, read in one query when first asked
    // and dropped whenever Execute may have changed the schema.
    QHash<QString, QStringList> m_primaryKeys;
    bool m_primaryKeysRead = false;
    DaoStatement m_indexColumns;
};
