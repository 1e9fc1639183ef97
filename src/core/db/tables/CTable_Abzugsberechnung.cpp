/*
 * Binds the Abzugsberechnung columns to CTable_Abzugsberechnung's members: the work item id, two
 * switches, per-layer values, the currency id, the Einzel and Mittel switches, the counts and
 * EP_berechnen. Each call pairs a column name with the member that holds its value for the current
 * row.
 */
#include "core/db/tables/CTable_Abzugsberechnung.h"

CTable_Abzugsberechnung::CTable_Abzugsberechnung(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_Abzugsberechnung::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("Bauleistung_ID", Bauleistung_ID);
    fx.Field("Ausgleich_nur1Schicht", Ausgleich_nur1Schicht);
    fx.Field("Teilflaeche_berechnen", Teilflaeche_berechnen);
    // The AEP, Flaeche and Teilflaeche values, all double members, go through FieldInSingleColumn;
    // every other column uses Field.
    fx.FieldInSingleColumn("AEP_TS", AEP_TS);
    fx.FieldInSingleColumn("AEP_TS2", AEP_TS2);
    fx.FieldInSingleColumn("AEP_BS", AEP_BS);
    fx.FieldInSingleColumn("AEP_DS", AEP_DS);
    fx.FieldInSingleColumn("Flaeche_GesamtesLos", Flaeche_GesamtesLos);
    fx.FieldInSingleColumn("Flaeche_TS", Flaeche_TS);
    fx.FieldInSingleColumn("Flaeche_TS2", Flaeche_TS2);
    fx.FieldInSingleColumn("Flaeche_BS", Flaeche_BS);
    fx.FieldInSingleColumn("Flaeche_DS", Flaeche_DS);
    fx.FieldInSingleColumn("Flaeche_Decke", Flaeche_Decke);
    fx.FieldInSingleColumn("Teilflaeche_GesamtesLos", Teilflaeche_GesamtesLos);
    fx.FieldInSingleColumn("Teilflaeche_TS", Teilflaeche_TS);
    fx.FieldInSingleColumn("Teilflaeche_TS2", Teilflaeche_TS2);
    fx.FieldInSingleColumn("Teilflaeche_BS", Teilflaeche_BS);
    fx.FieldInSingleColumn("Teilflaeche_DS", Teilflaeche_DS);
    fx.FieldInSingleColumn("Teilflaeche_Decke", Teilflaeche_Decke);
    fx.FieldInSingleColumn("Teilflaeche_DeckePlusTS", Teilflaeche_DeckePlusTS);
    fx.Field("Waehrungs_ID", Waehrungs_ID);
    // The Einzel and Anz groups each cover BS, Decke, DS, Gesamt, TS and TS2. Mittel covers the
    // same layers without Gesamt.
    fx.Field("Einzel_BS", Einzel_BS);
    fx.Field("Einzel_Decke", Einzel_Decke);
    fx.Field("Einzel_DS", Einzel_DS);
    fx.Field("Einzel_Gesamt", Einzel_Gesamt);
    fx.Field("Einzel_TS", Einzel_TS);
    fx.Field("Einzel_TS2", Einzel_TS2);
    fx.Field("Mittel_BS", Mittel_BS);
    fx.Field("Mittel_Decke", Mittel_Decke);
    fx.Field("Mittel_DS", Mittel_DS);
    fx.Field("Mittel_TS", Mittel_TS);
    fx.Field("Mittel_TS2", Mittel_TS2);
    fx.Field("Anz_BS", Anz_BS);
    fx.Field("Anz_Decke", Anz_Decke);
    fx.Field("Anz_DS", Anz_DS);
    fx.Field("Anz_Gesamt", Anz_Gesamt);
    fx.Field("Anz_TS", Anz_TS);
    fx.Field("Anz_TS2", Anz_TS2);
    fx.Field("EP_berechnen", EP_berechnen);
}
