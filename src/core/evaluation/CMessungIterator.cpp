/*
 * Walks one sheet's measurements with one prepared statement. The statement left-joins each
 * measurement to the work item's measuring point of the same running number. Each row is copied
 * into the inherited measurement fields and into the held point. Open binds and fetches the first
 * row, and MoveNext fetches the next. A throwing prepare, bind or step ends the walk, shows the
 * error and sets the failed flag, while running out of rows only ends it. Store and Delete write
 * through CDb and leave the walk as it is.
 */
#include "core/evaluation/CMessungIterator.h"

#include "core/db/CDb.h"
#include "core/db/TableRows.h"
#include "core/evaluation/CMesspunkt.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBauleistung.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"


namespace {

// The measurement columns in Messung_Data order, then the point columns in
// Messpunkt_Data order; the point's columns are NULL when it has no row.
constexpr const char* kQuery =
    "SELECT m.Aufmassblatt_ID, m.LfdNr, m.Bemerkungen, m.Schicht1, m.Schicht2, m.Schicht3, "
    "m.Schicht4, m.Schicht5, m.Hoehe3, m.HoeheDeckbuch, m.HoeheDecke, m.Hoehe4, m.Hoehe5, "
    "m.LageZurAchse, p.Bauleistung_ID, p.LfdNr, p.Station, p.LZA, p.Flaeche_BS, p.Flaeche_Decke, "
    "p.Flaeche_DS, p.Flaeche_Gesamt, p.Flaeche_TS, p.Flaeche_TS2, p.Bemerkungen "
    "FROM \"Messung\" AS m LEFT JOIN \"Messpunkt\" AS p "
    "ON p.Bauleistung_ID = ?1 AND p.LfdNr = m.LfdNr "
    "WHERE m.Aufmassblatt_ID = ?2 ORDER BY m.LfdNr";

// Index of p.Bauleistung_ID, the first point column. The join matches only on Bauleistung_ID = ?1,
// so this column is NULL exactly when no point was found, and ReadMesspunktRow reads the point
// from here on.
constexpr int kPunktColumn = 14;

} // namespace

CMessungIterator::CMessungIterator(CDb& db, int32_t bauleistungID)
    : m_db(db), m_nBauleistungID(bauleistungID)
{
}

void CMessungIterator::PrepareQuery()
{
    // Prepared once per iterator and reused for every sheet; the Reset in Open clears the previous
    // walk before the new ids are bound.
    if (!m_query.IsPrepared())
        m_query = DaoStatement(m_db.m_db.Handle(), QString::fromLatin1(kQuery), "CMessungIterator");
}

bool CMessungIterator::Open(int32_t aufmassblattID)
{
    // Set to the end before anything can throw, so a failed prepare or bind leaves the walk ended;
    // the walk is marked open only after both binds.
    m_bEOF = true;
    m_bFailed = false;
    try {
        PrepareQuery();
        m_query.Reset();
        m_query.Bind(1, m_nBauleistungID);
        m_query.Bind(2, aufmassblattID);
        m_bEOF = false;
        Fetch();
        return true;
    } catch (const DaoException& e) {
        CloseRecordset();
        m_bFailed = true;
        ShowDaoError(e);
        return false;
    }
}

void CMessungIterator::MoveNext()
{
    if (m_bEOF)
        return;
    try {
        Fetch();
    } catch (const DaoException& e) {
        CloseRecordset();
        m_bFailed = true;
        ShowDaoError(e);
    }
}

void CMessungIterator::CloseRecordset()
{
    m_bEOF = true;
    if (m_query.IsPrepared())
        m_query.Reset();
}

void CMessungIterator::Fetch()
{
    if (!m_query.Step()) {
        CloseRecordset();
        return;
    }
    const DaoStatement& q = m_query;
    // The measurement columns come first, so one assignment overwrites the plain measurement part
    // of this object; station and position are not in it and are set below.
    static_cast<Messung_Data&>(*this) = ReadMessungRow(q);
    // Cleared before the NULL check, so a measurement without a point never keeps the previous
    // row's areas or remark.
    m_Punkt = Messpunkt_Data();
    m_bPunkt = !q.ColumnIsNull(kPunktColumn);
    if (!m_bPunkt) {
        m_fStation = 0.0f;
        m_strLZA.clear();
        return;
    }
    m_Punkt = ReadMesspunktRow(q, kPunktColumn);
    m_fStation = m_Punkt.Station;
    m_strLZA = m_Punkt.LZA;
}

void CMessungIterator::BuildRow(CMesspunkt& punkt, const CAufmassblatt& sheet,
                                const CBauleistung& bauleistung) const
{
    punkt.Bauleistung_ID = sheet.Bauleistung_ID;
    punkt.LfdNr = LfdNr;
    punkt.Station = m_fStation;
    punkt.LZA = m_strLZA;
    punkt.Bemerkungen = Bemerkungen;
    // Areas come from the joined point row; TakeMeasurement then adds what comes from the
    // measurement, the sheet and the work item.
    punkt.Flaeche_TS = m_Punkt.Flaeche_TS;
    punkt.Flaeche_BS = m_Punkt.Flaeche_BS;
    punkt.Flaeche_DS = m_Punkt.Flaeche_DS;
    punkt.Flaeche_Decke = m_Punkt.Flaeche_Decke;
    punkt.Flaeche_Gesamt = m_Punkt.Flaeche_Gesamt;
    punkt.Flaeche_TS2 = m_Punkt.Flaeche_TS2;
    punkt.TakeMeasurement(*this, sheet, bauleistung);
}

bool CMessungIterator::Store(const CMessung& messung, bool& added)
{
    // The point keeps its stored areas and remark: they belong to the
    // deduction and the remarks dialog, not to the measurement.
    Messpunkt_Data punkt;
    // When no row exists, the point is added below carrying only the id, number, station and
    // position set here.
    const bool known = m_db.ReadMesspunktRow(m_nBauleistungID, messung.LfdNr, punkt);
    punkt.Bauleistung_ID = m_nBauleistungID;
    punkt.LfdNr = messung.LfdNr;
    punkt.Station = messung.m_fStation;
    punkt.LZA = messung.m_strLZA;

    bool changed = false;
    // When the update does not store, the measurement is added from a copy, and `added` is set
    // whether or not that add succeeds.
    bool stored = m_db.UpdateMessung(messung, changed);
    if (!stored) {
        CMessung row = messung;
        stored = m_db.AddMessung(row);
        added = true;
    }
    // A failed measurement write is not hidden behind a good point write.
    bool pointChanged = false;
    // An existing point that updates returns the measurement result alone. An unknown point, or
    // one whose update fails, is added, which also sets `added`.
    if (known && m_db.UpdateMesspunktRow(punkt, pointChanged))
        return stored;
    added = true;
    return m_db.AddMesspunktRow(punkt) && stored;
}

bool CMessungIterator::Delete(int32_t aufmassblattID, float lfdNr)
{
    // Removes the point of this running number within the iterator's work item together with the
    // measurement; the result is true in every case.
    m_db.DeleteMessung(aufmassblattID, lfdNr);
    m_db.DeleteMesspunkt(m_nBauleistungID, lfdNr);
    return true;
}
