#include "reports/CAbPageList.h"

#include "core/db/CDb.h"
#include "core/db/tables/CTable_Objekt.h"
#include "core/evaluation/MesspunktList.h"
#include "core/model/BLObjektList.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBauleistung.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"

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

// A sheet met in the point list: its entry (-1 when it cannot be read), its
// station range and where its object search stands.
struct BlattStand
{
    int entry = -1;
    CAufmassblatt blatt;
    int objektPosition = -1;
};

} // namespace

void CAbPageList::Build(CDb& db, int32_t bauleistungId)
{
    m_items.clear();
    MesspunktList punkte;
    punkte.Load(db, bauleistungId, -1, true);
    const BLObjektList objekte = ReadObjekte(db, bauleistungId);
    CBauleistung bauleistung;
    bauleistung.Bauleistung_ID = bauleistungId;
    const bool absteigend = db.GetBauleistung(bauleistung) && bauleistung.IsFlag16();

    std::unordered_map<int32_t, BlattStand> blaetter;
    for (const CMesspunkt& punkt : punkte) {
        const int32_t sheet = punkt.m_nAufmassblattID;
        if (sheet < 0)
            continue;
        auto [found, isNew] = blaetter.try_emplace(sheet);
        BlattStand& stand = found->second;
        if (isNew) {
            stand.blatt.Aufmassblatt_ID = sheet;
            if (db.GetAufmassblatt(stand.blatt)) {
                stand.entry = static_cast<int>(m_items.size());
                m_items.push_back({sheet, 0, 0});
            }
        }
        if (stand.entry < 0)
            continue;
        // The point's row and the object rows the printout puts before it.
        const size_t objektZeilen = objekte.ObjekteVorPunkt(punkt.Station, stand.blatt, stand.objektPosition, absteigend).size();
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
