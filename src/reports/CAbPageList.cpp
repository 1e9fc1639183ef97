#include "reports/CAbPageList.h"

#include "db/CDb.h"
#include "db/tables/CTable_Objekt.h"
#include "evaluation/MesspunktList.h"
#include "model/BLObjektList.h"
#include "model/CAufmassblatt.h"
#include "model/StringHelpers.h"
#include "platform/DaoException.h"

#include <unordered_map>

namespace {

// The objects of the work item; CDb's own object list may hold a dialog's
// unsaved edits and is left alone.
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
    return objekte;
}

} // namespace

void CAbPageList::Build(CDb& db, int32_t bauleistungId)
{
    m_items.clear();
    MesspunktList punkte;
    punkte.Load(db, bauleistungId, -1, true);
    const BLObjektList objekte = ReadObjekte(db, bauleistungId);

    // Entry index of each sheet met so far; -1 for a sheet that cannot be read.
    std::unordered_map<int32_t, int> index;
    for (const CMesspunkt& punkt : punkte) {
        const int32_t sheet = punkt.m_nAufmassblattID;
        if (sheet < 0)
            continue;
        auto [found, isNew] = index.try_emplace(sheet, -1);
        if (isNew) {
            CAufmassblatt blatt;
            blatt.Aufmassblatt_ID = sheet;
            if (db.GetAufmassblatt(blatt)) {
                found->second = static_cast<int>(m_items.size());
                m_items.push_back({sheet, 0, objekte.CountInRange(blatt.Station_Anfang, blatt.Station_Ende)});
            }
        }
        if (found->second >= 0)
            ++m_items[static_cast<size_t>(found->second)].m_nZeilen;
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
