// Reads of one row by its key into a record, and the value-list and mix-name
// lookups of the database object.

#include "core/db/CDb.h"

#include "core/db/tables/CTable_AG.h"
#include "core/db/tables/CTable_AN.h"
#include "core/db/tables/CTable_AbrBer.h"
#include "core/db/tables/CTable_Abzugsberechnung.h"
#include "core/db/tables/CTable_Aufmassblatt.h"
#include "core/db/tables/CTable_Bauleistung.h"
#include "core/db/tables/CTable_Baumassnahme.h"
#include "core/model/mixes/CTable_Binderschicht.h"
#include "core/db/tables/CTable_Gegenpol.h"
#include "core/db/tables/CTable_Geraetetyp.h"
#include "core/db/tables/CTable_LZA.h"
#include "core/db/tables/CTable_Messmethode.h"
#include "core/db/tables/CTable_Messpunkt.h"
#include "core/db/tables/CTable_Messung.h"
#include "core/db/tables/CTable_Objekt.h"
#include "core/db/tables/CTable_QSNr.h"
#include "core/db/tables/CTable_TPD.h"
#include "core/model/mixes/CTable_Tragschicht.h"
#include "core/db/tables/CTable_Waehrung.h"
#include "core/db/tables/CTable_ZTVA.h"
#include "core/db/tables/CTable_ZTVT.h"
#include "core/evaluation/CMesspunkt.h"
#include "core/evaluation/CMessung.h"
#include "core/model/CAG.h"
#include "core/model/CAN.h"
#include "core/model/CAbrBereich.h"
#include "core/model/CAbzugsberechnung.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBLObjekt.h"
#include "core/model/CBauleistung.h"
#include "core/model/CBaumassnahme.h"
#include "core/model/CGeraetetyp.h"
#include "core/model/CLZA.h"
#include "core/model/CQSNr.h"
#include "core/model/CTPD.h"
#include "core/model/mixes/CTable_Deckschicht.h"
#include "core/model/CWaehrung.h"
#include "core/model/CZTVA.h"
#include "core/model/CZTVT.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"

#include <vector>

namespace {

// Outcome of LookupRow. Found means the key matched and copy ran. Missing means the seek found no
// row. Failed means there is no recordset or the engine threw. The getters differ in which
// outcomes they accept: the full-record readers want Found, while the value-list readers (GetAG,
// GetAN, GetGeraetetyp, GetLZA, GetQSNr, GetWaehrung) also accept Missing and keep their cleared
// record.
enum class Lookup { Found, Missing, Failed };

// Seeks the row with the key on "PrimaryKey" and runs copy when it is there.
// An engine failure is shown; a recordset that is not open (no database)
// counts as a failure without a message.
template <typename Copy>
Lookup LookupRow(DaoRecordset* recordset, const std::vector<DaoValue>& key, Copy copy)
{
    // A null recordset gives Failed without an error box, so even the readers that accept Missing
    // return false when no database is open.
    if (!recordset)
        return Lookup::Failed;
    try {
        // The seek positions the recordset on the matching row, and copy then reads that current
        // row, so copy has to run right after the seek while the recordset is still there.
        if (!recordset->SeekPrimaryKey(key))
            return Lookup::Missing;
        copy();
        return Lookup::Found;
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return Lookup::Failed;
    }
}

// Restores "PrimaryKey" on the sheet recordset when a search by position
// ends, whichever way it ends.
class PrimaryKeyRestorer
{
public:
    explicit PrimaryKeyRestorer(DaoRecordset& recordset) : m_recordset(recordset) {}
    ~PrimaryKeyRestorer()
    {
        // A destructor must not let an exception escape, so a failure to switch back to the
        // primary index is only shown.
        try {
            m_recordset.SetCurrentIndex(QStringLiteral("PrimaryKey"));
        } catch (const DaoException& e) {
            ShowDaoError(e);
        }
    }
    // Not copyable, so exactly one object restores the index for each search.
    PrimaryKeyRestorer(const PrimaryKeyRestorer&) = delete;
    PrimaryKeyRestorer& operator=(const PrimaryKeyRestorer&) = delete;

private:
    // Held by reference: the restorer must not outlive the recordset it guards.
    DaoRecordset& m_recordset;
};

// Copies the deduction row into the record field by field. The per-layer flags and counts go into
// the record's six-slot arrays rather than named fields.
void CopyAbzugsberechnung(const CTable_Abzugsberechnung& row, CAbzugsberechnung& rec)
{
    rec.Bauleistung_ID = row.Bauleistung_ID;
    rec.Ausgleich_nur1Schicht = row.Ausgleich_nur1Schicht;
    rec.Teilflaeche_berechnen = row.Teilflaeche_berechnen;
    rec.AEP_TS = row.AEP_TS;
    rec.AEP_TS2 = row.AEP_TS2;
    rec.AEP_BS = row.AEP_BS;
    rec.AEP_DS = row.AEP_DS;
    rec.Flaeche_GesamtesLos = row.Flaeche_GesamtesLos;
    rec.Flaeche_TS = row.Flaeche_TS;
    rec.Flaeche_TS2 = row.Flaeche_TS2;
    rec.Flaeche_BS = row.Flaeche_BS;
    rec.Flaeche_DS = row.Flaeche_DS;
    rec.Flaeche_Decke = row.Flaeche_Decke;
    rec.Teilflaeche_GesamtesLos = row.Teilflaeche_GesamtesLos;
    rec.Teilflaeche_TS = row.Teilflaeche_TS;
    rec.Teilflaeche_TS2 = row.Teilflaeche_TS2;
    rec.Teilflaeche_BS = row.Teilflaeche_BS;
    rec.Teilflaeche_DS = row.Teilflaeche_DS;
    rec.Teilflaeche_Decke = row.Teilflaeche_Decke;
    rec.Teilflaeche_DeckePlusTS = row.Teilflaeche_DeckePlusTS;
    rec.Waehrungs_ID = row.Waehrungs_ID;
    // Slots: 0 base course 1, 1 binder, 2 surface, 3 "Decke", 4 "Decke" with
    // base course (no mean-value column), 5 base course 2.
    rec.m_bMittel[0] = row.Mittel_TS;
    // Slot 4 of m_bMittel is never assigned here, so it keeps whatever value the record held
    // before the read.
    rec.m_bMittel[1] = row.Mittel_BS;
    rec.m_bMittel[2] = row.Mittel_DS;
    rec.m_bMittel[3] = row.Mittel_Decke;
    rec.m_bMittel[5] = row.Mittel_TS2;
    // Einzel and Anzahl fill all six slots in the same order, with slot 4 taken from the *_Gesamt
    // columns.
    rec.m_bEinzel = {row.Einzel_TS, row.Einzel_BS,     row.Einzel_DS,
                     row.Einzel_Decke, row.Einzel_Gesamt, row.Einzel_TS2};
    rec.m_nAnzahl = {row.Anz_TS, row.Anz_BS, row.Anz_DS, row.Anz_Decke, row.Anz_Gesamt, row.Anz_TS2};
    rec.EP_berechnen = row.EP_berechnen;
}

// Copies every column of the asphalt regulation row, then calls RestoreFixedMeans last, after all
// values are in the record.
void CopyZTVA(const CTable_ZTVA& row, CZTVA& rec)
{
    rec.ZTV_Asphalt_ID = row.ZTV_Asphalt_ID;
    rec.Vorschrift = row.Vorschrift;
    rec.Fassung = row.Fassung;
    rec.eigene_Def = row.eigene_Def;
    rec.ED_DEBIATS = row.ED_DEBIATS;
    rec.ED_DEATS = row.ED_DEATS;
    rec.ED_DEBI = row.ED_DEBI;
    rec.ED_DE = row.ED_DE;
    rec.ED_TDS = row.ED_TDS;
    rec.AD_GR_DEBIATS = row.AD_GR_DEBIATS;
    rec.AD_GR_DEATS = row.AD_GR_DEATS;
    rec.AD_GR_DEBI = row.AD_GR_DEBI;
    rec.AD_GR_DE = row.AD_GR_DE;
    rec.AD_GR_TDS = row.AD_GR_TDS;
    rec.AD_KL_DEBIATS = row.AD_KL_DEBIATS;
    rec.AD_KL_DEATS = row.AD_KL_DEATS;
    rec.AD_KL_DEBI = row.AD_KL_DEBI;
    rec.AD_KL_DE = row.AD_KL_DE;
    rec.AD_KL_DE3 = row.AD_KL_DE3;
    rec.AD_KL_DE4 = row.AD_KL_DE4;
    rec.AD_KL_TDS = row.AD_KL_TDS;
    rec.vergueteter_ME = row.vergueteter_ME;
    rec.def_ZTVT_ID = row.def_ZTVT_ID;
    rec.RestoreFixedMeans();
}

} // namespace

// Reads the project row by Baumassnahme_ID together with the client and contractor address lines.
// It is true only when the row exists and both address reads succeed.
bool CDb::GetBaumassnahme(CBaumassnahme& rec)
{
    // Stays true when the row is missing or the lookup fails, so in those cases the result rests
    // on found alone.
    bool addressesRead = true;
    const Lookup found = LookupRow(m_pBaumassnahme.get(), {rec.Baumassnahme_ID}, [&] {
        // The address reads move other recordsets only; the project row
        // stays loaded meanwhile.
        const Baumassnahme_Data& row = m_pBaumassnahme->m_Row;
        rec.Auftraggeber_ID = row.Auftraggeber_ID;
        rec.Auftragnehmer_ID = row.Auftragnehmer_ID;
        // The two IDs are copied into rec before the address reads run on rec. Because of the &&,
        // a failed client read skips the contractor read.
        addressesRead = rec.GetAGLines(*this, rec.m_strAG1, rec.m_strAG2, rec.m_strAG3)
                        && rec.GetANLines(*this, rec.m_strAN1, rec.m_strAN2, rec.m_strAN3);
        // The project data part of rec is overwritten only when both reads succeeded. On failure
        // rec keeps its old data, apart from the two IDs and any address lines already written.
        if (addressesRead)
            static_cast<Baumassnahme_Data&>(rec) = row;
    });
    return found == Lookup::Found && addressesRead;
}

// Copies the whole Bauleistung_Data part of the current row into rec; rec's other members are left
// as they were.
bool CDb::GetBauleistung(CBauleistung& rec)
{
    return LookupRow(m_pBauleistung.get(), {rec.Bauleistung_ID}, [&] {
               static_cast<Bauleistung_Data&>(rec) = m_pBauleistung->m_Row;
           })
           == Lookup::Found;
}

// Hands the lookup to the sheet table; returns false when no database is open.
bool CDb::GetAufmassblatt(CAufmassblatt& rec)
{
    return m_pAufmassblatt && m_pAufmassblatt->ReadByID(rec);
}

// Finds a sheet by its construction item and running number through "SecondaryKey" instead of the
// primary key.
bool CDb::FindAufmassblattByLfdNr(CAufmassblatt& rec)
{
    if (!m_pAufmassblatt)
        return false;
    // Created before the index is switched, so "PrimaryKey" is set again on every exit: a missing
    // row, a found row or an engine error.
    PrimaryKeyRestorer restorer(*m_pAufmassblatt);
    try {
        m_pAufmassblatt->SetCurrentIndex(QStringLiteral("SecondaryKey"));
        // The key is the pair Bauleistung_ID and LfdNr cast to int32_t; the result is false when
        // no sheet has that pair.
        if (!m_pAufmassblatt->Seek({rec.Bauleistung_ID, static_cast<int32_t>(rec.LfdNr)}))
            return false;
        static_cast<Aufmassblatt_Data&>(rec) = m_pAufmassblatt->m_Row;
        return true;
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return false;
    }
}

// Copies each listed billing-area column into rec, including both timestamps and the station
// range.
bool CDb::GetAbrBereich(CAbrBereich& rec)
{
    return LookupRow(m_pAbrBer.get(), {rec.AbrBer_ID}, [&] {
               const CTable_AbrBer& row = *m_pAbrBer;
               rec.Bauleistung_ID = row.Bauleistung_ID;
               rec.AbrBer_ID = row.AbrBer_ID;
               rec.LfdNr_von = row.LfdNr_von;
               rec.LfdNr_bis = row.LfdNr_bis;
               rec.Kostenstelle = row.Kostenstelle;
               rec.OZ1 = row.OZ1;
               rec.OZ2 = row.OZ2;
               rec.OZ3 = row.OZ3;
               rec.Auftraggeber_ID = row.Auftraggeber_ID;
               rec.Auftragnehmer_ID = row.Auftragnehmer_ID;
               rec.Bemerkungen = row.Bemerkungen;
               rec.angelegt_am = row.angelegt_am;
               rec.geaendert_am = row.geaendert_am;
               rec.Station_Anfang = row.Station_Anfang;
               rec.Station_Ende = row.Station_Ende;
           })
           == Lookup::Found;
}

// The deduction row is keyed by Bauleistung_ID alone, so a construction item has at most one.
bool CDb::GetAbzugsberechnung(CAbzugsberechnung& rec)
{
    return LookupRow(m_pAbzugsberechnung.get(), {rec.Bauleistung_ID},
                     [&] { CopyAbzugsberechnung(*m_pAbzugsberechnung, rec); })
           == Lookup::Found;
}

// Uses a two-part key, Bauleistung_ID and LfdNr. Only the five listed columns are copied; rec's
// key fields stay as the caller set them.
bool CDb::GetObjekt(CBLObjekt& rec)
{
    return LookupRow(m_pObjekt.get(), {rec.Bauleistung_ID, rec.LfdNr}, [&] {
               rec.Station_Anfang = m_pObjekt->Station_Anfang;
               rec.Station_Ende = m_pObjekt->Station_Ende;
               rec.LZA = m_pObjekt->LZA;
               rec.Messwerte_erfassen = m_pObjekt->Messwerte_erfassen;
               rec.Name = m_pObjekt->Name;
           })
           == Lookup::Found;
}

// Hands the lookup to the point table, which takes the key from rec and fills rec.
bool CDb::GetMesspunkt(CMesspunkt& rec)
{
    return m_pMesspunkt && m_pMesspunkt->ReadByKey(rec.Bauleistung_ID, rec.LfdNr, rec);
}

// Reads a measurement and then its point, so rec also gets the point's station and LZA text.
bool CDb::GetMessung(CMessung& rec, int32_t bauleistungId)
{
    const Lookup found = LookupRow(m_pMessung.get(), {rec.Aufmassblatt_ID, rec.LfdNr}, [&] {
        static_cast<Messung_Data&>(rec) = m_pMessung->m_Row;
    });
    if (found != Lookup::Found)
        return false;
    // The point key reuses the measurement's LfdNr under the caller's bauleistungId. For example,
    // measurement 12 of a sheet reads point 12 of that construction item.
    CMesspunkt punkt;
    punkt.Bauleistung_ID = bauleistungId;
    punkt.LfdNr = rec.LfdNr;
    // A missing point makes the whole read false, even though rec already holds the measurement
    // row.
    if (!GetMesspunkt(punkt))
        return false;
    rec.m_fStation = punkt.Station;
    rec.m_strLZA = punkt.LZA;
    return true;
}

// Copies the four regulation columns; true only when the row exists.
bool CDb::GetTPD(CTPD& rec)
{
    return LookupRow(m_pTPD.get(), {rec.TPD_ID}, [&] {
               rec.TPD_ID = m_pTPD->TPD_ID;
               rec.Vorschrift = m_pTPD->Vorschrift;
               rec.Fassung = m_pTPD->Fassung;
               rec.eigene_Def = m_pTPD->eigene_Def;
           })
           == Lookup::Found;
}

// Copies the six columns, including the ED_ATS and AD_ATS values.
bool CDb::GetZTVT(CZTVT& rec)
{
    return LookupRow(m_pZTVT.get(), {rec.ZTVT_ID}, [&] {
               rec.ZTVT_ID = m_pZTVT->ZTVT_ID;
               rec.Vorschrift = m_pZTVT->Vorschrift;
               rec.Fassung = m_pZTVT->Fassung;
               rec.eigene_Def = m_pZTVT->eigene_Def;
               rec.ED_ATS = m_pZTVT->ED_ATS;
               rec.AD_ATS = m_pZTVT->AD_ATS;
           })
           == Lookup::Found;
}

bool CDb::GetZTVA(CZTVA& rec)
{
    return LookupRow(m_pZTVA.get(), {rec.ZTV_Asphalt_ID}, [&] { CopyZTVA(*m_pZTVA, rec); })
           == Lookup::Found;
}

// Value-list read. rec is cleared first, and a negative id means no client and returns true with
// the empty record. For example, id -1 gives true at once, while id 7 with no row gives true with
// only Auftraggeber_ID set to 7.
bool CDb::GetAG(CAG& rec, int16_t id)
{
    rec.Clear();
    if (id < 0)
        return true;
    // Set before the lookup, so the record of a missing row still carries the requested ID.
    rec.Auftraggeber_ID = id;
    return LookupRow(m_pAG.get(), {id}, [&] {
               rec.Auftraggeber_ID = m_pAG->Auftraggeber_ID;
               rec.AG1 = m_pAG->AG1;
               rec.AG2 = m_pAG->AG2;
               rec.AG3 = m_pAG->AG3;
           })
           != Lookup::Failed;
}

// Same rules as GetAG, applied to the contractor list.
bool CDb::GetAN(CAN& rec, int16_t id)
{
    rec.Clear();
    if (id < 0)
        return true;
    rec.Auftragnehmer_ID = id;
    return LookupRow(m_pAN.get(), {id}, [&] {
               rec.Auftragnehmer_ID = m_pAN->Auftragnehmer_ID;
               rec.AN1 = m_pAN->AN1;
               rec.AN2 = m_pAN->AN2;
               rec.AN3 = m_pAN->AN3;
           })
           != Lookup::Failed;
}

// Unlike GetAG, the ID is set only inside the copy, so for a missing row rec keeps what Clear
// left.
bool CDb::GetGeraetetyp(CGeraetetyp& rec, int16_t id)
{
    rec.Clear();
    if (id < 0)
        return true;
    return LookupRow(m_pGeraetetyp.get(), {id}, [&] {
               rec.Geraetetyp_ID = m_pGeraetetyp->Geraetetyp_ID;
               rec.Geraetetyp = m_pGeraetetyp->Geraetetyp;
               rec.Geraetename = m_pGeraetetyp->Geraetename;
               rec.Lastcalib = m_pGeraetetyp->Lastcalib;
               rec.Info = m_pGeraetetyp->Info;
           })
           != Lookup::Failed;
}

// Only the text is cleared before the lookup. A missing ID gives true with an empty text; no
// database or an engine error gives false.
bool CDb::GetLZA(CLZA& rec)
{
    rec.LZA.clear();
    return LookupRow(m_pLZA.get(), {rec.LZA_ID}, [&] { rec.LZA = m_pLZA->LZA; })
           != Lookup::Failed;
}

// Same pattern as GetLZA, applied to the quality-assurance numbers.
bool CDb::GetQSNr(CQSNr& rec)
{
    rec.QSNr.clear();
    return LookupRow(m_pQSNr.get(), {rec.QSNr_ID}, [&] { rec.QSNr = m_pQSNr->QSNr; })
           != Lookup::Failed;
}

// Same pattern as GetLZA, applied to the currencies.
bool CDb::GetWaehrung(CWaehrung& rec)
{
    rec.Waehrung.clear();
    return LookupRow(m_pWaehrung.get(), {rec.Waehrungs_ID},
                     [&] { rec.Waehrung = m_pWaehrung->Waehrung; })
           != Lookup::Failed;
}

// Returns the name, or an empty string when the row is missing, no database is open or the engine
// failed; only the last of these is shown to the user.
QString CDb::GetMessmethodeName(int16_t id)
{
    QString name;
    LookupRow(m_pMessmethode.get(), {id}, [&] { name = m_pMessmethode->Messmethode; });
    return name;
}

// Same as GetMessmethodeName, but the text comes from the row's GetDisplayText.
QString CDb::GetGegenpolName(int16_t id)
{
    QString name;
    LookupRow(m_pGegenpol.get(), {id}, [&] { name = m_pGegenpol->GetDisplayText(); });
    return name;
}

// Mix names come from the static lookup of the mix table class, not from the database, so the
// result is always true.
bool CDb::GetBinderschichtName(int id, QString& name) const
{
    name = CTable_Binderschicht::GetName(id);
    return true;
}

bool CDb::GetDeckschichtName(int id, QString& name) const
{
    name = CTable_Deckschicht::GetName(id);
    return true;
}

// kind comes from the same static table through GetTragschichtKind; the result is always true.
bool CDb::GetTragschichtName(int id, QString& name, int& kind) const
{
    name = CTable_Tragschicht::GetName(id);
    kind = GetTragschichtKind(id);
    return true;
}

int CDb::GetTragschichtKind(int id) const
{
    return CTable_Tragschicht::GetKind(id);
}

// Counts sheets with a separate recordset opened for one construction item, so m_pAufmassblatt's
// position is left untouched. An engine failure is shown and counted as 0.
int CDb::GetAufmassblattCount(int32_t bauleistungId)
{
    try {
        CTable_Aufmassblatt sheets(m_db);
        sheets.OpenForBauleistung(bauleistungId);
        return static_cast<int>(sheets.GetRecordCount());
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return 0;
    }
}

// One statement returns the point count and the station bounds of a construction item. The return
// value says whether the query ran; found says whether any point exists.
bool CDb::GetMesspunktStationRange(int32_t bauleistungId, bool& found, float& lowest,
                                   float& highest)
{
    // Reset first, so an engine failure or an item without points leaves found false and lowest
    // and highest unwritten.
    found = false;
    try {
        DaoStatement stmt(m_db.Handle(),
                          QStringLiteral("SELECT count(*), min(Station), max(Station) FROM Messpunkt "
                                         "WHERE Bauleistung_ID = ?"),
                          "CDb::GetMesspunktStationRange");
        stmt.Bind(1, bauleistungId);
        // The count is checked because min and max give NULL over no rows. For example, an item
        // without points yields the row (0, NULL, NULL), and found stays false.
        if (stmt.Step() && stmt.ColumnInt64(0) > 0) {
            found = true;
            // Stations are single-precision values widened for storage.
            lowest = stmt.ColumnFloat(1);
            highest = stmt.ColumnFloat(2);
        }
        return true;
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return false;
    }
}
