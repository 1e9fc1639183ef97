/*
 * Pairs each of the fifteen Abrechnungsbereich columns with its CTable_AbrBer member, so the
 * current row is read into and written from those members.
 */
#include "core/db/tables/CTable_AbrBer.h"

CTable_AbrBer::CTable_AbrBer(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_AbrBer::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("Bauleistung_ID", Bauleistung_ID);
    fx.Field("AbrBer_ID", AbrBer_ID);
    // The running-number range is stored as two floats; CAbrBereich::Nummern turns them into the
    // lowest and highest numbers for the lists.
    fx.Field("LfdNr_von", LfdNr_von);
    fx.Field("LfdNr_bis", LfdNr_bis);
    fx.Field("Auftraggeber_ID", Auftraggeber_ID);
    fx.Field("Auftragnehmer_ID", Auftragnehmer_ID);
    fx.Field("Kostenstelle", Kostenstelle);
    fx.Field("OZ1", OZ1);
    fx.Field("OZ2", OZ2);
    fx.Field("OZ3", OZ3);
    fx.Field("angelegt_am", angelegt_am);
    fx.Field("Bemerkungen", Bemerkungen);
    fx.Field("geaendert_am", geaendert_am);
    fx.Field("Station_Anfang", Station_Anfang);
    fx.Field("Station_Ende", Station_Ende);
}
