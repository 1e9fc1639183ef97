#pragma once
// The steps that every single-row update, add and delete of CDb shares:
// find the row by its key, compare, write, mark the database modified, and
// turn an engine failure into the database error box and a false result.

#include "db/CDb.h"
#include "model/StringHelpers.h"
#include "platform/DaoException.h"
#include "platform/DaoRecordset.h"
#include "platform/DaoValue.h"

#include <vector>

namespace CDbRowOps {

// Leaves a failed edit or addition behind without a second error.
inline void CancelQuietly(DaoRecordset& rs)
{
    try {
        rs.CancelUpdate();
    } catch (const DaoException&) {
        // Nothing was pending.
    }
}

inline void MoveFirstQuietly(DaoRecordset& rs)
{
    try {
        rs.MoveFirst();
    } catch (const DaoException&) {
        // An empty or unusable table has no first row to stand on.
    }
}

// Seeks the row by key; when same(rs) says it already equals the record,
// succeeds without writing. Otherwise edits it, lets write(rs) fill it,
// stores it and marks the database modified. False when the row is missing,
// the recordset cannot be written or the engine fails (shown).
template <class Table, class Same, class Write>
bool Update(CDb& db, Table& rs, const std::vector<DaoValue>& key, Same same, Write write)
{
    try {
        if (!rs.Seek(key) || !rs.CanUpdate())
            return false;
        if (same(rs))
            return true;
        rs.Edit();
        write(rs);
        rs.Update();
    } catch (const DaoException& error) {
        CancelQuietly(rs);
        ShowDaoError(error);
        return false;
    }
    db.m_bModified = true;
    return true;
}

// Adds a row that write(rs) fills, stands on it and marks the database
// modified. prepare(rs) runs first (the id rules look at the last row);
// false when the recordset cannot be written or the engine fails (shown).
template <class Table, class Prepare, class Write>
bool Add(CDb& db, Table& rs, Prepare prepare, Write write)
{
    try {
        if (!rs.CanUpdate())
            return false;
        prepare(rs);
        rs.AddNew();
        write(rs);
        rs.Update();
        rs.SetBookmark(rs.GetLastModifiedBookmark());
    } catch (const DaoException& error) {
        CancelQuietly(rs);
        ShowDaoError(error);
        return false;
    }
    db.m_bModified = true;
    return true;
}

template <class Table, class Write>
bool Add(CDb& db, Table& rs, Write write)
{
    return Add(db, rs, [](Table&) {}, write);
}

// The id rule of the adds that number their rows: in an empty table the
// record gets 0 whatever it held; otherwise -1 becomes the highest id plus
// 1 and any other id stays. The recordset is left on the last row (or on no
// row), which the sheet rule reads. Throws DaoException.
template <class Table, class Id, class StoredId>
void AssignId(Table& rs, Id& id, StoredId storedId)
{
    rs.MoveLast();
    if (rs.IsEOF()) {
        id = 0;
        return;
    }
    if (id == -1)
        id = static_cast<Id>(storedId(rs) + 1);
}

// Deletes the row with this key, then stands on the first row. False when
// the row is missing, the recordset cannot be written or the engine fails
// (shown).
template <class Table>
bool DeleteOne(CDb& db, Table& rs, const std::vector<DaoValue>& key)
{
    try {
        if (!rs.Seek(key) || !rs.CanUpdate())
            return false;
        rs.Delete();
    } catch (const DaoException& error) {
        ShowDaoError(error);
        MoveFirstQuietly(rs);
        return false;
    }
    MoveFirstQuietly(rs);
    db.m_bModified = true;
    return true;
}

} // namespace CDbRowOps
