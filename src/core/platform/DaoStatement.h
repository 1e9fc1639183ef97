#pragma once
// One prepared SQLite statement, owned for the lifetime of the object and
// reused: Reset() clears it for the next run. Every failure of the engine
// becomes a DaoException with the engine's code and description.

#include "core/platform/DaoValue.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class DaoStatement
{
public:
    DaoStatement() = default;
    // Prepares sql (text from code only, never from data) on db.
    DaoStatement(sqlite3* db, const QString& sql, const char* source);
    ~DaoStatement();
    DaoStatement(DaoStatement&& other) noexcept;
    DaoStatement& operator=(DaoStatement&& other) noexcept;
    DaoStatement(const DaoStatement&) = delete;
    DaoStatement& operator=(const DaoStatement&) = delete;

    bool IsPrepared() const { return m_stmt != nullptr; }
    sqlite3_stmt* Handle() const { return m_stmt; }

    // Binds value to the 1-based parameter index.
    void Bind(int index, const DaoValue& value);
    // Binds the values to the parameters 1, 2, ... in turn.
    void BindAll(const std::vector<DaoValue>& values);
    // Runs one step: true when a row is available, false when done.
    bool Step();
    // Ends the current run and clears the bindings, so the statement holds
    // no lock and no stale value.
    void Reset();

    int64_t ColumnInt64(int column) const;
    double ColumnDouble(int column) const;
    // A single-precision column as the records hold it.
    float ColumnFloat(int column) const { return static_cast<float>(ColumnDouble(column)); }
    QString ColumnText(int column) const;
    // The text column's UTF-8 bytes, valid until the next Step or Reset;
    // null for NULL. StoredText reads them as ColumnText does.
    QByteArrayView ColumnUtf8(int column) const;
    bool ColumnIsNull(int column) const;
    // The column holds an integer or a real number (not NULL, text or bytes).
    bool ColumnIsNumber(int column) const;
    // The column as it is stored: integer, real or text (NULL reads as 0).
    DaoValue ColumnValue(int column) const;

    // Throws the engine's last error on db.
    [[noreturn]] static void ThrowError(sqlite3* db, const char* source);

private:
    sqlite3_stmt* m_stmt = nullptr;
    const char* m_source = "";
};

// Resets a statement when the scope ends, whatever way it ends.
class DaoStatementRun
{
public:
    explicit DaoStatementRun(DaoStatement& stmt) : m_stmt(stmt) {}
    ~DaoStatementRun() { m_stmt.Reset(); }
    DaoStatementRun(const DaoStatementRun&) = delete;
    DaoStatementRun& operator=(const DaoStatementRun&) = delete;

private:
    DaoStatement& m_stmt;
};

// A stored text from its UTF-8 bytes. A U+FEFF at its start is a character
// the user's text holds, not a byte-order mark to drop.
QString StoredText(QByteArrayView utf8);

