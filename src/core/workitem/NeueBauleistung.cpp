/*
 * Builds an unstored work item: ids, cost centre and item numbers are copied from the project, and
 * the rest comes from the cached defaults in db.m_Standard. SetZTVAsphalt is applied after
 * ZTVT_ID, so that a ZTV Asphalt row that forces a ZTVT overrides the default one.
 */
#include "core/workitem/NeueBauleistung.h"

#include "core/db/CDb.h"
#include "core/model/CBaumassnahme.h"
#include "core/workitem/ZTVTVorgabe.h"

CBauleistung NeueBauleistung(CDb& db, const CBaumassnahme& projekt)
{
    const Standard_Data& s = db.m_Standard;
    CBauleistung b;
    b.Baumassnahme_ID = projekt.Baumassnahme_ID;
    b.Auftraggeber_ID = projekt.Auftraggeber_ID;
    b.Auftragnehmer_ID = projekt.Auftragnehmer_ID;
    b.Kostenstelle = projekt.Kostenstelle;
    b.OZ1 = projekt.OZ1;
    b.OZ2 = projekt.OZ2;
    b.OZ3 = projekt.OZ3;
    b.OZ4 = projekt.OZ4;
    b.OZ5 = projekt.OZ5;
    b.Gegenpol_ID = 0;
    b.Messmethode_ID = s.Messmethode_ID;
    b.Geraetetyp_ID = s.Geraetetyp_ID;
    b.TPD_ID = s.TPD_ID;
    b.ZTVT_ID = s.ZTVT_ID;
    // This must follow the ZTVT_ID assignment above, or the default would overwrite the forced
    // ZTVT.
    SetZTVAsphalt(db, b, s.ZTVA_ID);
    b.Ausgleich_nur1Schicht = s.Ausgleich_nur1Schicht;
    b.DeckSchicht48 = s.DeckSchicht48;
    b.SpAuswertung = s.SpAuswertung;
    b.Baulos = {s.Grosses_Baulos, s.BaulosTyp, s.BaulosM2};
    b.Flags = s.Flags;
    b.QSNr_ID = db.m_nLeerQSNrID;
    b.Auswertungsort = b.AD_Ort = db.GetStandardOrtAuswertung();
    b.PlusNotation = true;
    b.Rautiefe = 0;
    b.RautiefeOK = false;
    return b;
}
