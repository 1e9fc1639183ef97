/*
 * Builds the in-memory point list of a work item. LoadPoints reads every measuring point in
 * running-number order, and MergeMeasurements walks each sheet's measurements and hands each one
 * to the first point of its number. An unordered map from running number to first index spares
 * those lookups, FindByLfdNr and Replace a scan from the start. Load also records the highest
 * number it saw and whether every sheet was merged, and AppendRun relies on both to add a freshly
 * stored run without reading it back. LoadForSheet builds the list from one sheet's measurements
 * instead.
 */
#include "core/evaluation/MesspunktList.h"

#include "core/db/CDb.h"
#include "core/db/TableRows.h"
#include "core/db/tables/CTable_Aufmassblatt.h"
#include "core/evaluation/CMessungIterator.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBauleistung.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoStatement.h"

#include <algorithm>
#include <utility>

namespace {

// The sheets of a work item in id order, so that every load merges them the
// same way whatever order the database returns.
std::vector<CAufmassblatt> ReadSheets(CDb& db, int32_t bauleistungID)
{
    std::vector<CAufmassblatt> sheets;
    CTable_Aufmassblatt rs(db.m_db);
    // Ordered by Aufmassblatt_ID, so when two sheets measure the same running number, the sheet
    // with the higher id is merged last.
    rs.OpenDynaset("Bauleistung_ID = ?", {bauleistungID}, "Aufmassblatt_ID");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAufmassblatt sheet;
        static_cast<Aufmassblatt_Data&>(sheet) = rs.m_Row;
        sheets.push_back(sheet);
    }
    return sheets;
}

CBauleistung ReadBauleistung(CDb& db, int32_t bauleistungID)
{
    CBauleistung bauleistung;
    bauleistung.Bauleistung_ID = bauleistungID;
    // Only the id is set before the read; every other field comes from GetBauleistung.
    db.GetBauleistung(bauleistung);
    return bauleistung;
}

} // namespace

void MesspunktList::RemoveAll()
{
    m_points.clear();
    // The index, the highest number and the all-sheets flag are reset together with the points, so
    // AppendRun refuses until the next complete Load.
    m_firstIndex.clear();
    m_hoechsteGeleseneNr.reset();
    m_bAlleMessungen = false;
}

void MesspunktList::Append(CMesspunkt punkt)
{
    // The index is taken before push_back, when it equals the new entry's position: with 3 points
    // the new one gets 3. emplace keeps an existing key, so a duplicate number keeps pointing at
    // its first point.
    m_firstIndex.emplace(punkt.LfdNr, GetCount());
    m_points.push_back(std::move(punkt));
}

void MesspunktList::IndexAll()
{
    m_firstIndex.clear();
    m_firstIndex.reserve(m_points.size());
    for (size_t i = 0; i < m_points.size(); ++i)
        m_firstIndex.emplace(m_points[i].LfdNr, static_cast<int>(i));
}

int MesspunktList::IndexOfLfdNr(float lfdNr) const
{
    // Exact float equality: a stored 1.4999999 is not found under 1.5.
    const auto it = m_firstIndex.find(lfdNr);
    return it == m_firstIndex.end() ? -1 : it->second;
}

void MesspunktList::LoadPoints(CDb& db, int32_t bauleistungID)
{
    // One query for all points: storing a sheet loads the list each time.
    DaoStatement query(db.m_db.Handle(),
                       QStringLiteral("SELECT Bauleistung_ID, LfdNr, Station, LZA, Flaeche_BS, "
                                      "Flaeche_Decke, Flaeche_DS, Flaeche_Gesamt, Flaeche_TS, "
                                      "Flaeche_TS2, Bemerkungen FROM \"Messpunkt\" "
                                      "WHERE Bauleistung_ID = ?1 ORDER BY LfdNr, rowid"),
                       "MesspunktList::Load");
    // ORDER BY LfdNr, rowid puts duplicates of a number in storage order, so the one indexed first
    // is the one stored first.
    query.Bind(1, bauleistungID);
    // The index is made once the rows are in, in one piece.
    while (query.Step()) {
        CMesspunkt& punkt = m_points.emplace_back();
        static_cast<Messpunkt_Data&>(punkt) = ReadMesspunktRow(query);
        // -1 until a merged measurement claims the point.
        punkt.m_nAufmassblattID = -1;
    }
    IndexAll();
}

bool MesspunktList::MergeMeasurements(CDb& db, int32_t bauleistungID, int32_t skipSheet)
{
    const CBauleistung bauleistung = ReadBauleistung(db, bauleistungID);
    CMessungIterator it(db, bauleistungID);
    bool vollstaendig = true;
    for (const CAufmassblatt& sheet : ReadSheets(db, bauleistungID)) {
        if (sheet.Aufmassblatt_ID == skipSheet)
            continue;
        for (it.Open(sheet.Aufmassblatt_ID); !it.IsEOF(); it.MoveNext()) {
            // Every measurement read counts, even one without a point, so AppendRun cannot place a
            // run on a number some sheet already uses. value_or(it.LfdNr) makes the first number
            // read its own maximum.
            m_hoechsteGeleseneNr = std::max(m_hoechsteGeleseneNr.value_or(it.LfdNr), it.LfdNr);
            const int index = IndexOfLfdNr(it.LfdNr);
            // Only the first point of the number receives the measurement; a measurement whose
            // number has no point is dropped.
            if (index >= 0)
                m_points[static_cast<size_t>(index)].TakeMeasurement(it, sheet, bauleistung);
        }
        // Open and MoveNext catch and show database errors themselves, so one failed sheet does
        // not stop the others; it only clears this flag.
        vollstaendig = vollstaendig && !it.HasFailed();
    }
    return vollstaendig;
}

bool MesspunktList::Load(CDb& db, int32_t bauleistungID, int32_t aufmassblattID, bool includeSheet)
{
    RemoveAll();
    try {
        LoadPoints(db, bauleistungID);
        for (const CMesspunkt& punkt : m_points)
            m_hoechsteGeleseneNr = std::max(m_hoechsteGeleseneNr.value_or(punkt.LfdNr), punkt.LfdNr);
        const bool vollstaendig = MergeMeasurements(db, bauleistungID, includeSheet ? -1 : aufmassblattID);
        // AppendRun is allowed only after a Load that merged every sheet with no failed walk. Find
        // and GetValue pass false, so they disable it.
        m_bAlleMessungen = includeSheet && vollstaendig;
        return true;
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return false;
    }
}

bool MesspunktList::AppendRun(const std::vector<CMessung>& messungen, const CAufmassblatt& sheet,
                              const CBauleistung& bauleistung)
{
    if (messungen.empty())
        return true;
    // Only a run behind every number read goes to the end of the list
    // untouched by others; anything else the caller loads anew.
    const bool dahinter = !m_hoechsteGeleseneNr || messungen.front().LfdNr > *m_hoechsteGeleseneNr;
    const bool aufsteigend = std::adjacent_find(messungen.begin(), messungen.end(),
                                                [](const CMessung& a, const CMessung& b) {
                                                    // Strictly ascending: equal neighbours count as out
                                                    // of order, so a run that repeats a number is
                                                    // refused.
                                                    return !(a.LfdNr < b.LfdNr);
                                                })
                             == messungen.end();
    if (!m_bAlleMessungen || !dahinter || !aufsteigend)
        return false;
    m_points.reserve(m_points.size() + messungen.size());
    m_firstIndex.reserve(m_points.size() + messungen.size());
    for (const CMessung& messung : messungen) {
        // The point row as the import stores it.
        CMesspunkt punkt;
        punkt.Bauleistung_ID = sheet.Bauleistung_ID;
        punkt.LfdNr = messung.LfdNr;
        punkt.Station = messung.m_fStation;
        punkt.LZA = messung.m_strLZA;
        punkt.TakeMeasurement(messung, sheet, bauleistung);
        Append(std::move(punkt));
    }
    // The run is ascending, so its last number is its highest and bounds the next AppendRun.
    m_hoechsteGeleseneNr = messungen.back().LfdNr;
    return true;
}

void MesspunktList::LoadForSheet(CDb& db, int32_t aufmassblattID)
{
    RemoveAll();
    CAufmassblatt sheet;
    sheet.Aufmassblatt_ID = aufmassblattID;
    // An unknown sheet leaves the list empty.
    if (!db.GetAufmassblatt(sheet))
        return;
    const CBauleistung bauleistung = ReadBauleistung(db, sheet.Bauleistung_ID);
    CMessungIterator it(db, sheet.Bauleistung_ID);
    for (it.Open(aufmassblattID); !it.IsEOF(); it.MoveNext()) {
        // Measurements without a point row are left out, as in Load.
        if (!it.HasPunkt())
            continue;
        CMesspunkt punkt;
        it.BuildRow(punkt, sheet, bauleistung);
        // Set after BuildRow, this replaces the measurement's remark BuildRow copied with the
        // point row's remark.
        punkt.Bemerkungen = it.GetPunkt().Bemerkungen;
        Append(std::move(punkt));
    }
}

bool MesspunktList::FindByLfdNr(float lfdNr, CMesspunkt& punkt, bool acceptEmpty) const
{
    const int first = IndexOfLfdNr(lfdNr);
    if (first < 0)
        return false;
    // The scan starts at the number's first entry and checks each later entry's number, so a later
    // duplicate with thicknesses can answer when the first one is empty.
    for (size_t i = static_cast<size_t>(first); i < m_points.size(); ++i) {
        const CMesspunkt& candidate = m_points[i];
        if (candidate.LfdNr == lfdNr && (acceptEmpty || !candidate.HasNoThickness())) {
            punkt = candidate;
            return true;
        }
    }
    return false;
}

void MesspunktList::GetAt(int index, CMesspunkt& punkt) const
{
    if (index >= 0 && index < GetCount()) {
        punkt = m_points[static_cast<size_t>(index)];
        return;
    }
    // An index out of range, negative included, clears the point rather than leaving the caller's
    // old content.
    punkt.Clear();
}

const CMesspunkt* MesspunktList::FindAtStation(int32_t bauleistungID,
                                               const CMesspunkt& punkt) const
{
    // A linear scan with exact float equality on the station and exact string equality on the
    // position; the first match in list order wins.
    const auto it = std::find_if(m_points.begin(), m_points.end(), [&](const CMesspunkt& p) {
        return p.Bauleistung_ID == bauleistungID && p.Station == punkt.Station
               && p.LZA == punkt.LZA;
    });
    return it == m_points.end() ? nullptr : &*it;
}

bool MesspunktList::Find(CDb& db, int32_t bauleistungID, int32_t aufmassblattID, CMesspunkt& punkt)
{
    // Reloads with the caller's sheet left out, so the match carries no thicknesses from that
    // sheet. The list stays in that state afterwards, with AppendRun disabled, and the Load result
    // is not used.
    Load(db, bauleistungID, aufmassblattID, false);
    const CMesspunkt* found = FindAtStation(bauleistungID, punkt);
    if (!found)
        return false;
    punkt = *found;
    return true;
}

float MesspunktList::GetValue(CDb& db, int32_t bauleistungID, int32_t aufmassblattID,
                              const CMesspunkt& punkt)
{
    Load(db, bauleistungID, aufmassblattID, false);
    const CMesspunkt* found = FindAtStation(bauleistungID, punkt);
    return found ? found->LfdNr : -1.0f;
}

bool MesspunktList::Replace(const CMesspunkt& punkt)
{
    const int first = IndexOfLfdNr(punkt.LfdNr);
    if (first < 0)
        return false;
    for (size_t i = static_cast<size_t>(first); i < m_points.size(); ++i) {
        CMesspunkt& entry = m_points[i];
        // Matches on the work item as well as the number and replaces the whole entry; the index
        // needs no update because the number is the same.
        if (entry.Bauleistung_ID == punkt.Bauleistung_ID && entry.LfdNr == punkt.LfdNr) {
            entry = punkt;
            return true;
        }
    }
    return false;
}
