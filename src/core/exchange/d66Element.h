#pragma once
// One point of a levelling file: the height of one level at one station and
// lateral position, all in millimetres, and the order in which the import
// pairs neighbouring levels.

#include <cstdint>

struct d66Element
{
    int32_t m_nCode = 0;    // level code
    int32_t m_nStation = 0; // mm; km = value / 1000000
    int32_t m_nLage = 0;    // lateral position, mm
    int32_t m_nHoehe = 0;   // mm

    bool operator==(const d66Element&) const = default;
};

// Strict order for sorting: station ascending, then lateral position
// ascending, then level code descending, so the levels of one station and
// position follow each other from the top down.
inline bool CompareD66Element(const d66Element& a, const d66Element& b)
{
    if (a.m_nStation != b.m_nStation)
        return a.m_nStation < b.m_nStation;
    if (a.m_nLage != b.m_nLage)
        return a.m_nLage < b.m_nLage;
    return a.m_nCode > b.m_nCode;
}
