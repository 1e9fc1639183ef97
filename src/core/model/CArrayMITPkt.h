#pragma once
// The readings of a measuring-device file, held by value in file order.
// Written over the point type; CArrayMITPkt is the array of the device-file
// reading CMITPunkt.

#include "core/exchange/CMITPunkt.h"

#include <vector>

template <class Point>
class CArrayMITPktOf
{
public:
    virtual ~CArrayMITPktOf() = default;

    bool Add(const Point& point)
    {
        m_items.push_back(point);
        return true;
    }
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
