#include "core/sheet/StationNotation.h"

#include "core/model/CBauleistung.h"
#include "core/model/CKonvert.h"
#include "core/model/StringHelpers.h"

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
    return CBauleistung::FormatStation(station, m_bProfilNr, m_bPlusNotation);
}

float StationNotation::ParseStation(const QString& text) const
{
    QString clean = text;
    CKonvert::CleanNumber(clean);
    return static_cast<float>(LocaleAtof(clean));
}

float StationNotation::StepStation(float station, int n) const
{
    const double step = m_bProfilNr ? 1.0 : m_nAbstand / 1000.0;
    const double moved = static_cast<double>(station) + n * step;
    return ParseStation(FormatStation(static_cast<float>(moved)));
}
