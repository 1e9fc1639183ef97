/*
 * Reads a table's non-negative ids once, in ascending order. Next then walks that list with a
 * cursor and steps past every candidate the table holds. Repeated calls hand out the gaps from 0
 * upward first, then the numbers past the highest id.
 */
#include "core/db/FreeIdSequence.h"

#include "core/db/CDb.h"
#include "core/platform/DaoStatement.h"

namespace {

const char* UsedIdsSql(FreeIdTable table)
{
    switch (table) {
    case FreeIdTable::Aufmassblatt:
        return "SELECT Aufmassblatt_ID FROM Aufmassblatt WHERE Aufmassblatt_ID >= 0 "
               "ORDER BY Aufmassblatt_ID";
    case FreeIdTable::AbrBer:
        return "SELECT AbrBer_ID FROM Abrechnungsbereich WHERE AbrBer_ID >= 0 ORDER BY AbrBer_ID";
    case FreeIdTable::Bauleistung:
        return "SELECT Bauleistung_ID FROM Bauleistung WHERE Bauleistung_ID >= 0 "
               "ORDER BY Bauleistung_ID";
    }
    return "";
}

} // namespace

FreeIdSequence::FreeIdSequence(CDb& db, FreeIdTable table)
{
    DaoStatement stmt(db.m_db.Handle(), QString::fromLatin1(UsedIdsSql(table)), "FreeIdSequence");
    while (stmt.Step())
        m_used.push_back(static_cast<int32_t>(stmt.ColumnInt64(0)));
}

int32_t FreeIdSequence::Next()
{
    // Example with used ids {0,1,3}: the first call steps past 0 and 1 and returns 2, leaving
    // candidate 3. The second call steps past 3 and returns 4. The cursor never moves back, so
    // each call costs only the ids it passes.
    while (m_pos < m_used.size() && m_used[m_pos] <= m_candidate) {
        if (m_used[m_pos] == m_candidate)
            ++m_candidate;
        ++m_pos;
    }
    return m_candidate++;
}
