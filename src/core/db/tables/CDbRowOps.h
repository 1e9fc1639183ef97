#pragma once
// The steps that every single-row update, add and delete of CDb shares:
// find the row by its key, compare, write, mark the database modified, and
// turn an engine failure into the database error box and a false result.

#include "core/db/CDb.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoRecordset.h"
#include "core/platform/DaoValue.h"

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

enum class RowResult { Refused, Unchanged, Written };

// Runs the steps of one row write: an engine failure is shown and gives
// false with nothing pending; a write marks the database modified; a refusal
// (row missing, recordset not writable) gives false without a message.
template <class Steps>
bool Write(CDb& db, DaoRecordset& rs, Steps steps)
{
    RowResult result = RowResult::Refused;
    try {
        result = steps();
    } catch (const DaoException& error) {
        CancelQuietly(rs);
        ShowDaoError(error);
        return false;
    }
    if (result == RowResult::Written)
        db.m_bModified = true;
    return result != RowResult::Refused;
}

// Seeks the row by key; when same(rs) says it already equals the record,
// succeeds without writing. Otherwise edits it, lets write(rs) fill it and
// stores it. False when the row is missing, the recordset cannot be written
// or the engine fails (shown).
template <class Table, class Same, class Fill>
bool Update(CDb& db, Table& rs, const std::vector<DaoValue>& key, Same same, Fill write)
{
    return Write(db, rs, [&] {
        if (!rs.Seek(key) || !rs.CanUpdate())
            return RowResult::Refused;
        if (same(rs))
            return RowResult::Unchanged;
        rs.Edit();
        write(rs);
        rs.Update();
        return RowResult::Written;
    });
}

// Adds a row that write(rs) fills. prepare(rs) runs first (the id rules
// look at the last row). With standOnNew the recordset then stands on the
// new row; the rows that come by the thousand (measurements, points) leave
// it where it was, which spares a read per row. False when the recordset
// cannot be written or the engine fails (shown).
template <class Table, class Prepare, class Fill>
bool Add(CDb& db, Table& rs, Prepare prepare, Fill write, bool standOnNew = true)
{
    return Write(db, rs, [&] {
        if (!rs.CanUpdate())
            return RowResult::Refused;
        prepare(rs);
        rs.AddNew();
        write(rs);
        rs.Update();
        if (standOnNew)
            rs.SetBookmark(rs.GetLastModifiedBookmark());
        return RowResult::Written;
    });
}

template <class Table, class Fill>
bool Add(CDb& db, Table& rs, Fill write)
{
    return Add(db, rs, [](Table&) {}, write);
}

template <class Table, class Fill>
bool AddBulk(CDb& db, Table& rs, Fill write)
{
    return Add(db, rs, [](Table&) {}, write, false);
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
