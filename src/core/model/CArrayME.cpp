/*
 * Holds measurements by value and finds them with linear scans, keyed either by exact station and
 * position text or by sheet and running number. Sort first drops duplicates, then orders by
 * station while the running-number sequence stays with the places. AssignLZAIndex has to run
 * before Sort, because the duplicate test compares the position index.
 */
#include "core/model/CArrayME.h"

#include "core/db/CDb.h"
#include "core/db/CDbTransaction.h"

#include <algorithm>
#include <cmath>
#include <utility>

bool CArrayME::Add(CMessung messung)
{
    m_items.push_back(std::move(messung));
    return true;
}

bool CArrayME::SaveAll(CDb& db)
{
    return RunInTransaction(db, [&] {
        for (CMessung& messung : m_items) {
            if (!db.AddMessung(messung))
                return false;
        }
        return true;
    });
}

bool CArrayME::FindByStation(float station, const QString& lza, CMessung& out) const
{
    const auto it = std::find_if(m_items.begin(), m_items.end(), [&](const CMessung& m) {
        // Exact float equality: a station that differs only by rounding does not match.
        return m.m_fStation == station && m.m_strLZA == lza;
    });
    if (it == m_items.end())
        return false;
    out = *it;
    return true;
}

bool CArrayME::Update(const CMessung& messung)
{
    const auto it = std::find_if(m_items.begin(), m_items.end(), [&](const CMessung& m) {
        return m.Aufmassblatt_ID == messung.Aufmassblatt_ID && m.LfdNr == messung.LfdNr;
    });
    if (it == m_items.end())
        return false;
    *it = messung;
    return true;
}

void CArrayME::AssignLZAIndex(const QStringList& names)
{
    for (CMessung& messung : m_items) {
        // When the list holds a text twice, the first matching name wins.
        const qsizetype index = names.indexOf(messung.m_strLZA);
        if (index >= 0)
            messung.m_nLZAIndex = static_cast<int>(index);
    }
}

void CArrayME::RemoveDuplicates()
{
    // The last element fills a removed place and is compared again, so no
    // duplicate survives behind it.
    for (size_t i = 0; i + 1 < m_items.size(); ++i) {
        size_t j = i + 1;
        while (j < m_items.size()) {
            const bool same = m_items[j].m_fStation == m_items[i].m_fStation
                              && m_items[j].m_nLZAIndex == m_items[i].m_nLZAIndex;
            if (!same) {
                ++j;
                continue;
            }
            if (j + 1 < m_items.size())
                m_items[j] = m_items.back();
            m_items.pop_back();
        }
    }
}

void CArrayME::Sort(bool descending)
{
    RemoveDuplicates();
    // Collected after duplicates are gone, so the numbers match the remaining places one to one;
    // e.g. LfdNr 1,2,3 at stations 5,1,3, sorted ascending, give stations 1,3,5 still numbered
    // 1,2,3.
    std::vector<float> lfdNr;
    lfdNr.reserve(m_items.size());
    for (const CMessung& messung : m_items)
        lfdNr.push_back(messung.LfdNr);

    OrderByStation(descending);

    for (size_t i = 0; i < m_items.size(); ++i)
        m_items[i].LfdNr = lfdNr[i];
}

void CArrayME::OrderByStation(bool descending)
{
    std::stable_sort(m_items.begin(), m_items.end(), MessungenNachStation{descending});
}
