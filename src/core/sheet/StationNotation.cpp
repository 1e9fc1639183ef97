#include "core/sheet/StationNotation.h"

#include "core/model/CBauleistung.h"
#include "core/model/CKonvert.h"
#include "core/model/Eingabezahl.h"
#include "core/model/StringHelpers.h"

#include <cmath>

namespace {

// Whole stations up to these sizes lie so far apart in a float that a step
// or a text made from the whole number gives exactly what writing the
// station and reading it back gives: below 2,000 km a float is exact to
// 6 cm, far within half a metre; below 2^23 profiles exact.
constexpr int64_t kMetreGrenze = 2'000'000;
constexpr int64_t kProfilGrenze = int64_t{1} << 23;

} // namespace

StationNotation::StationNotation(bool profilNr, bool plusNotation, int abstandMeter)
    : m_bProfilNr(profilNr)
    , m_bPlusNotation(plusNotation)
    , m_nAbstand(abstandMeter < 1 ? kAbstandVorgabe : abstandMeter)
{
}

StationNotation StationNotation::Of(const CBauleistung& bauleistung)
{
    return StationNotation(bauleistung.ProfilNr, bauleistung.PlusNotation,
                           bauleistung.Station_Abstand);
}

QString StationNotation::FormatStation(float station) const
{
    // A sheet writes thousands of stations: whole ones skip the text round trip.
    if (const std::optional<int64_t> whole = WholeStation(station))
        return FormatWhole(*whole);
    return CBauleistung::FormatStation(station, m_bProfilNr, m_bPlusNotation);
}

float StationNotation::ParseStation(const QString& text) const
{
    // As a station field keeps it: whole metres (12,3456 is 12 + 346), or
    // whole profiles.
    const Eingabezahl station = LeseStation(text, QString(), m_bProfilNr);
    if (station.Gelesen())
        return static_cast<float>(station.wert);
    QString clean = text;
    CKonvert::CleanNumber(clean);
    return static_cast<float>(LocaleAtof(clean));
}

float StationNotation::StepStation(float station, int n) const
{
    if (const std::optional<int64_t> whole = WholeStation(station)) {
        const int64_t next = *whole + int64_t{n} * (m_bProfilNr ? 1 : m_nAbstand);
        if (WholeStation(FromWhole(next)) == next)
            return FromWhole(next);
    }
    const double step = m_bProfilNr ? 1.0 : m_nAbstand / 1000.0;
    const double moved = static_cast<double>(station) + n * step;
    return ParseStation(FormatStation(static_cast<float>(moved)));
}

std::optional<int64_t> StationNotation::WholeStation(float station) const
{
    if (!std::isfinite(station) || (station == 0.0f && std::signbit(station)))
        return std::nullopt;
    const double scaled = static_cast<double>(station) * (m_bProfilNr ? 1.0 : 1000.0);
    const double whole = std::round(scaled);
    if (std::fabs(whole) >= static_cast<double>(m_bProfilNr ? kProfilGrenze : kMetreGrenze))
        return std::nullopt;
    const auto result = static_cast<int64_t>(whole);
    if (FromWhole(result) != station)
        return std::nullopt;
    return result;
}

float StationNotation::FromWhole(int64_t whole) const
{
    return m_bProfilNr ? static_cast<float>(whole)
                       : static_cast<float>(static_cast<double>(whole) / 1000.0);
}

QString StationNotation::FormatWhole(int64_t whole) const
{
    if (m_bProfilNr)
        return QString::number(whole);
    const int64_t metres = whole < 0 ? -whole : whole;
    QString text;
    text.reserve(12);
    if (whole < 0)
        text += u'-';
    text += QString::number(metres / 1000);
    text += m_bPlusNotation ? QStringLiteral(" + ") : QStringLiteral(",");
    const auto rest = static_cast<int>(metres % 1000);
    text += QChar(u'0' + rest / 100);
    text += QChar(u'0' + rest / 10 % 10);
    text += QChar(u'0' + rest % 10);
    return text;
}
