#pragma once
// The steps shared by the row operations of the table recordsets: find a row
// by its primary key, then delete or read it. An engine failure is shown in
// the database error box and gives false; a key that is not there gives
// false without a message.

#include "core/platform/DaoRecordset.h"

#include <vector>

// Deletes the row with the key; the recordset stands on its first row after.
bool DeleteRowByKey(DaoRecordset& recordset, const std::vector<DaoValue>& key);

// Seeks the row with the key and runs copy (which reads the recordset's
// bound members) when it is found.
template <typename Copy>
bool ReadRowByKey(DaoRecordset& recordset, const std::vector<DaoValue>& key, Copy copy);

// Seeks the row with the key; found and updatable: runs write, whose result
// it returns. write compares, edits and updates.
template <typename Write>
bool WriteRowByKey(DaoRecordset& recordset, const std::vector<DaoValue>& key, Write write);

#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"

template <typename Copy>
bool ReadRowByKey(DaoRecordset& recordset, const std::vector<DaoValue>& key, Copy copy)
{
    try {
        if (!recordset.SeekPrimaryKey(key))
            return false;
        copy();
        return true;
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return false;
    }
}

template <typename Write>
bool WriteRowByKey(DaoRecordset& recordset, const std::vector<DaoValue>& key, Write write)
{
    try {
        if (!recordset.SeekPrimaryKey(key) || !recordset.CanUpdate())
            return false;
        return write();
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return false;
    }
}
