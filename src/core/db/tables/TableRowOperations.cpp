#include "core/db/tables/TableRowOperations.h"

namespace {

// After a delete, and after a failed one, the recordset stands on its first
// row; a failure to get there changes nothing about the result.
void MoveFirstQuietly(DaoRecordset& recordset)
{
    try {
        recordset.MoveFirst();
    } catch (const DaoException&) {
    }
}

} // namespace

bool DeleteRowByKey(DaoRecordset& recordset, const std::vector<DaoValue>& key)
{
    try {
        if (!recordset.SeekPrimaryKey(key) || !recordset.CanUpdate())
            return false;
        recordset.Delete();
        recordset.MoveFirst();
        return true;
    } catch (const DaoException& e) {
        ShowDaoError(e);
        MoveFirstQuietly(recordset);
        return false;
    }
}
