/*
 * Saves the database's modified flag on construction and restores it on destruction unless Commit
 * returned first, so even a throwing commit restores it.
 */
#include "core/db/CDbTransaction.h"

#include "core/db/CDb.h"

CDbTransaction::CDbTransaction(CDb& db)
    : m_cdb(db), m_wasModified(db.m_bModified), m_transaction(db.m_db)
{
}

CDbTransaction::~CDbTransaction()
{
    if (!m_committed)
        m_cdb.m_bModified = m_wasModified;
}

void CDbTransaction::Commit()
{
    m_transaction.Commit();
    m_committed = true;
}
