/*
 * Binds the thirty-four columns of the defaults row to m_Row. These are the default ids of the
 * referenced tables, the evaluation switches, and the per-layer Einzel_ and Mittel_ flags. Callers
 * read and write the defaults as one Standard_Data through m_Row.
 */
#include "core/db/tables/CTable_Standard.h"

CTable_Standard::CTable_Standard(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_Standard::DoFieldExchange(DaoFieldExchange& fx)
{
    // Each _ID column holds the id of a row in another table. Nothing here checks that the row
    // exists.
    fx.Field("AG_ID", m_Row.AG_ID);
    fx.Field("AN_ID", m_Row.AN_ID);
    fx.Field("ZTVA_ID", m_Row.ZTVA_ID);
    fx.Field("ZTVT_ID", m_Row.ZTVT_ID);
    fx.Field("TPD_ID", m_Row.TPD_ID);
    fx.Field("Gegenpol_ID", m_Row.Gegenpol_ID);
    fx.Field("Geraetetyp_ID", m_Row.Geraetetyp_ID);
    fx.Field("QSNr_ID", m_Row.QSNr_ID);
    fx.Field("Ausgleich_nur1Schicht", m_Row.Ausgleich_nur1Schicht);
    fx.Field("DeckSchicht48", m_Row.DeckSchicht48);
    fx.Field("SpAuswertung", m_Row.SpAuswertung);
    fx.Field("Grosses_Baulos", m_Row.Grosses_Baulos);
    fx.Field("BaulosTyp", m_Row.BaulosTyp);
    // BaulosM2 alone in this table goes through FieldInSingleColumn, as the area columns of
    // Messpunkt do.
    fx.FieldInSingleColumn("BaulosM2", m_Row.BaulosM2);
    fx.Field("Flags", m_Row.Flags);
    fx.Field("Teilflaeche_berechnen", m_Row.Teilflaeche_berechnen);
    // Per the currency table, the id 255 here means no currency.
    fx.Field("Waehrungs_ID", m_Row.Waehrungs_ID);
    // There are five Einzel_ columns but only four Mittel_ columns: no Mittel_Gesamt is bound, and
    // neither group has a TS2 column in this table.
    fx.Field("Einzel_BS", m_Row.Einzel_BS);
    fx.Field("Einzel_Decke", m_Row.Einzel_Decke);
    fx.Field("Einzel_DS", m_Row.Einzel_DS);
    fx.Field("Einzel_Gesamt", m_Row.Einzel_Gesamt);
    fx.Field("Einzel_TS", m_Row.Einzel_TS);
    fx.Field("Mittel_BS", m_Row.Mittel_BS);
    fx.Field("Mittel_Decke", m_Row.Mittel_Decke);
    fx.Field("Mittel_DS", m_Row.Mittel_DS);
    fx.Field("Mittel_TS", m_Row.Mittel_TS);
    fx.Field("EP_berechnen", m_Row.EP_berechnen);
    // The method and place ids follow the flags. The order of these calls need not match the order
    // of the Standard_Data fields.
    fx.Field("Messmethode_ID", m_Row.Messmethode_ID);
    fx.Field("OrtAuswertung_ID", m_Row.OrtAuswertung_ID);
    fx.Field("OrtAufmassblatt_ID", m_Row.OrtAufmassblatt_ID);
    fx.Field("Aufm_AG", m_Row.Aufm_AG);
    fx.Field("Aufm_AN", m_Row.Aufm_AN);
    fx.Field("Ausw_AG", m_Row.Ausw_AG);
    fx.Field("Ausw_AN", m_Row.Ausw_AN);
}
