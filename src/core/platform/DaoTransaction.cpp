#include "core/platform/DaoTransaction.h"

#include "core/platform/DaoDatabase.h"

#include <sqlite3.h>

DaoTransaction::DaoTransaction(DaoDatabase& db) : m_db(db)
{
    // A closed handle has no transaction state to ask (the engine would
    // crash); the BEGIN below then reports it.
    m_outermost = !m_db.IsOpen() || sqlite3_get_autocommit(m_db.Handle()) != 0;
    m_db.Execute(m_outermost ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT korvanex"));
}

DaoTransaction::~DaoTransaction()
{
    if (m_done || !m_db.IsOpen())
        return;
    try {
        if (m_outermost) {
            // The engine may already have rolled back on its own after an error.
            if (sqlite3_get_autocommit(m_db.Handle()) == 0)
                m_db.Execute(QStringLiteral("ROLLBACK"));
        } else {
            m_db.Execute(QStringLiteral("ROLLBACK TO korvanex"));
            m_db.Execute(QStringLiteral("RELEASE korvanex"));
        }
    } catch (...) {
        // A failed rollback leaves the engine's own journal to undo the
        // writes when the file is next opened; a destructor must not throw.
    }
}

void DaoTransaction::Commit()
{
    m_db.Execute(m_outermost ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE korvanex"));
    m_done = true;
}
