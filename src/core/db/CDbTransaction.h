#pragma once
// One transaction of a CDb operation that writes several rows: rolled back
// unless committed, and with it the modified flag goes back to what it was,
// so a failed write leaves neither rows nor a false "modified" behind.
// Nests inside another one (a cascade inside a larger write).

#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoTransaction.h"

class CDb;

class CDbTransaction
{
public:
    // Begins the transaction; throws DaoException when the engine refuses.
    explicit CDbTransaction(CDb& db);
    ~CDbTransaction();
    CDbTransaction(const CDbTransaction&) = delete;
    CDbTransaction& operator=(const CDbTransaction&) = delete;

    // Makes the writes stick; throws DaoException when the engine refuses.
    void Commit();

private:
    CDb& m_cdb;
    bool m_wasModified;
    bool m_committed = false;
    DaoTransaction m_transaction;
};

// Runs writes (a callable returning bool) in one transaction: commits when it
// returns true; rolls back when it returns false or the engine fails, the
// latter shown in the database error box. The result says whether the
// writes were kept.
template <class Writes>
bool RunInTransaction(CDb& db, Writes&& writes)
{
    try {
        CDbTransaction transaction(db);
        if (!writes())
            return false;
        transaction.Commit();
        return true;
    } catch (const DaoException& error) {
        ShowDaoError(error);
        return false;
    }
}
