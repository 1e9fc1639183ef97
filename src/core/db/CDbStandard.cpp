// The cached defaults row and the place list of the database object.

#include "core/db/CDb.h"

#include "core/db/tables/CTable_Ort.h"
#include "core/db/tables/CTable_Standard.h"
#include "core/db/tables/TableRowOperations.h"
#include "core/model/COrt.h"
#include "core/model/CQSNr.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"

namespace {

// The row as it must be stored: the cached defaults with the deduction
// columns taken from the deduction defaults, which are authoritative. Slot
// 4 of the mean values and slot 5 of both have no column of their own.
Standard_Data RowToWrite(const Standard_Data& cached, const bool (&mittel)[6],
                         const bool (&einzel)[6])
{
    Standard_Data row = cached;
    row.Mittel_TS = mittel[0];
    row.Mittel_BS = mittel[1];
    row.Mittel_DS = mittel[2];
    row.Mittel_Decke = mittel[3];
    row.Einzel_TS = einzel[0];
    row.Einzel_BS = einzel[1];
    row.Einzel_DS = einzel[2];
    row.Einzel_Decke = einzel[3];
    row.Einzel_Gesamt = einzel[4];
    return row;
}

// Writes the pending edit or addition; a failed write is cancelled, so the
// recordset stays usable, and the failure goes on to the caller.
void UpdateOrCancel(DaoRecordset& recordset)
{
    try {
        recordset.Update();
    } catch (const DaoException&) {
        try {
            recordset.CancelUpdate();
        } catch (const DaoException&) {
        }
        throw;
    }
}

} // namespace

void CDb::ReadStandard()
{
    CTable_Standard standard(m_db);
    standard.Open();
    standard.MoveFirst();
    if (!standard.IsEOF()) {
        const Standard_Data& row = standard.m_Row;
        m_Standard = row;
        m_bMittel[0] = row.Mittel_TS;
        m_bMittel[1] = row.Mittel_BS;
        m_bMittel[2] = row.Mittel_DS;
        m_bMittel[3] = row.Mittel_Decke;
        m_bMittel[5] = row.Mittel_TS;
        m_bEinzel[0] = row.Einzel_TS;
        m_bEinzel[1] = row.Einzel_BS;
        m_bEinzel[2] = row.Einzel_DS;
        m_bEinzel[3] = row.Einzel_Decke;
        m_bEinzel[4] = row.Einzel_Gesamt;
        m_bEinzel[5] = row.Einzel_TS;
    }
    standard.Close();
    m_bStandardRead = true;
    if (m_nLeerQSNrID == -1) {
        // Adding the blank number is housekeeping, not a change of the
        // user's: it must not make closing ask to save.
        const bool modified = m_bModified;
        CQSNr blank;
        blank.QSNr = QStringLiteral(" ");
        m_nLeerQSNrID = static_cast<int16_t>(FindOrAddQSNr(blank));
        m_bModified = modified;
    }
}

bool CDb::WriteStandard(const Standard_Data& defaults)
{
    const Standard_Data wanted = RowToWrite(defaults, m_bMittel, m_bEinzel);
    try {
        CTable_Standard standard(m_db);
        standard.Open();
        standard.MoveFirst();
        if (!standard.IsEOF() && standard.m_Row == wanted) {
            m_Standard = wanted;
            return true;
        }
        // A database without its defaults row gets one instead of losing
        // the defaults.
        if (standard.IsEOF())
            standard.AddNew();
        else
            standard.Edit();
        standard.m_Row = wanted;
        UpdateOrCancel(standard);
        m_Standard = wanted;
        m_bModified = true;
        return true;
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return false;
    }
}

QString CDb::GetStandardOrtAuswertung()
{
    COrt ort;
    ort.Ort_ID = m_Standard.OrtAuswertung_ID;
    return GetOrt(ort) ? ort.Ort : QString();
}

bool CDb::GetOrt(COrt& rec)
{
    rec.Ort.clear();
    if (rec.Ort_ID < 0) {
        rec.Ort_ID = 0;
        return true;
    }
    if (!m_pOrt)
        return false;
    try {
        if (m_pOrt->SeekPrimaryKey({rec.Ort_ID}))
            rec.Ort = m_pOrt->Ort;
        return true;
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return false;
    }
}

bool CDb::UpdateOrt(const COrt& rec)
{
    if (!m_pOrt)
        return false;
    return WriteRowByKey(*m_pOrt, {rec.Ort_ID}, [&] {
        if (m_pOrt->Ort == rec.Ort)
            return true;
        m_pOrt->Edit();
        m_pOrt->Ort = rec.Ort;
        UpdateOrCancel(*m_pOrt);
        m_bModified = true;
        return true;
    });
}

bool CDb::DeleteOrt(int32_t id)
{
    if (!m_pOrt || !DeleteRowByKey(*m_pOrt, {id}))
        return false;
    m_bModified = true;
    return true;
}

bool CDb::AddOrt(const COrt& rec)
{
    if (!m_pOrt)
        return false;
    try {
        if (!m_pOrt->CanUpdate())
            return false;
        m_pOrt->AddNew();
        m_pOrt->Ort_ID = rec.Ort_ID;
        m_pOrt->Ort = rec.Ort;
        UpdateOrCancel(*m_pOrt);
        m_pOrt->SetBookmark(m_pOrt->GetLastModifiedBookmark());
        m_bModified = true;
        return true;
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return false;
    }
}
