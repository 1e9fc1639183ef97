/*
 * Keeps grid line positions either as a stored list or as an even pattern (first line, distance,
 * count, and a step from one index on) that operator[] works out on demand. Add turns a pattern
 * into stored lines before it appends. The text helpers read lines through operator[], so they
 * work with either form.
 */
#include "reports/CTabulatorArray.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

int CTabulatorArray::operator[](int i) const
{
    if (i < 0 || i >= GetSize())
        return 0;
    if (m_nEven > 0)
        return m_nFirst - i * m_nDistance - (i >= m_nStepFrom ? m_nStep : 0);
    return m_pos[static_cast<std::size_t>(i)];
}

int CTabulatorArray::GetSize() const
{
    return m_nEven > 0 ? m_nEven : static_cast<int>(m_pos.size());
}

void CTabulatorArray::RemoveAll()
{
    m_pos.clear();
    m_nEven = 0;
}

void CTabulatorArray::Add(int position)
{
    if (m_nEven > 0) {
        // Stored from here on: the even lines become ordinary ones.
        m_pos.reserve(static_cast<std::size_t>(m_nEven) + 1);
        // The lines must be copied while m_nEven is still set, because operator[] only works them
        // out from the pattern then.
        for (int i = 0; i < m_nEven; ++i)
            m_pos.push_back((*this)[i]);
        m_nEven = 0;
    }
    m_pos.push_back(position);
}

void CTabulatorArray::SetEven(int first, int distance, int count, int stepFrom, int step)
{
    RemoveAll();
    m_nEven = std::max(count, 0);
    m_nFirst = first;
    m_nDistance = distance;
    m_nStepFrom = stepFrom;
    m_nStep = step;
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
    // The span is taken in 64 bits so that (100 - p) * span cannot overflow. Example: x[i] 2000,
    // x[i + n] 1000, p 25 gives 2000 - 75000 / 100 = 1250.
    const int64_t span = static_cast<int64_t>((*this)[i]) - (*this)[i + n];
    return static_cast<int>((*this)[i] - ((100 - static_cast<int64_t>(p)) * span) / 100);
}

int CTabulatorArray::GetCenter(int i, int n) const
{
    return (*this)[i] - ((*this)[i] - (*this)[i + n]) / 2;
}
