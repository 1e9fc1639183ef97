#include "platform/DaoTransaction.h"

#include "platform/DaoDatabase.h"

DaoTransaction::DaoTransaction(DaoDatabase& db) : m_db(db)
{
    m_db.Execute(QStringLiteral("SAVEPOINT korvanex"));
}

DaoTransaction::~DaoTransaction()
{
    if (m_done || !m_db.IsOpen())
        return;
    try {
        m_db.Execute(QStringLiteral("ROLLBACK TO korvanex"));
        m_db.Execute(QStringLiteral("RELEASE korvanex"));
    } catch (...) {
        // A failed rollback leaves the engine's own journal to undo the
        // writes when the file is next opened; a destructor must not throw.
    }
}

void DaoTransaction::Commit()
{
    m_db.Execute(QStringLiteral("RELEASE korvanex"));
    m_done = true;
}
