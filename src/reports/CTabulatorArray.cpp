#include "reports/CTabulatorArray.h"

#include <cstddef>
#include <cstdint>

int CTabulatorArray::operator[](int i) const
{
    if (i < 0 || i >= GetSize())
        return 0;
    return m_pos[static_cast<std::size_t>(i)];
}

int CTabulatorArray::GetLeft(int i) const
{
    return (*this)[i] + m_nAbstandLinks;
}

int CTabulatorArray::GetRight(int i) const
{
    return (*this)[i] - m_nAbstandRechts;
}

int CTabulatorArray::GetPercent(int i, int p, int n) const
{
    const int64_t span = static_cast<int64_t>((*this)[i]) - (*this)[i + n];
    return static_cast<int>((*this)[i] - ((100 - static_cast<int64_t>(p)) * span) / 100);
}

int CTabulatorArray::GetCenter(int i, int n) const
{
    return (*this)[i] - ((*this)[i] - (*this)[i + n]) / 2;
}
