// Adds: every record becomes a new row. Projects, work items, billing
// areas, sheets and regulations take an id by the id rule; all other
// records bring their complete key. No add looks for an existing row: a
// duplicate key is refused by the engine and reported like any failure.

#include "core/db/CDb.h"
#include "core/db/tables/CDbRowOps.h"
#include "core/db/tables/ColumnPairs.h"
#include "core/db/tables/CTable_Aufmassblatt.h"
#include "core/db/tables/CTable_Bauleistung.h"
#include "core/db/tables/CTable_Baumassnahme.h"
#include "core/db/tables/CTable_Messung.h"
#include "core/evaluation/CMessung.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBauleistung.h"
#include "core/model/CBaumassnahme.h"
#include "core/platform/Clock.h"

using namespace ColumnPairs;

// The key column is set from the record before the QSNr pair list copies its columns into the row,
// so the record's own id is the one stored.
bool CDb::AddQSNr(const CQSNr& rec)
{
    return CDbRowOps::Add(*this, *m_pQSNr, [&](CTable_QSNr& row) {
        row.QSNr_ID = rec.QSNr_ID;
        QSNr(row, rec, Copy{});
    });
}

bool CDb::AddMessmethode(const CMessmethode& rec)
{
    return CDbRowOps::Add(*this, *m_pMessmethode, [&](CTable_Messmethode& row) {
        row.Messmethode_ID = rec.Messmethode_ID;
        Messmethode(row, rec, Copy{});
    });
}

bool CDb::AddGeraetetyp(const CGeraetetyp& rec)
{
    return CDbRowOps::Add(*this, *m_pGeraetetyp, [&](CTable_Geraetetyp& row) {
        row.Geraetetyp_ID = rec.Geraetetyp_ID;
        Geraetetyp(row, rec, Copy{});
    });
}

bool CDb::AddGegenpol(const CGegenpol& rec)
{
    return CDbRowOps::Add(*this, *m_pGegenpol, [&](CTable_Gegenpol& row) {
        row.Gegenpol_ID = rec.Gegenpol_ID;
        Gegenpol(row, rec, Copy{});
    });
}

bool CDb::AddLZA(const CLZA& rec)
{
    return CDbRowOps::Add(*this, *m_pLZA, [&](CTable_LZA& row) {
        row.LZA_ID = rec.LZA_ID;
        LZA(row, rec, Copy{});
    });
}

bool CDb::AddAN(const CAN& rec)
{
    return CDbRowOps::Add(*this, *m_pAN, [&](CTable_AN& row) {
        row.Auftragnehmer_ID = rec.Auftragnehmer_ID;
        AN(row, rec, Copy{});
    });
}

bool CDb::AddAG(const CAG& rec)
{
    return CDbRowOps::Add(*this, *m_pAG, [&](CTable_AG& row) {
        row.Auftraggeber_ID = rec.Auftraggeber_ID;
        AG(row, rec, Copy{});
    });
}

// Only IdRegel::Vergeben calls AssignId, which receives rec.TPD_ID and a reader for the id of each
// row. With any other rule the caller's TPD_ID goes into the row as given. rec is non-const
// because AssignId is handed its id field.
bool CDb::AddTPD(CTPD& rec, IdRegel regel)
{
    return CDbRowOps::Add(
        *this, *m_pTPD,
        [&](CTable_TPD& rs) {
            if (regel == IdRegel::Vergeben)
                CDbRowOps::AssignId(rs, rec.TPD_ID, [](CTable_TPD& r) { return r.TPD_ID; });
        },
        [&](CTable_TPD& row) {
            row.TPD_ID = rec.TPD_ID;
            TPD(row, rec, Copy{});
        });
}

bool CDb::AddZTVT(CZTVT& rec, IdRegel regel)
{
    return CDbRowOps::Add(
        *this, *m_pZTVT,
        [&](CTable_ZTVT& rs) {
            if (regel == IdRegel::Vergeben)
                CDbRowOps::AssignId(rs, rec.ZTVT_ID, [](CTable_ZTVT& r) { return r.ZTVT_ID; });
        },
        [&](CTable_ZTVT& row) {
            // The row column is int16_t, so the record's id is stored unchanged only within
            // -32768..32767.
            row.ZTVT_ID = static_cast<int16_t>(rec.ZTVT_ID);
            ZTVT(row, rec, Copy{});
        });
}

bool CDb::AddZTVA(CZTVA& rec, IdRegel regel)
{
    return CDbRowOps::Add(
        *this, *m_pZTVA,
        [&](CTable_ZTVA& rs) {
            if (regel == IdRegel::Vergeben)
                CDbRowOps::AssignId(rs, rec.ZTV_Asphalt_ID, [](CTable_ZTVA& r) { return r.ZTV_Asphalt_ID; });
        },
        [&](CTable_ZTVA& row) {
            row.ZTV_Asphalt_ID = static_cast<int16_t>(rec.ZTV_Asphalt_ID);
            ZTVA(row, rec, Copy{});
            // This is written after the ZTVA pair copy, so the narrowed def_ZTVT_ID is the value
            // that stays in the row.
            row.def_ZTVT_ID = static_cast<int16_t>(rec.def_ZTVT_ID);
        });
}

// A project has no IdRegel: AssignId is called on every add.
bool CDb::AddBaumassnahme(CBaumassnahme& rec)
{
    return CDbRowOps::Add(
        *this, *m_pBaumassnahme,
        [&](CTable_Baumassnahme& rs) {
            CDbRowOps::AssignId(rs, rec.Baumassnahme_ID,
                                [](CTable_Baumassnahme& r) { return r.m_Row.Baumassnahme_ID; });
        },
        [&](CTable_Baumassnahme& rs) {
            rs.m_Row = rec;
            // Both stamps come from one CurrentTime() reading, so a new project's creation and
            // change times are equal. Any dates the record brought are replaced in the row, while
            // rec itself keeps its old ones.
            rs.m_Row.angelegt_am = rs.m_Row.geaendert_am = CurrentTime();
        });
}

bool CDb::AddBauleistung(CBauleistung& rec)
{
    return CDbRowOps::Add(
        *this, *m_pBauleistung,
        [&](CTable_Bauleistung& rs) {
            CDbRowOps::AssignId(rs, rec.Bauleistung_ID,
                                [](CTable_Bauleistung& r) { return r.m_Row.Bauleistung_ID; });
        },
        [&](CTable_Bauleistung& rs) {
            rs.m_Row = rec;
            rs.m_Row.angelegt_am = rs.m_Row.geaendert_am = CurrentTime();
        });
}

bool CDb::AddAbrBereich(CAbrBereich& rec)
{
    return CDbRowOps::Add(
        *this, *m_pAbrBer,
        [&](CTable_AbrBer& rs) {
            CDbRowOps::AssignId(rs, rec.AbrBer_ID, [](CTable_AbrBer& r) { return r.AbrBer_ID; });
        },
        [&](CTable_AbrBer& row) {
            AbrBer(row, rec, Copy{});
            // As for projects, the stamps go into the row only and are taken from one
            // CurrentTime() reading.
            row.angelegt_am = row.geaendert_am = CurrentTime();
        });
}

bool CDb::AddAufmassblatt(CAufmassblatt& rec)
{
    return CDbRowOps::Add(
        *this, *m_pAufmassblatt,
        [&](CTable_Aufmassblatt& rs) {
            CDbRowOps::AssignId(rs, rec.Aufmassblatt_ID,
                                [](CTable_Aufmassblatt& r) { return r.m_Row.Aufmassblatt_ID; });
            // Unlike the other stamped adds, the stamps go into rec here, so the caller's record
            // carries them afterwards and the final rs.m_Row = rec stores them. The LastKalDate
            // check below reads the positioned row's angelegt_am, not rec's new one.
            rec.angelegt_am = rec.geaendert_am = CurrentTime();
            // Without a calibration date of its own a sheet takes the creation
            // date of the newest sheet; the first sheet of all keeps 0.
            if (rec.LastKalDate == 0 && !rs.IsEOF())
                rec.LastKalDate = rs.m_Row.angelegt_am;
        },
        [&](CTable_Aufmassblatt& rs) { rs.m_Row = rec; });
}

bool CDb::AddObjekt(const CBLObjekt& rec)
{
    // Objects get no id; the Objekt pair list fills the whole row. SaveObjekte calls this once for
    // each renumbered object.
    return CDbRowOps::Add(*this, *m_pObjekt, [&](CTable_Objekt& row) { Objekt(row, rec, Copy{}); });
}

bool CDb::AddMesspunkt(const CMesspunkt& rec)
{
    // A measuring point's key is (Bauleistung_ID, LfdNr), set before the pair copy; LfdNr is a
    // float, as in DeleteMesspunkt.
    return CDbRowOps::AddBulk(*this, *m_pMesspunkt, [&](CTable_Messpunkt& rs) {
        rs.m_Row.Bauleistung_ID = rec.Bauleistung_ID;
        rs.m_Row.LfdNr = rec.LfdNr;
        Messpunkt(rs.m_Row, rec, Copy{});
    });
}

bool CDb::AddMessung(const CMessung& rec)
{
    // The whole CMessung becomes the row, key included.
    return CDbRowOps::AddBulk(*this, *m_pMessung, [&](CTable_Messung& rs) { rs.m_Row = rec; });
}

bool CDb::AddAbzugsberechnung(const CAbzugsberechnung& rec)
{
    return CDbRowOps::Add(*this, *m_pAbzugsberechnung,
                          [&](CTable_Abzugsberechnung& row) { Abzugsberechnung(row, rec, Copy{}); });
}
