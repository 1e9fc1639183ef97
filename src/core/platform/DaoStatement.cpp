/*
 * Owns one prepared SQLite statement and exposes binding, stepping and typed column reads over it.
 * Ownership is move-only. The destructor and move assignment finalize the held statement, and a
 * moved-from object holds null. Every engine failure becomes a DaoException that carries the
 * extended result code, the caller-supplied source and the engine message. StoredText decodes
 * stored UTF-8, keeping a leading byte-order mark as a character.
 */
#include "core/platform/DaoStatement.h"

#include "core/platform/DaoException.h"

#include <QStringDecoder>

#include <sqlite3.h>

#include <utility>

DaoStatement::DaoStatement(sqlite3* db, const QString& sql, const char* source)
    : m_source(source)
{
    const QByteArray text = sql.toUtf8();
    // The persistent flag tells SQLite that the statement will be kept and reused. On failure the
    // object holds no statement before the throw.
    if (sqlite3_prepare_v3(db, text.constData(), static_cast<int>(text.size()),
                           SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        ThrowError(db, source);
    }
}

DaoStatement::~DaoStatement()
{
    sqlite3_finalize(m_stmt);
}

// Only the source pointer is copied; its text must outlive the statement.
DaoStatement::DaoStatement(DaoStatement&& other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)), m_source(other.m_source)
{
}

DaoStatement& DaoStatement::operator=(DaoStatement&& other) noexcept
{
    // Without the guard, a self-move would finalize the statement it keeps.
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_source = other.m_source;
    }
    return *this;
}

void DaoStatement::BindAll(const std::vector<DaoValue>& values)
{
    for (size_t i = 0; i < values.size(); ++i)
        Bind(static_cast<int>(i) + 1, values[i]);
}

// The DaoValue's alternative picks the binding: int64 as an integer, double as a real, and
// anything else is read as QString.
void DaoStatement::Bind(int index, const DaoValue& value)
{
    int rc = SQLITE_OK;
    if (const auto* i = std::get_if<int64_t>(&value.Get())) {
        rc = sqlite3_bind_int64(m_stmt, index, *i);
    } else if (const auto* d = std::get_if<double>(&value.Get())) {
        rc = sqlite3_bind_double(m_stmt, index, *d);
    } else {
        const QByteArray text = std::get<QString>(value.Get()).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because text is destroyed
        // when Bind returns.
        rc = sqlite3_bind_text(m_stmt, index, text.constData(), static_cast<int>(text.size()),
                               SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK)
        ThrowError(sqlite3_db_handle(m_stmt), m_source);
}

bool DaoStatement::Step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    sqlite3* db = sqlite3_db_handle(m_stmt);
    // Reset before throwing, so the statement can be bound and run again after the error.
    sqlite3_reset(m_stmt);
    ThrowError(db, m_source);
}

void DaoStatement::Reset()
{
    if (m_stmt) {
        sqlite3_reset(m_stmt);
        // Clearing the bindings returns every parameter to NULL.
        sqlite3_clear_bindings(m_stmt);
    }
}

int64_t DaoStatement::ColumnInt64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double DaoStatement::ColumnDouble(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

QString DaoStatement::ColumnText(int column) const
{
    const QByteArrayView bytes = ColumnUtf8(column);
    // A NULL column gives a null QString, which is distinct from an empty stored text.
    return bytes.isNull() ? QString() : StoredText(bytes);
}

QString StoredText(QByteArrayView utf8)
{
    // QString::fromUtf8 skips a leading byte-order mark; only such a text
    // pays for a decoder of its own.
    if (!utf8.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(utf8);
    // ConvertInitialBom keeps the mark as U+FEFF, so the bytes EF BB BF 41 decode to U+FEFF
    // followed by "A".
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

QByteArrayView DaoStatement::ColumnUtf8(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    // The length is read after the text call, as SQLite requires. The view points into SQLite's
    // buffer and holds only until the next step, reset or column conversion.
    return text ? QByteArrayView(text, sqlite3_column_bytes(m_stmt, column)) : QByteArrayView();
}

bool DaoStatement::ColumnIsNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

bool DaoStatement::ColumnIsNumber(int column) const
{
    const int type = sqlite3_column_type(m_stmt, column);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

DaoValue DaoStatement::ColumnValue(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_FLOAT: return DaoValue(ColumnDouble(column));
    case SQLITE_TEXT: return DaoValue(ColumnText(column));
    // NULL and blob columns also land here as integers; a NULL column gives 0.
    default: return DaoValue(ColumnInt64(column));
    }
}

void DaoStatement::ThrowError(sqlite3* db, const char* source)
{
    // The extended code is used, so the exception distinguishes, for example, kinds of constraint
    // failure.
    throw DaoException(sqlite3_extended_errcode(db), QString::fromUtf8(source),
                       QString::fromUtf8(sqlite3_errmsg(db)));
}
