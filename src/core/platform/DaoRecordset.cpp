/*
 * Runs one table as a recordset over a SQLite handle taken from DaoDatabase when it opens. The
 * subclass's DoFieldExchange fixes the column list. From that list the recordset builds a "SELECT
 * columns, rowid" text, and every statement extends it. Table-type moves issue single-row queries
 * ordered by the current index's key columns and rowid, continuing from the last row's key values.
 * Dynaset moves walk a list of rowids taken at open. Each row is loaded by rowid or by an index
 * query through LoadFrom, which also records the position. Statements are cached per recordset and
 * per index, are tied to the open handle, and Close discards them.
 */
#include "core/platform/DaoRecordset.h"

#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoException.h"

#include <sqlite3.h>

namespace {

// Source text carried by every exception the recordset raises itself and by the engine errors it
// forwards.
constexpr const char* kSource = "DAO.Recordset";

// Codes of the recordset's own misuse errors: fixed numbers outside the
// engine's result codes, because users quote them from the "DAO error" box
// when they report a fault and support looks them up.
constexpr int kNoCurrentRecord = 3021;
constexpr int kUpdateWithoutEdit = 3020;
constexpr int kNotSupported = 3251;
constexpr int kInvalidBookmark = 3159;
constexpr int kNotOpen = 3420;

} // namespace

DaoRecordset::DaoRecordset(DaoDatabase& db) : m_db(db) {}

DaoRecordset::~DaoRecordset() = default;

// Always throws, so callers can treat a failed check as leaving the function.
void DaoRecordset::Fail(int code, const QString& description) const
{
    throw DaoException(code, QString::fromUtf8(kSource), description);
}

void DaoRecordset::CheckOpen() const
{
    // Also fails when the database now holds a different handle than at open, because every cached
    // statement belongs to the old one.
    if (!m_open || m_handle != m_db.Handle())
        Fail(kNotOpen, QStringLiteral("Object invalid or no longer set."));
}

void DaoRecordset::CheckCurrent() const
{
    CheckOpen();
    if (!m_current)
        Fail(kNoCurrentRecord, QStringLiteral("No current record."));
}

// Runs DoFieldExchange in describe mode only, needing neither an open database nor a statement.
std::vector<DaoColumn> DaoRecordset::DescribeColumns()
{
    std::vector<DaoColumn> columns;
    DaoFieldExchange fx(columns);
    DoFieldExchange(fx);
    return columns;
}

QString DaoRecordset::Quoted(const QString& name) const
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// Uses exchange order, so result column i is field i, which load-mode exchange counts from 0.
QString DaoRecordset::SelectList() const
{
    QStringList names;
    for (const DaoColumn& column : m_columns)
        names.append(Quoted(QString::fromUtf8(column.name)));
    return names.join(QLatin1String(", "));
}

DaoStatement DaoRecordset::Prepare(const QString& sql)
{
    // Prepares on the handle captured at open, not on whatever the database holds now.
    return DaoStatement(m_handle, sql, kSource);
}

void DaoRecordset::CheckColumnsExist() const
{
    // The schema answers without a statement being compiled, so a start that
    // opens every table prepares only the statements it runs. A missing table
    // or column gets the texts the engine gives when it compiles the read;
    // any other failure (a damaged schema, a locked file) its own.
    const char* table = TableName();
    // The leading null entry asks only whether the table exists. rowid is checked last, since
    // every load, update and delete addresses rows by it.
    std::vector<const char*> names{nullptr};
    for (const DaoColumn& column : m_columns)
        names.push_back(column.name);
    names.push_back("rowid");
    for (const char* name : names) {
        if (sqlite3_table_column_metadata(m_handle, "main", table, name, nullptr, nullptr, nullptr, nullptr,
                                          nullptr)
            == SQLITE_OK)
            continue;
        // Both a missing table and a missing column report this message prefix. Any other message
        // is rethrown with the engine's own code and text.
        if (!QByteArray(sqlite3_errmsg(m_handle)).startsWith("no such table column"))
            DaoStatement::ThrowError(m_handle, kSource);
        if (!name)
            Fail(SQLITE_ERROR, QStringLiteral("no such table: %1").arg(QString::fromUtf8(table)));
        Fail(SQLITE_ERROR, QStringLiteral("no such column: %1").arg(QString::fromUtf8(name)));
    }
}

void DaoRecordset::OpenTable()
{
    // Close first, so a failure below leaves the recordset closed and m_open is set only once
    // every step has passed.
    Close();
    if (!m_db.IsOpen())
        Fail(kNotOpen, QStringLiteral("Object invalid or no longer set."));
    m_handle = m_db.Handle();
    m_columns = DescribeColumns();
    CheckColumnsExist();
    // For bound columns Id and Name on table Rooms this yields SELECT "Id", "Name", rowid FROM
    // "Rooms", with rowid at position m_columns.size().
    m_selectSql = QStringLiteral("SELECT %1, rowid FROM %2")
                      .arg(SelectList(), Quoted(QString::fromUtf8(TableName())));
    m_open = true;
}

void DaoRecordset::Open()
{
    OpenTable();
}

void DaoRecordset::OpenDynaset(const char* filter, const std::vector<DaoValue>& values,
                               const char* sort)
{
    OpenTable();
    m_dynaset = true;
    // With filter "Area > ?", values {50} and sort "Name" this becomes SELECT rowid FROM "T" WHERE
    // Area > ? ORDER BY Name, rowid. The trailing rowid settles ties.
    QString sql
        = QStringLiteral("SELECT rowid FROM %1").arg(Quoted(QString::fromUtf8(TableName())));
    if (filter && *filter)
        sql += QStringLiteral(" WHERE ") + QString::fromUtf8(filter);
    sql += QStringLiteral(" ORDER BY ");
    if (sort && *sort)
        sql += QString::fromUtf8(sort) + QStringLiteral(", ");
    sql += QStringLiteral("rowid");
    DaoStatement keys = Prepare(sql);
    keys.BindAll(values);
    // The set is read once here; later changes by others do not add rows to it.
    while (keys.Step())
        m_keyset.push_back(keys.ColumnInt64(0));
    // An empty set leaves both EOF and BOF true.
    MoveFirst();
}

void DaoRecordset::Close()
{
    m_open = false;
    m_dynaset = false;
    m_handle = nullptr;
    m_index.clear();
    m_indexStates.clear();
    m_pIndex = &m_tableOrder;
    // The statements belong to the handle being released, so they are replaced with empty ones,
    // which finalizes them.
    for (DaoStatement* stmt : {&m_byRowid, &m_insert, &m_update, &m_delete, &m_count})
        *stmt = DaoStatement();
    for (DaoStatement& stmt : m_tableOrder.statements)
        stmt = DaoStatement();
    m_keyset.clear();
    m_setPos = -1;
    m_editMode = EditMode::None;
    m_lastModified = -1;
    NoCurrentRow();
    m_positioned = false;
    m_eof = m_bof = true;
}

void DaoRecordset::SetCurrentIndex(const QString& index)
{
    CheckOpen();
    if (m_dynaset)
        Fail(kNotSupported, QStringLiteral("Operation is not supported for this type of object."));
    // An index already used since the open reuses its key columns and prepared statements.
    if (const auto known = m_indexStates.find(index); known != m_indexStates.end()) {
        UseIndex(index, known->second);
        return;
    }
    // Each key column must be a bound column, because its value is read from the loaded row by
    // position. The check fails before any entry is added, so a rejected index is not cached.
    const QStringList columns = m_db.IndexColumns(QString::fromUtf8(TableName()), index);
    std::vector<int> positions;
    for (const QString& name : columns) {
        int position = -1;
        for (size_t i = 0; i < m_columns.size() && position < 0; ++i)
            if (name == QLatin1String(m_columns[i].name))
                position = static_cast<int>(i);
        if (position < 0)
            Fail(3800, QStringLiteral("'%1' is not an index in this table.").arg(index));
        positions.push_back(position);
    }
    // An index whose column list is empty walks in rowid order, and Seek refuses it.
    IndexState& state = m_indexStates[index];
    state.keyColumns = columns;
    state.keyPositions = positions;
    UseIndex(index, state);
}

void DaoRecordset::UseIndex(const QString& index, IndexState& state)
{
    m_index = index;
    m_pIndex = &state;
    // The kept key values belong to the previous index, so the position is dropped and MoveNext
    // fails until MoveFirst, MoveLast or Seek.
    NoCurrentRow();
    m_positioned = false;
}

// With key columns {"Name"} and descending set, this gives ORDER BY "Name" DESC, rowid DESC LIMIT
// 1. Each move re-queries for exactly one row.
QString DaoRecordset::OrderBy(bool descending) const
{
    QStringList terms;
    const QString direction = descending ? QStringLiteral(" DESC") : QString();
    for (const QString& column : m_pIndex->keyColumns)
        terms.append(Quoted(column) + direction);
    terms.append(QStringLiteral("rowid") + direction);
    return QStringLiteral(" ORDER BY ") + terms.join(QLatin1String(", "))
           + QStringLiteral(" LIMIT 1");
}

QString DaoRecordset::IndexSql(IndexQuery query) const
{
    // Rows are walked in (key columns, rowid) order, so rows with equal keys
    // of a non-unique index keep a fixed order too.
    QStringList keyTerms;
    QStringList equalTerms;
    for (const QString& column : m_pIndex->keyColumns) {
        keyTerms.append(Quoted(column));
        equalTerms.append(Quoted(column) + QStringLiteral(" = ?"));
    }
    keyTerms.append(QStringLiteral("rowid"));
    switch (query) {
    case IndexQuery::Seek:
        return m_selectSql + QStringLiteral(" WHERE ") + equalTerms.join(QLatin1String(" AND "))
               + OrderBy(false);
    case IndexQuery::Last:
        return m_selectSql + OrderBy(true);
    // With key {"Name"} this builds WHERE ("Name", rowid) > (?, ?). The comparison goes
    // row-value-wise, so the next row is the one after the current key and rowid in walk order.
    case IndexQuery::Next: {
        QStringList placeholders;
        for (qsizetype i = 0; i < keyTerms.size(); ++i)
            placeholders.append(QStringLiteral("?"));
        return m_selectSql
               + QStringLiteral(" WHERE (%1) > (%2)")
                     .arg(keyTerms.join(QLatin1String(", ")),
                          placeholders.join(QLatin1String(", ")))
               + OrderBy(false);
    }
    case IndexQuery::First:
    // Count only sizes the statement array and is never run; First uses the plain ordered select.
    case IndexQuery::Count:
        break;
    }
    return m_selectSql + OrderBy(false);
}

DaoStatement& DaoRecordset::IndexStatement(IndexQuery query)
{
    // Statements are cached per index state, in the slot numbered by the query.
    DaoStatement& stmt = m_pIndex->statements[static_cast<int>(query)];
    if (!stmt.IsPrepared())
        stmt = Prepare(IndexSql(query));
    return stmt;
}

void DaoRecordset::NoCurrentRow()
{
    m_current = false;
}

bool DaoRecordset::LoadFrom(DaoStatement& stmt)
{
    // Fields load from column 0 on, the rowid sits right after them, and the current index's key
    // values are copied from their positions for the next MoveNext to bind.
    DaoStatementRun run(stmt);
    if (!stmt.Step())
        return false;
    DaoFieldExchange fx(stmt, true);
    DoFieldExchange(fx);
    const int rowidColumn = static_cast<int>(m_columns.size());
    m_rowid = stmt.ColumnInt64(rowidColumn);
    m_key.clear();
    for (int position : m_pIndex->keyPositions)
        m_key.push_back(stmt.ColumnValue(position));
    m_current = m_positioned = true;
    m_eof = m_bof = false;
    return true;
}

bool DaoRecordset::LoadRowid(DaoBookmark rowid)
{
    // Returns false when the row no longer exists, and then leaves the members and position as
    // they were.
    if (!m_byRowid.IsPrepared())
        m_byRowid = Prepare(m_selectSql + QStringLiteral(" WHERE rowid = ?"));
    m_byRowid.Bind(1, rowid);
    return LoadFrom(m_byRowid);
}

bool DaoRecordset::Seek(const std::vector<DaoValue>& key)
{
    CheckOpen();
    if (m_dynaset || m_pIndex->keyColumns.isEmpty())
        Fail(kNotSupported, QStringLiteral("Operation is not supported for this type of object."));
    // For a two-column index, a key of one value fails here before anything is bound.
    if (key.size() != m_pIndex->keyPositions.size())
        Fail(kNotSupported,
             QStringLiteral("Wrong number of key values for index '%1'.").arg(m_index));
    m_editMode = EditMode::None;
    DaoStatement& seek = IndexStatement(IndexQuery::Seek);
    for (size_t i = 0; i < key.size(); ++i)
        seek.Bind(static_cast<int>(i) + 1, key[i]);
    if (LoadFrom(seek))
        return true;
    // A miss drops the position entirely, so MoveNext then fails with no current record.
    NoCurrentRow();
    m_positioned = false;
    return false;
}

bool DaoRecordset::SeekPrimaryKey(const std::vector<DaoValue>& key)
{
    // Switches only when another index is current, because SetCurrentIndex also drops the
    // position.
    if (m_index != QLatin1String("PrimaryKey"))
        SetCurrentIndex(QStringLiteral("PrimaryKey"));
    return Seek(key);
}

// Example: with keyset {4, 7, 9}, from 1 and step 1, and row 7 deleted, row 9 loads and m_setPos
// becomes 2. Running off either end leaves m_setPos at the size or at -1.
bool DaoRecordset::DynasetMove(std::ptrdiff_t from, int step)
{
    const auto size = static_cast<std::ptrdiff_t>(m_keyset.size());
    for (std::ptrdiff_t pos = from; pos >= 0 && pos < size; pos += step) {
        // A row deleted since the set was taken is passed over.
        if (LoadRowid(m_keyset[static_cast<size_t>(pos)])) {
            m_setPos = pos;
            return true;
        }
    }
    m_setPos = step > 0 ? size : -1;
    return false;
}

void DaoRecordset::MoveToEnd(bool last)
{
    CheckOpen();
    m_editMode = EditMode::None;
    bool found = false;
    if (m_dynaset) {
        const auto lastPos = static_cast<std::ptrdiff_t>(m_keyset.size()) - 1;
        found = last ? DynasetMove(lastPos, -1) : DynasetMove(0, 1);
    } else {
        found = LoadFrom(IndexStatement(last ? IndexQuery::Last : IndexQuery::First));
    }
    // An empty table or set sets EOF and BOF together.
    if (!found) {
        NoCurrentRow();
        m_positioned = false;
        m_eof = m_bof = true;
    }
}

void DaoRecordset::MoveFirst()
{
    MoveToEnd(false);
}

void DaoRecordset::MoveLast()
{
    MoveToEnd(true);
}

void DaoRecordset::MoveNext()
{
    CheckOpen();
    // After Delete the position is kept, so MoveNext still continues from the deleted row's key
    // and rowid.
    if (m_eof || !m_positioned)
        Fail(kNoCurrentRecord, QStringLiteral("No current record."));
    m_editMode = EditMode::None;
    if (m_dynaset) {
        if (!DynasetMove(m_setPos + 1, 1)) {
            NoCurrentRow();
            m_positioned = false;
            // Only EOF is set at the end; BOF keeps its value.
            m_eof = true;
        }
        return;
    }
    DaoStatement& next = IndexStatement(IndexQuery::Next);
    int param = 1;
    for (const DaoValue& value : m_key)
        next.Bind(param++, value);
    next.Bind(param, m_rowid);
    if (!LoadFrom(next)) {
        NoCurrentRow();
        m_positioned = false;
        m_eof = true;
    }
}

int64_t DaoRecordset::GetRecordCount()
{
    CheckOpen();
    // Counts the rowids taken at open plus those added through the dynaset, including rows deleted
    // since.
    if (m_dynaset)
        return static_cast<int64_t>(m_keyset.size());
    if (!m_count.IsPrepared())
        m_count = Prepare(
            QStringLiteral("SELECT count(*) FROM %1").arg(Quoted(QString::fromUtf8(TableName()))));
    DaoStatementRun run(m_count);
    return m_count.Step() ? m_count.ColumnInt64(0) : 0;
}

void DaoRecordset::AddNew()
{
    CheckOpen();
    m_editMode = EditMode::Add;
}

void DaoRecordset::Edit()
{
    CheckCurrent();
    m_editMode = EditMode::Edit;
}

void DaoRecordset::Write(DaoStatement& stmt, bool withRowid)
{
    DaoStatementRun run(stmt);
    DaoFieldExchange fx(stmt, false);
    DoFieldExchange(fx);
    // The rowid takes the parameter after the n field parameters, for UPDATE's WHERE rowid = ?.
    if (withRowid)
        stmt.Bind(static_cast<int>(m_columns.size()) + 1, m_rowid);
    stmt.Step();
}

void DaoRecordset::Update()
{
    CheckOpen();
    // The statements are prepared once; the table name is needed only then.
    const auto table = [this] { return Quoted(QString::fromUtf8(TableName())); };
    if (m_editMode == EditMode::Edit) {
        CheckCurrent();
        if (!m_update.IsPrepared()) {
            QStringList sets;
            for (const DaoColumn& column : m_columns)
                sets.append(Quoted(QString::fromUtf8(column.name)) + QStringLiteral(" = ?"));
            m_update = Prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                   .arg(table(), sets.join(QLatin1String(", "))));
        }
        Write(m_update, true);
        m_editMode = EditMode::None;
        m_lastModified = m_rowid;
        // Re-reads the row so the members show the values as stored.
        LoadRowid(m_rowid);
        return;
    }
    if (m_editMode != EditMode::Add)
        Fail(kUpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    if (!m_insert.IsPrepared()) {
        QStringList placeholders;
        for (size_t i = 0; i < m_columns.size(); ++i)
            placeholders.append(QStringLiteral("?"));
        m_insert = Prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(table(), SelectList(), placeholders.join(QLatin1String(", "))));
    }
    Write(m_insert, false);
    m_editMode = EditMode::None;
    // The new row's id comes from the handle, so it must be read right after the insert. A dynaset
    // appends it at the end of its set.
    m_lastModified = sqlite3_last_insert_rowid(m_handle);
    if (m_dynaset)
        m_keyset.push_back(m_lastModified);
    // The bound members show the current row again, as they did before AddNew.
    if (m_current && !LoadRowid(m_rowid))
        NoCurrentRow();
}

void DaoRecordset::CancelUpdate()
{
    CheckOpen();
    if (m_editMode == EditMode::None)
        Fail(kUpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    m_editMode = EditMode::None;
    // Restores the members from the stored current row. If that row is gone, no row stays current.
    if (m_current && !LoadRowid(m_rowid))
        NoCurrentRow();
}

void DaoRecordset::Delete()
{
    CheckCurrent();
    // Only the current flag is cleared, while the rowid and key values remain for MoveNext.
    m_editMode = EditMode::None;
    if (!m_delete.IsPrepared())
        m_delete = Prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?")
                               .arg(Quoted(QString::fromUtf8(TableName()))));
    DaoStatementRun run(m_delete);
    m_delete.Bind(1, m_rowid);
    m_delete.Step();
    NoCurrentRow();
}

bool DaoRecordset::CanUpdate() const
{
    // Never throws: a closed recordset, a changed handle or a read-only main database gives false.
    return m_open && m_handle == m_db.Handle() && sqlite3_db_readonly(m_handle, "main") == 0;
}

DaoBookmark DaoRecordset::GetBookmark() const
{
    CheckCurrent();
    return m_rowid;
}

void DaoRecordset::SetBookmark(DaoBookmark bookmark)
{
    CheckOpen();
    m_editMode = EditMode::None;
    // Loads by rowid, whether the recordset is table-type or a dynaset.
    if (!LoadRowid(bookmark))
        Fail(kInvalidBookmark, QStringLiteral("Not a valid bookmark."));
    if (m_dynaset) {
        // Sets the dynaset position to the bookmark's place in the set, so MoveNext continues from
        // there.
        for (size_t i = 0; i < m_keyset.size(); ++i)
            if (m_keyset[i] == bookmark)
                m_setPos = static_cast<std::ptrdiff_t>(i);
    }
}

DaoBookmark DaoRecordset::GetLastModifiedBookmark() const
{
    CheckOpen();
    // -1 until an Update has run since the last Close.
    if (m_lastModified < 0)
        Fail(kNoCurrentRecord, QStringLiteral("No current record."));
    return m_lastModified;
}
