// The lists held for the current work item (objects and measuring points),
// the position names of a scheme and the [Messpunkt] row operations of the
// measurement iterator.

#include "core/db/CDb.h"
#include "core/db/tables/CDbRowOps.h"
#include "core/db/CDbTransaction.h"
#include "core/db/tables/ColumnPairs.h"
#include "core/db/tables/CTable_Messpunkt.h"
#include "core/db/tables/CTable_Objekt.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CLZA.h"
#include "core/model/LZAList.h"

#include <vector>

void CDb::LoadMesspunkte(int32_t bauleistungId, bool withCurrentSheet)
{
    // The current sheet id m_nAufmassblattID is passed along with the work item, and
    // withCurrentSheet is forwarded unchanged.
    m_Messpunkte.Load(*this, bauleistungId, m_nAufmassblattID, withCurrentSheet);
}

void CDb::LoadAufmassblattValues()
{
    m_Messpunkte.LoadForSheet(*this, m_nAufmassblattID);
}

bool CDb::FindMesspunktByLfdNr(CMesspunkt& punkt, bool acceptEmpty) const
{
    return m_Messpunkte.FindByLfdNr(punkt.LfdNr, punkt, acceptEmpty);
}

int CDb::GetMesspunktCount() const
{
    return m_Messpunkte.GetCount();
}

void CDb::GetMesspunktAt(int index, CMesspunkt& punkt) const
{
    m_Messpunkte.GetAt(index, punkt);
}

// Rows are appended without clearing m_Objekte first, so loading twice doubles every object.
// ReloadObjekte clears first.
void CDb::LoadObjekte(int32_t bauleistungId)
{
    try {
        CTable_Objekt rs(m_db);
        rs.OpenDynaset("Bauleistung_ID = ?", {bauleistungId});
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CBLObjekt objekt;
            objekt.Bauleistung_ID = rs.Bauleistung_ID;
            objekt.LfdNr = rs.LfdNr;
            objekt.Station_Anfang = rs.Station_Anfang;
            objekt.Station_Ende = rs.Station_Ende;
            objekt.LZA = rs.LZA;
            objekt.Messwerte_erfassen = rs.Messwerte_erfassen;
            objekt.Name = rs.Name;
            m_Objekte.Add(objekt);
        }
    } catch (const DaoException& error) {
        // On an engine error the objects read so far stay in the list, and they are still sorted
        // below.
        ShowDaoError(error);
    }
    m_Objekte.Sort();
}

void CDb::ClearObjekte()
{
    m_Objekte.RemoveAll();
}

void CDb::ReloadObjekte(int32_t bauleistungId)
{
    ClearObjekte();
    LoadObjekte(bauleistungId);
}

int CDb::GetObjektCount() const
{
    return m_Objekte.GetSize();
}

void CDb::GetObjektAt(int index, CBLObjekt& objekt) const
{
    // A stale index from a list that changed meanwhile gives an empty object
    // instead of reading past the list.
    if (index < 0 || index >= m_Objekte.GetSize()) {
        objekt = CBLObjekt();
        return;
    }
    objekt = m_Objekte.GetAt(index);
}

bool CDb::FindObjekt(CBLObjekt& objekt) const
{
    return m_Objekte.GetByLfdNr(objekt);
}

bool CDb::UpdateObjektInList(const CBLObjekt& objekt)
{
    return m_Objekte.UpdateByLfdNr(objekt);
}

bool CDb::RemoveObjekt(int16_t lfdNr)
{
    return m_Objekte.RemoveByLfdNr(lfdNr);
}

void CDb::AppendObjekt(const CBLObjekt& objekt)
{
    m_Objekte.Add(objekt);
    // Sorting after each append keeps the list in the order that LoadObjekte gives it.
    m_Objekte.Sort();
}

namespace {

// Whether the stored objects of the work item, in running-number order, are
// exactly these. Throws DaoException.
bool StoredObjekteEqual(CDb& db, int32_t bauleistungId, const std::vector<CBLObjekt>& objekte)
{
    CTable_Objekt rs(db.m_db);
    rs.OpenDynaset("Bauleistung_ID = ?", {bauleistungId}, "LfdNr");
    size_t i = 0;
    // A stored row beyond the list's end, or any row that differs, gives false at once. For
    // example, with 3 stored rows and 2 objects the walk stops at i = 2.
    for (; !rs.IsEOF(); rs.MoveNext(), ++i) {
        if (i >= objekte.size()
            || !ColumnPairs::AllEqual(rs, objekte[i], [](auto& row, const auto& rec, auto&& f) {
                   ColumnPairs::Objekt(row, rec, f);
               }))
            return false;
    }
    // Catches fewer stored rows than objects: with 2 stored and 3 given, the loop ends at i = 2
    // and 2 != 3.
    return i == objekte.size();
}

} // namespace

bool CDb::SaveObjekte()
{
    return SaveObjekte(m_nBauleistungID);
}

bool CDb::SaveObjekte(int32_t bauleistungId)
{
    std::vector<CBLObjekt> numbered(m_Objekte.begin(), m_Objekte.end());
    // Objects are renumbered 1..n in list order, so gaps close: running numbers 1, 3, 4 are stored
    // as 1, 2, 3.
    for (size_t i = 0; i < numbered.size(); ++i) {
        numbered[i].Bauleistung_ID = bauleistungId;
        numbered[i].LfdNr = static_cast<int16_t>(i + 1);
    }
    // Confirming the work item without touching its objects must not mark
    // the database as changed.
    bool rewrote = false;
    const bool saved = RunInTransaction(*this, [&] {
        // The comparison uses the renumbered copy, so a list that differs only by a gap in its
        // numbers still counts as a change and is rewritten.
        if (StoredObjekteEqual(*this, bauleistungId, numbered))
            return true;
        rewrote = true;
        m_db.Execute(QStringLiteral("DELETE FROM Objekt WHERE Bauleistung_ID = ?"),
                     {bauleistungId});
        for (CBLObjekt& objekt : numbered) {
            // A failed add ends the transaction body with false, so saved is false and the
            // in-memory list is left as it was.
            if (!AddObjekt(objekt))
                return false;
        }
        return true;
    });
    if (!saved)
        return false;
    // Only after success is the list replaced by the renumbered copies, so the memory matches the
    // stored LfdNr values.
    m_Objekte.RemoveAll();
    for (const CBLObjekt& objekt : numbered)
        m_Objekte.Add(objekt);
    // A change of the objects alone must not be lost on close.
    if (rewrote)
        m_bModified = true;
    return true;
}

void CDb::FillLZAList(int16_t lzaId, LZAList& list)
{
    list.clear();
    CLZA scheme;
    scheme.LZA_ID = lzaId;
    GetLZA(scheme);
    // Scheme names are separated by ';' and trimmed, so "A; B ;C" gives "A", "B" and "C". The
    // result of GetLZA is not checked.
    for (const QString& name : scheme.LZA.split(QLatin1Char(';')))
        list.append(name.trimmed());
}

bool CDb::AddMesspunktRow(const Messpunkt_Data& row)
{
    // m_bModified is handed to AddRow, and no other change flag is set here.
    return m_pMesspunkt->AddRow(row, m_bModified);
}

bool CDb::UpdateMesspunktRow(const Messpunkt_Data& row, bool& changed)
{
    // Found and written are separate results: a found row with no difference returns true without
    // marking the database modified.
    bool wrote = false;
    const bool found = m_pMesspunkt->UpdateIfChanged(row, wrote);
    if (wrote) {
        m_bModified = true;
        // changed is only ever set to true, never reset here, so a caller can collect it over
        // several rows.
        changed = true;
    }
    return found;
}

bool CDb::ReadMesspunktRow(int32_t bauleistungId, float lfdNr, Messpunkt_Data& row)
{
    return m_pMesspunkt->ReadByKey(bauleistungId, lfdNr, row);
}
