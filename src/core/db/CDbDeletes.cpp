// Deletes. Value lists, regulations, billing areas, single measurements
// and single measuring points lose one row. A sheet, a work item or a
// project takes everything that hangs on it, in one transaction, so no
// orphan is left for a later record that is given the same id.

#include "core/db/CDb.h"
#include "core/db/tables/CDbRowOps.h"
#include "core/db/CDbTransaction.h"
#include "core/db/AbrBereichHinweis.h"
#include "core/db/LfdNrNeuordnung.h"
#include "core/db/tables/CTable_AG.h"
#include "core/db/tables/CTable_AN.h"
#include "core/db/tables/CTable_AbrBer.h"
#include "core/db/tables/CTable_Aufmassblatt.h"
#include "core/db/tables/CTable_Bauleistung.h"
#include "core/db/tables/CTable_Baumassnahme.h"
#include "core/db/tables/CTable_Gegenpol.h"
#include "core/db/tables/CTable_Geraetetyp.h"
#include "core/db/tables/CTable_LZA.h"
#include "core/db/tables/CTable_Messmethode.h"
#include "core/db/tables/CTable_Messpunkt.h"
#include "core/db/tables/CTable_Messung.h"
#include "core/db/tables/CTable_QSNr.h"
#include "core/db/tables/CTable_TPD.h"
#include "core/db/tables/CTable_ZTVA.h"
#include "core/db/tables/CTable_ZTVT.h"
#include "core/platform/DaoStatement.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

void Execute(CDb& db, const char* sql, int32_t id, std::optional<int32_t> second = {})
{
    std::vector<DaoValue> values{id};
    if (second)
        values.emplace_back(*second);
    db.m_db.Execute(QString::fromLatin1(sql), values);
}

// The first column of the rows a query with one bound id gives.
std::vector<int32_t> Ids(CDb& db, const char* sql, int32_t id)
{
    DaoStatement stmt(db.m_db.Handle(), QString::fromLatin1(sql), "CDb::Delete");
    stmt.Bind(1, id);
    std::vector<int32_t> ids;
    while (stmt.Step())
        ids.push_back(static_cast<int32_t>(stmt.ColumnInt64(0)));
    return ids;
}

// A sheet's measurements, the points of its work item that only they
// had, and the sheet row; the sheets behind close the gap, and the billing
// areas keep the points left.
bool RemoveSheet(CDb& db, int32_t sheetId, int32_t workItemId,
                 std::vector<BereichsAufnahme>& aufnahmen)
{
    LfdNrNeuordnung ordnung(db, workItemId);
    ordnung.EntferneBlatt(sheetId);
    LfdNrNeuordnung::Ergebnis ergebnis;
    if (!ordnung.Schreibe(ergebnis))
        return false;
    Execute(db, "DELETE FROM Aufmassblatt WHERE Aufmassblatt_ID = ?1", sheetId);
    aufnahmen = std::move(ergebnis.aufnahmen);
    return true;
}

// A work item with its sheets, measurements, points, objects, billing
// areas and deduction parameters.
void RemoveWorkItem(CDb& db, int32_t workItemId)
{
    Execute(db,
            "DELETE FROM Messung WHERE Aufmassblatt_ID IN "
            "(SELECT Aufmassblatt_ID FROM Aufmassblatt WHERE Bauleistung_ID = ?1)",
            workItemId);
    Execute(db, "DELETE FROM Aufmassblatt WHERE Bauleistung_ID = ?1", workItemId);
    Execute(db, "DELETE FROM Messpunkt WHERE Bauleistung_ID = ?1", workItemId);
    Execute(db, "DELETE FROM Objekt WHERE Bauleistung_ID = ?1", workItemId);
    Execute(db, "DELETE FROM Abrechnungsbereich WHERE Bauleistung_ID = ?1", workItemId);
    Execute(db, "DELETE FROM Abzugsberechnung WHERE Bauleistung_ID = ?1", workItemId);
    Execute(db, "DELETE FROM Bauleistung WHERE Bauleistung_ID = ?1", workItemId);
}

// Runs a cascade in one transaction: false when the parent row is missing
// (nothing done) or the engine fails (shown, everything rolled back).
template <class Cascade>
bool DeleteCascade(CDb& db, DaoRecordset& parent, Cascade cascade)
{
    const bool kept = RunInTransaction(db, cascade);
    CDbRowOps::MoveFirstQuietly(parent);
    if (!kept)
        return false;
    db.m_bModified = true;
    return true;
}

} // namespace

bool CDb::DeleteQSNr(int32_t id)
{
    return CDbRowOps::DeleteOne(*this, *m_pQSNr, {id});
}

bool CDb::DeleteMessmethode(int32_t id)
{
    return CDbRowOps::DeleteOne(*this, *m_pMessmethode, {id});
}

bool CDb::DeleteGeraetetyp(int32_t id)
{
    return CDbRowOps::DeleteOne(*this, *m_pGeraetetyp, {id});
}

bool CDb::DeleteGegenpol(int32_t id)
{
    return CDbRowOps::DeleteOne(*this, *m_pGegenpol, {id});
}

bool CDb::DeleteLZA(int32_t id)
{
    return CDbRowOps::DeleteOne(*this, *m_pLZA, {id});
}

bool CDb::DeleteAN(int32_t id)
{
    return CDbRowOps::DeleteOne(*this, *m_pAN, {id});
}

bool CDb::DeleteAG(int32_t id)
{
    return CDbRowOps::DeleteOne(*this, *m_pAG, {id});
}

bool CDb::DeleteTPD(int32_t id)
{
    return CDbRowOps::DeleteOne(*this, *m_pTPD, {id});
}

bool CDb::DeleteZTVT(int32_t id)
{
    return CDbRowOps::DeleteOne(*this, *m_pZTVT, {id});
}

bool CDb::DeleteZTVA(int32_t id)
{
    return CDbRowOps::DeleteOne(*this, *m_pZTVA, {id});
}

bool CDb::DeleteAbrBer(int32_t id)
{
    return CDbRowOps::DeleteOne(*this, *m_pAbrBer, {id});
}

bool CDb::DeleteMessung(int32_t aufmassblattId, float lfdNr)
{
    if (!m_pMessung->DeleteByKey(aufmassblattId, lfdNr))
        return false;
    m_bModified = true;
    return true;
}

bool CDb::DeleteMesspunkt(int32_t bauleistungId, float lfdNr)
{
    if (!m_pMesspunkt->DeleteByKey(bauleistungId, lfdNr))
        return false;
    m_bModified = true;
    return true;
}

bool CDb::DeleteAufmassblatt(int32_t id)
{
    std::vector<int32_t> owner;
    std::vector<BereichsAufnahme> aufnahmen;
    const bool deleted = DeleteCascade(*this, *m_pAufmassblatt, [&] {
        owner = Ids(*this, "SELECT Bauleistung_ID FROM Aufmassblatt WHERE Aufmassblatt_ID = ?1", id);
        if (owner.empty())
            return false;
        return RemoveSheet(*this, id, owner.front(), aufnahmen);
    });
    if (deleted)
        ZeigeBereichsHinweis(*this, owner.front(), aufnahmen);
    return deleted;
}

bool CDb::DeleteBauleistung(int32_t id)
{
    return DeleteCascade(*this, *m_pBauleistung, [&] {
        if (Ids(*this, "SELECT Bauleistung_ID FROM Bauleistung WHERE Bauleistung_ID = ?1", id).empty())
            return false;
        RemoveWorkItem(*this, id);
        return true;
    });
}

bool CDb::DeleteBaumassnahme(int32_t id)
{
    return DeleteCascade(*this, *m_pBaumassnahme, [&] {
        if (Ids(*this, "SELECT Baumassnahme_ID FROM Baumassnahme WHERE Baumassnahme_ID = ?1", id)
                .empty())
            return false;
        for (int32_t workItem :
             Ids(*this, "SELECT Bauleistung_ID FROM Bauleistung WHERE Baumassnahme_ID = ?1", id))
            RemoveWorkItem(*this, workItem);
        Execute(*this, "DELETE FROM Baumassnahme WHERE Baumassnahme_ID = ?1", id);
        return true;
    });
}
