/*
 * Binds the thirteen columns of the Baumassnahme table to the fields of m_Row, so one
 * construction-project row passes between the recordset and a Baumassnahme_Data through the field
 * exchange.
 */
#include "core/db/tables/CTable_Baumassnahme.h"

CTable_Baumassnahme::CTable_Baumassnahme(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_Baumassnahme::DoFieldExchange(DaoFieldExchange& fx)
{
    // The column names are literal strings, so a column renamed in the table must be renamed here
    // too.
    fx.Field("Baumassnahme_ID", m_Row.Baumassnahme_ID);
    fx.Field("Auftraggeber_ID", m_Row.Auftraggeber_ID);
    fx.Field("Auftragnehmer_ID", m_Row.Auftragnehmer_ID);
    fx.Field("OZ1", m_Row.OZ1);
    fx.Field("OZ2", m_Row.OZ2);
    fx.Field("OZ3", m_Row.OZ3);
    fx.Field("OZ4", m_Row.OZ4);
    fx.Field("OZ5", m_Row.OZ5);
    fx.Field("Name", m_Row.Name);
    fx.Field("angelegt_am", m_Row.angelegt_am);
    fx.Field("geaendert_am", m_Row.geaendert_am);
    fx.Field("Bemerkungen", m_Row.Bemerkungen);
    fx.Field("Kostenstelle", m_Row.Kostenstelle);
}
