#include "core/workitem/AbrBereichPunkte.h"

#include "core/db/CDb.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoStatement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int Whole(float lfdNr)
{
    return static_cast<int>(lfdNr);
}

// A running number that is a whole number within int's range.
std::optional<int> WholeNumber(float lfdNr)
{
    if (!(lfdNr >= static_cast<float>(std::numeric_limits<int>::min())
          && lfdNr < -static_cast<float>(std::numeric_limits<int>::min()))
        || std::trunc(lfdNr) != lfdNr)
        return std::nullopt;
    return static_cast<int>(lfdNr);
}

} // namespace

bool AbrBereichPunkte::Load(CDb& db, int32_t bauleistungId)
{
    m_nachStation.clear();
    m_ganze.clear();
    try {
        DaoStatement stmt(db.m_db.Handle(),
                          QStringLiteral("SELECT LfdNr, Station FROM Messpunkt "
                                         "WHERE Bauleistung_ID = ? ORDER BY LfdNr"),
                          "AbrBereichPunkte::Load");
        stmt.Bind(1, bauleistungId);
        while (stmt.Step())
            m_nachStation.push_back({stmt.ColumnFloat(0), stmt.ColumnFloat(1)});
    } catch (const DaoException& e) {
        m_nachStation.clear();
        ShowDaoError(e);
        return false;
    }
    // Read in running-number order; an inserted point (a number with a
    // fraction) has no number of its own to look up or to walk to.
    for (const Punkt& punkt : m_nachStation) {
        if (const std::optional<int> lfdNr = WholeNumber(punkt.lfdNr))
            m_ganze.push_back({*lfdNr, punkt.station});
    }
    std::stable_sort(m_nachStation.begin(), m_nachStation.end(),
                     [](const Punkt& a, const Punkt& b) { return a.station < b.station; });
    return true;
}

std::optional<float> AbrBereichPunkte::StationOf(int lfdNr) const
{
    const auto it = FirstFrom(lfdNr);
    if (it == m_ganze.end() || it->lfdNr != lfdNr)
        return std::nullopt;
    return it->station;
}

int AbrBereichPunkte::FindFirstPointFrom(float x) const
{
    if (m_nachStation.empty())
        return 1;
    const auto it = std::find_if(m_nachStation.begin(), m_nachStation.end(),
                                 [&](const Punkt& p) { return p.station >= x; });
    return Whole(it == m_nachStation.end() ? m_nachStation.back().lfdNr : it->lfdNr);
}

int AbrBereichPunkte::FindLastPointUpTo(float x) const
{
    if (m_nachStation.empty())
        return 1;
    const auto it = std::find_if(m_nachStation.rbegin(), m_nachStation.rend(),
                                 [&](const Punkt& p) { return p.station <= x; });
    return Whole(it == m_nachStation.rend() ? m_nachStation.front().lfdNr : it->lfdNr);
}

float AbrBereichPunkte::ReferenceStation(int lfdNr) const
{
    return StationOf(lfdNr).value_or(0.0f);
}

int AbrBereichPunkte::FirstForStart(float x, int von, int bis) const
{
    const int from = von >= 0 ? von : bis;
    // Without a running number the reference lies before every station.
    if (from < 0)
        return FindFirstPointFrom(x);
    const float r = ReferenceStation(from);
    if (r < x)
        return FindFirstPointFrom(x);
    // Typed before the first point: take in the points before it one by
    // one while they lie between the typed and the reference station; a
    // missing running number ends the walk.
    return Walk(from, -1, 1, x, r);
}

int AbrBereichPunkte::LastForEnd(float x, int von, int bis, int maxLfdNr) const
{
    const int from = bis >= 0 ? bis : von;
    if (from < 0)
        return FindLastPointUpTo(x);
    const float r = ReferenceStation(from);
    if (x < r)
        return FindLastPointUpTo(x);
    return Walk(from, +1, maxLfdNr, r, x);
}

std::vector<AbrBereichPunkte::GanzerPunkt>::const_iterator AbrBereichPunkte::FirstFrom(int lfdNr) const
{
    return std::lower_bound(m_ganze.begin(), m_ganze.end(), lfdNr,
                            [](const GanzerPunkt& p, int k) { return p.lfdNr < k; });
}

int AbrBereichPunkte::Walk(int from, int direction, int limit, float low, float high) const
{
    // One pass over the whole-numbered points from the neighbour of `from`
    // on, instead of a search for every number. Step j reaches number
    // from + j * direction, which stands at index first + (j - 1) *
    // direction while no number is missing.
    const ptrdiff_t size = static_cast<ptrdiff_t>(m_ganze.size());
    ptrdiff_t first = FirstFrom(from) - m_ganze.begin();
    if (direction < 0)
        --first;
    else if (first < size && m_ganze[static_cast<size_t>(first)].lfdNr == from)
        ++first;
    const ptrdiff_t steps = std::max(0, direction > 0 ? limit - from : from - limit);
    const ptrdiff_t room = direction > 0 ? size - first : first + 1;
    const ptrdiff_t stop = first + direction * std::min(steps, room);
    ptrdiff_t i = first;
    for (int expected = from + direction; i != stop; i += direction, expected += direction) {
        const GanzerPunkt& punkt = m_ganze[static_cast<size_t>(i)];
        if (punkt.lfdNr != expected || punkt.station < low || punkt.station > high)
            break;
    }
    // Each step moved the index and the number alike.
    return from + static_cast<int>(i - first);
}
