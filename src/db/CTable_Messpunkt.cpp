/*
 * Binds each column of table Messpunkt to the same-named field of m_Row, so seeks fill m_Row and
 * Update writes it back. The six area columns are the ones UpdateMesspunktFlaechen edits.
 */
#include "db/CTable_Messpunkt.h"

CTable_Messpunkt::CTable_Messpunkt(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_Messpunkt::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("Bauleistung_ID", m_Row.Bauleistung_ID);
    fx.Field("LfdNr", m_Row.LfdNr);
    fx.Field("Station", m_Row.Station);
    fx.Field("LZA", m_Row.LZA);
    fx.Field("Flaeche_BS", m_Row.Flaeche_BS);
    fx.Field("Flaeche_Decke", m_Row.Flaeche_Decke);
    fx.Field("Flaeche_DS", m_Row.Flaeche_DS);
    fx.Field("Flaeche_Gesamt", m_Row.Flaeche_Gesamt);
    fx.Field("Flaeche_TS", m_Row.Flaeche_TS);
    fx.Field("Flaeche_TS2", m_Row.Flaeche_TS2);
    fx.Field("Bemerkungen", m_Row.Bemerkungen);
}
