#include "core/evaluation/CMesspunkt.h"

#include "core/model/CBauleistung.h"
#include "core/model/CKonvert.h"

#include <cmath>

CMesspunkt::CMesspunkt()
{
    Bauleistung_ID = -1;
}

void CMesspunkt::Clear()
{
    *this = CMesspunkt();
    Bauleistung_ID = 0;
}

bool CMesspunkt::HasFraction() const
{
    return LfdNr > std::trunc(LfdNr);
}

bool CMesspunkt::HasNoThickness() const
{
    return m_fDeckschicht == 0.0f && m_fBinderschicht == 0.0f && m_fTragschicht1 == 0.0f
           && m_fTragschicht2 == 0.0f && m_fFundationsschicht == 0.0f;
}

QString CMesspunkt::GetStationText(int type, float& previous) const
{
    if (Station == previous)
        return QStringLiteral("\"");
    previous = Station;
    return CKonvert::FloatToText(Station, type, 3);
}

QString CMesspunkt::FormatStation(const CBauleistung& bauleistung) const
{
    return FormatStationText(Station, bauleistung);
}

QString CMesspunkt::FormatStationDitto(QString& previous, const CBauleistung& bauleistung) const
{
    const QString text = FormatStation(bauleistung);
    if (text == previous)
        return QStringLiteral("\"");
    previous = text;
    return text;
}

QString FormatStationText(float station, const CBauleistung& bauleistung)
{
    return bauleistung.FormatStation(station);
}
