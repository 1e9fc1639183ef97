#pragma once
// The readings of a measuring-device file, held by value in file order.
// Written over the point type; CArrayMITPkt is the array of the device-file
// reading CMITPunkt.

#include "core/exchange/CMITPunkt.h"

#include <algorithm>
#include <utility>
#include <vector>

template <class Point>
class CArrayMITPktOf
{
public:
    CArrayMITPktOf() = default;
    // Moved whole: a file's readings change hands without a copy.
    CArrayMITPktOf(const CArrayMITPktOf&) = default;
    CArrayMITPktOf(CArrayMITPktOf&&) noexcept = default;
    CArrayMITPktOf& operator=(const CArrayMITPktOf&) = default;
    CArrayMITPktOf& operator=(CArrayMITPktOf&&) noexcept = default;
    virtual ~CArrayMITPktOf() = default;

    bool Add(Point point)
    {
        m_items.push_back(std::move(point));
        return true;
    }
    // Room for `count` elements, so that adding them moves none.
    void Reserve(int count) { m_items.reserve(static_cast<size_t>(std::max(count, 0))); }
    // Element i, or nullptr outside the array.
    const Point* GetAt(int index) const
    {
        if (index < 0 || index >= GetSize())
            return nullptr;
        return &m_items[static_cast<size_t>(index)];
    }
    Point* GetAt(int index)
    {
        return const_cast<Point*>(static_cast<const CArrayMITPktOf&>(*this).GetAt(index));
    }
    int GetSize() const { return static_cast<int>(m_items.size()); }
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<Point> m_items;
};

using CArrayMITPkt = CArrayMITPktOf<CMITPunkt>;
