#include "reports/CAbPageList.h"

#include "core/db/CDb.h"
#include "core/db/tables/CTable_Objekt.h"
#include "core/model/AufmassblattData.h"
#include "core/model/BLObjektList.h"
#include "core/model/CBauleistung.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoStatement.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The objects of the work item in the order the sheet printout searches
// them; CDb's own object list may hold a dialog's unsaved edits and is left
// alone.
BLObjektList ReadObjekte(CDb& db, int32_t bauleistungId)
{
    BLObjektList objekte;
    try {
        CTable_Objekt rs(db.m_db);
        rs.OpenDynaset("Bauleistung_ID = ?", {bauleistungId});
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CBLObjekt objekt;
            objekt.Station_Anfang = rs.Station_Anfang;
            objekt.Station_Ende = rs.Station_Ende;
            objekte.Add(objekt);
        }
    } catch (const DaoException& error) {
        ShowDaoError(error);
    }
    objekte.Sort();
    return objekte;
}

// A point as the page count needs it: its running number, its station and
// the sheet that prints it (-1: none).
struct Punkt
{
    float lfdNr = 0;
    float station = 0;
    int32_t blatt = -1;
};

// The points in the order the printouts walk them: by running number, then
// as they were stored.
void ReadPunkte(CDb& db, int32_t bauleistungId, std::vector<Punkt>& punkte)
{
    DaoStatement query(db.m_db.Handle(),
                       QStringLiteral("SELECT LfdNr, Station FROM \"Messpunkt\" WHERE Bauleistung_ID = ?1 "
                                      "ORDER BY LfdNr, rowid"),
                       "CAbPageList");
    query.Bind(1, bauleistungId);
    while (query.Step())
        punkte.push_back({query.ColumnFloat(0), query.ColumnFloat(1)});
}

// Each point's sheet, as the work item's point list assigns it: of the
// work item's sheets that measure the point's running number, the one with
// the highest id; of points sharing a running number, only the first.
void ReadBlattJePunkt(CDb& db, int32_t bauleistungId, std::vector<Punkt>& punkte)
{
    std::unordered_map<float, size_t> ersterPunkt;
    ersterPunkt.reserve(punkte.size());
    for (size_t i = 0; i < punkte.size(); ++i)
        ersterPunkt.emplace(punkte[i].lfdNr, i);
    DaoStatement query(db.m_db.Handle(),
                       QStringLiteral("SELECT m.Aufmassblatt_ID, m.LfdNr FROM \"Messung\" AS m "
                                      "JOIN \"Aufmassblatt\" AS a ON a.Aufmassblatt_ID = m.Aufmassblatt_ID "
                                      "WHERE a.Bauleistung_ID = ?1"),
                       "CAbPageList");
    query.Bind(1, bauleistungId);
    while (query.Step()) {
        const auto found = ersterPunkt.find(query.ColumnFloat(1));
        if (found == ersterPunkt.end())
            continue;
        int32_t& blatt = punkte[found->second].blatt;
        blatt = std::max(blatt, static_cast<int32_t>(query.ColumnInt64(0)));
    }
}

// A sheet of the work item: its station range, and once its first point is
// met its entry in the list and where its object search stands.
struct BlattStand
{
    Aufmassblatt_Data blatt;
    int entry = -1;
    int objektPosition = -1;
};

void ReadBlaetter(CDb& db, int32_t bauleistungId, std::unordered_map<int32_t, BlattStand>& blaetter)
{
    DaoStatement query(db.m_db.Handle(),
                       QStringLiteral("SELECT Aufmassblatt_ID, Station_Anfang, Station_Ende FROM \"Aufmassblatt\" "
                                      "WHERE Bauleistung_ID = ?1"),
                       "CAbPageList");
    query.Bind(1, bauleistungId);
    while (query.Step()) {
        BlattStand stand;
        stand.blatt.Aufmassblatt_ID = static_cast<int32_t>(query.ColumnInt64(0));
        stand.blatt.Bauleistung_ID = bauleistungId;
        stand.blatt.Station_Anfang = query.ColumnFloat(1);
        stand.blatt.Station_Ende = query.ColumnFloat(2);
        blaetter.emplace(stand.blatt.Aufmassblatt_ID, stand);
    }
}

} // namespace

void CAbPageList::Build(CDb& db, int32_t bauleistungId)
{
    m_items.clear();
    // Only what the rows need: each point's station and sheet, and the
    // sheets' station ranges, each read with one query.
    std::vector<Punkt> punkte;
    std::unordered_map<int32_t, BlattStand> blaetter;
    try {
        ReadPunkte(db, bauleistungId, punkte);
        ReadBlattJePunkt(db, bauleistungId, punkte);
        ReadBlaetter(db, bauleistungId, blaetter);
    } catch (const DaoException& error) {
        ShowDaoError(error);
    }
    const BLObjektList objekte = ReadObjekte(db, bauleistungId);
    CBauleistung bauleistung;
    bauleistung.Bauleistung_ID = bauleistungId;
    const bool absteigend = db.GetBauleistung(bauleistung) && bauleistung.IsFlag16();

    for (const Punkt& punkt : punkte) {
        const auto found = punkt.blatt < 0 ? blaetter.end() : blaetter.find(punkt.blatt);
        if (found == blaetter.end())
            continue;
        BlattStand& stand = found->second;
        if (stand.entry < 0) {
            stand.entry = static_cast<int>(m_items.size());
            m_items.push_back({punkt.blatt, 0, 0});
        }
        // The point's row and the object rows the printout puts before it.
        const size_t objektZeilen =
            objekte.ObjekteVorPunkt(punkt.station, stand.blatt, stand.objektPosition, absteigend).size();
        m_items[static_cast<size_t>(stand.entry)].m_nZeilen += 1 + static_cast<int>(objektZeilen);
    }
}

int CAbPageList::PagesOf(const CABItem& item)
{
    return (item.m_nZeilen + kZeilenProSeite - 1) / kZeilenProSeite;
}

int CAbPageList::GetPageCount() const
{
    int pages = 0;
    for (const CABItem& item : m_items)
        pages += PagesOf(item);
    return pages;
}

std::optional<CABItem> CAbPageList::FindPage(int page) const
{
    if (page < 1)
        return std::nullopt;
    int before = 0;
    for (const CABItem& item : m_items) {
        const int pages = PagesOf(item);
        if (before + pages >= page)
            return CABItem{item.m_nAufmassblattID, page - before, item.m_nZeilen};
        before += pages;
    }
    return std::nullopt;
}
