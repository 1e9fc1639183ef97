/*
 * Binds each column of table Messung, sought by Aufmassblatt_ID and LfdNr, to the same-named field
 * of m_Row, which seeks fill and Update writes back.
 */
#include "db/CTable_Messung.h"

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
