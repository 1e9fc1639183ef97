#pragma once
// A recordset on one table, bound through the subclass's DoFieldExchange.
// Table-type: walks the table in the order of its current index and seeks by
// key values. Dynaset: the rows that match a filter with bound values, in a
// sort order fixed by code; the set of rows is taken at open, and rows added
// through the dynaset are appended. Each move re-reads its row from the
// database, so nothing is cached across writes. Statements are prepared once
// per recordset and reused. Every failure throws DaoException.

#include "core/platform/DaoFieldExchange.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/DaoValue.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <vector>

class DaoDatabase;
struct sqlite3;

// Identifies a row of a recordset for SetBookmark.
using DaoBookmark = int64_t;

class DaoRecordset
{
public:
    explicit DaoRecordset(DaoDatabase& db);
    virtual ~DaoRecordset();
    DaoRecordset(const DaoRecordset&) = delete;
    DaoRecordset& operator=(const DaoRecordset&) = delete;

    // The table the recordset binds.
    virtual const char* TableName() const = 0;

    // Opens the table as a table-type recordset without reading a row;
    // fails when the table or one of the bound columns is missing.
    void Open();
    // Opens the rows where filter holds (SQL text from code with ?
    // placeholders for values), ordered by sort (column list from code; empty
    // means table order), and stands on the first row.
    void OpenDynaset(const char* filter = "", const std::vector<DaoValue>& values = {},
                     const char* sort = "");
    void Close();
    bool IsOpen() const { return m_open; }
    bool IsDynaset() const { return m_dynaset; }

    // "PrimaryKey" or the name of another index of the table (table-type only).
    void SetCurrentIndex(const QString& index);
    const QString& GetCurrentIndex() const { return m_index; }
    // Seek "=": stands on the first row whose current-index columns equal the
    // key values (one per column, in key order). False when there is none;
    // then there is no current row.
    bool Seek(const std::vector<DaoValue>& key);
    // Seek on "PrimaryKey", making it the current index first if need be.
    bool SeekPrimaryKey(const std::vector<DaoValue>& key);

    void MoveFirst();
    void MoveNext();
    void MoveLast();
    bool IsEOF() const { return m_eof; }
    bool IsBOF() const { return m_bof; }
    // Rows in the table (table-type) or in the set (dynaset).
    int64_t GetRecordCount();

    // AddNew leaves the bound members as they are; the caller fills them.
    virtual void AddNew();
    void Edit();
    // Writes the pending addition or edit. After an addition the current row
    // stays the one that was current before; GetLastModifiedBookmark finds
    // the new one.
    void Update();
    void CancelUpdate();
    void Delete();
    bool CanUpdate() const;

    DaoBookmark GetBookmark() const;
    void SetBookmark(DaoBookmark bookmark);
    DaoBookmark GetLastModifiedBookmark() const;

    // The bound columns in exchange order.
    std::vector<DaoColumn> DescribeColumns();

protected:
    virtual void DoFieldExchange(DaoFieldExchange& fx) = 0;

private:
    enum class EditMode { None, Edit, Add };

    // The statements that follow the current index, prepared on first use:
    // opening prepares nothing it does not need.
    enum class IndexQuery { Seek, First, Last, Next, Count };

    // An index's key columns, their places among the bound columns and its
    // statements. Each index made current since the open keeps its own, so
    // switching indexes back and forth prepares nothing twice.
    struct IndexState
    {
        QStringList keyColumns;
        std::vector<int> keyPositions;
        DaoStatement statements[static_cast<int>(IndexQuery::Count)];
    };

    void CheckOpen() const;
    void CheckCurrent() const;
    // Fails as the engine would when the table or a bound column is missing.
    void CheckColumnsExist() const;
    void UseIndex(const QString& index, IndexState& state);
    void OpenTable();
    DaoStatement Prepare(const QString& sql);
    QString SelectList() const;
    QString Quoted(const QString& name) const;
    QString OrderBy(bool descending) const;
    DaoStatement& IndexStatement(IndexQuery query);
    QString IndexSql(IndexQuery query) const;
    // Runs stmt (bound) and loads its row; false when it gave none.
    bool LoadFrom(DaoStatement& stmt);
    bool LoadRowid(DaoBookmark rowid);
    void NoCurrentRow();
    // Stands on the first live row from position from in direction step.
    bool DynasetMove(std::ptrdiff_t from, int step);
    void MoveToEnd(bool last);
    void Write(DaoStatement& stmt, bool withRowid);
    [[noreturn]] void Fail(int code, const QString& description) const;

    DaoDatabase& m_db;
    sqlite3* m_handle = nullptr;
    bool m_open = false;
    bool m_dynaset = false;
    std::vector<DaoColumn> m_columns;

    QString m_index;
    IndexState m_tableOrder; // no current index: rows in table order
    std::map<QString, IndexState> m_indexStates;
    IndexState* m_pIndex = &m_tableOrder;

    DaoStatement m_byRowid; // prepared on first use, like the others
    QString m_selectSql; // "SELECT <columns>, rowid FROM <table>"
    DaoStatement m_insert;
    DaoStatement m_update;
    DaoStatement m_delete;
    DaoStatement m_count;

    // The current position: the row id and the key values of the row last
    // stood on (kept after a delete, so MoveNext goes on from there).
    bool m_positioned = false;
    bool m_current = false;
    DaoBookmark m_rowid = 0;
    std::vector<DaoValue> m_key;
    bool m_eof = true;
    bool m_bof = true;

    std::vector<DaoBookmark> m_keyset;
    std::ptrdiff_t m_setPos = -1;

    EditMode m_editMode = EditMode::None;
    DaoBookmark m_lastModified = -1;
};
