#include "core/workitem/AbrBereichPunkte.h"

#include "core/db/CDb.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoStatement.h"

#include <algorithm>

namespace {

int Whole(float lfdNr)
{
    return static_cast<int>(lfdNr);
}

} // namespace

bool AbrBereichPunkte::Load(CDb& db, int32_t bauleistungId)
{
    m_nachStation.clear();
    m_nachLfdNr.clear();
    try {
        DaoStatement stmt(db.m_db.Handle(),
                          QStringLiteral("SELECT LfdNr, Station FROM Messpunkt "
                                         "WHERE Bauleistung_ID = ? ORDER BY LfdNr"),
                          "AbrBereichPunkte::Load");
        stmt.Bind(1, bauleistungId);
        while (stmt.Step())
            m_nachLfdNr.push_back({stmt.ColumnFloat(0), stmt.ColumnFloat(1)});
    } catch (const DaoException& e) {
        m_nachLfdNr.clear();
        ShowDaoError(e);
        return false;
    }
    m_nachStation = m_nachLfdNr;
    std::stable_sort(m_nachStation.begin(), m_nachStation.end(),
                     [](const Punkt& a, const Punkt& b) { return a.station < b.station; });
    return true;
}

std::optional<float> AbrBereichPunkte::StationOf(int lfdNr) const
{
    const float key = static_cast<float>(lfdNr);
    const auto it = std::lower_bound(m_nachLfdNr.begin(), m_nachLfdNr.end(), key,
                                     [](const Punkt& p, float k) { return p.lfdNr < k; });
    if (it == m_nachLfdNr.end() || it->lfdNr != key)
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
    int n = from;
    while (n > 1) {
        const std::optional<float> s = StationOf(n - 1);
        if (!s || *s < x || *s > r)
            break;
        --n;
    }
    return n;
}

int AbrBereichPunkte::LastForEnd(float x, int von, int bis, int maxLfdNr) const
{
    const int from = bis >= 0 ? bis : von;
    if (from < 0)
        return FindLastPointUpTo(x);
    const float r = ReferenceStation(from);
    if (x < r)
        return FindLastPointUpTo(x);
    int n = from;
    while (n < maxLfdNr) {
        const std::optional<float> s = StationOf(n + 1);
        if (!s || *s < r || *s > x)
            break;
        ++n;
    }
    return n;
}
