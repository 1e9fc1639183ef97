#pragma once
// The measurements of one sheet, held by value: found by station and
// position, sorted along the road, stored as new [Messung] rows.

#include "core/evaluation/CMessung.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

class CDb;

class CArrayME
{
public:
    virtual ~CArrayME() = default;

    bool Add(CMessung messung);
    // Room for `count` measurements, so that adding them moves none.
    void Reserve(int count) { m_items.reserve(static_cast<size_t>(std::max(count, 0))); }
    void RemoveAll() { m_items.clear(); }
    // Hands the measurements over, leaving the array empty.
    std::vector<CMessung> TakeAll() { return std::exchange(m_items, {}); }
    int GetSize() const { return static_cast<int>(m_items.size()); }
    CMessung& GetAt(int index) { return m_items.at(static_cast<size_t>(index)); }
    const CMessung& GetAt(int index) const { return m_items.at(static_cast<size_t>(index)); }

    // Adds every measurement unchanged, in one transaction; false (and
    // nothing stored) when one add fails.
    bool SaveAll(CDb& db);

    // The first measurement at exactly this station and position text.
    bool FindByStation(float station, const QString& lza, CMessung& out) const;

    // Overwrites the first element with the same sheet and running number.
    bool Update(const CMessung& messung);

    // Position index of every measurement within the scheme's names; a
    // text the scheme lacks keeps its index.
    void AssignLZAIndex(const QStringList& names);

    // Removes duplicates (same station and position index), then orders by
    // station (descending with the flag) and position index. The running
    // numbers stay with the places, so they remain in ascending order.
    void Sort(bool descending);

    // Orders by station (descending with the flag) and position index,
    // keeping every measurement; equal ones keep their order. The running
    // numbers move with their measurements.
    void OrderByStation(bool descending);

private:
    void RemoveDuplicates();

    std::vector<CMessung> m_items;
};
