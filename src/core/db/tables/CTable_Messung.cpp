/*
 * Binds the fourteen measurement columns to m_Row and offers update and delete of one measurement
 * by its key. The update compares only the values a user edits. A row that differs from the
 * measurement only outside those values is not written.
 */
#include "core/db/tables/CTable_Messung.h"

#include "core/db/tables/TableRowOperations.h"

#include <tuple>

namespace {

// The values a user edits in a measurement row.
auto EditedValues(const Messung_Data& m)
{
    // std::tie gives a tuple of references, so two tuples compare with == member by member without
    // copying. The key columns and LageZurAchse are not in it.
    return std::tie(m.Schicht1, m.Schicht2, m.Schicht3, m.Schicht4, m.Schicht5, m.Bemerkungen,
                    m.HoeheDecke, m.HoeheDeckbuch, m.Hoehe3, m.Hoehe4, m.Hoehe5);
}

} // namespace

CTable_Messung::CTable_Messung(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_Messung::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("Aufmassblatt_ID", m_Row.Aufmassblatt_ID);
    fx.Field("LfdNr", m_Row.LfdNr);
    fx.Field("Bemerkungen", m_Row.Bemerkungen);
    fx.Field("Schicht1", m_Row.Schicht1);
    fx.Field("Schicht2", m_Row.Schicht2);
    fx.Field("Schicht3", m_Row.Schicht3);
    fx.Field("Schicht4", m_Row.Schicht4);
    fx.Field("Schicht5", m_Row.Schicht5);
    fx.Field("HoeheDecke", m_Row.HoeheDecke);
    fx.Field("HoeheDeckbuch", m_Row.HoeheDeckbuch);
    fx.Field("Hoehe3", m_Row.Hoehe3);
    fx.Field("Hoehe4", m_Row.Hoehe4);
    fx.Field("Hoehe5", m_Row.Hoehe5);
    fx.Field("LageZurAchse", m_Row.LageZurAchse);
}

bool CTable_Messung::UpdateIfChanged(const Messung_Data& measurement, bool& modified)
{
    return WriteRowByKey(*this, {measurement.Aufmassblatt_ID, measurement.LfdNr}, [&] {
        // If the edited values are equal, the write is skipped and modified keeps its value.
        if (EditedValues(m_Row) == EditedValues(measurement))
            return true;
        Edit();
        // The whole measurement is copied, so when a height changes, a new LageZurAchse is written
        // along with it.
        m_Row = measurement;
        Update();
        modified = true;
        return true;
    });
}

bool CTable_Messung::DeleteByKey(int32_t aufmassblattId, float lfdNr)
{
    // Deletion uses the shared helper with the same (sheet, running number) key order as the
    // update.
    return DeleteRowByKey(*this, {aufmassblattId, lfdNr});
}
