/*
 * Fills a measuring point from the measurement its sheet holds, and turns the point's station into
 * texts. When a station repeats the one before, the text is a ditto mark instead. The ditto
 * helpers keep their state in the caller's `previous`, so one variable must be passed through the
 * rows in the order they are written. GetStationText compares the float stations themselves, while
 * FormatStationDitto compares their formatted texts.
 */
#include "core/evaluation/CMesspunkt.h"

#include "core/evaluation/CMessung.h"
#include "core/model/CBauleistung.h"
#include "core/model/AufmassblattData.h"
#include "core/model/CKonvert.h"

#include <cmath>

CMesspunkt::CMesspunkt()
{
    Bauleistung_ID = -1;
}

void CMesspunkt::Clear()
{
    *this = CMesspunkt();
    // Unlike the constructor's -1, a cleared point has work item 0. The assignment also resets
    // LageZurAchse to its unset mark.
    Bauleistung_ID = 0;
}

void CMesspunkt::TakeMeasurement(const CMessung& messung, const Aufmassblatt_Data& sheet,
                                 const CBauleistung& bauleistung)
{
    m_nAufmassblattID = sheet.Aufmassblatt_ID;
    bool capped = false;
    // `capped` is set by the call and kept as a byte flag next to the capped thickness.
    m_fDeckschicht = messung.GetCappedDeckschicht(sheet, bauleistung, capped);
    m_bGekappt = capped ? 1 : 0;
    m_fBinderschicht = messung.GetBinderschicht(sheet);
    m_fTragschicht1 = messung.GetTragschicht1(sheet);
    m_fTragschicht2 = messung.GetTragschicht2(sheet);
    m_fFundationsschicht = messung.GetFundationsschicht(sheet);
    Hoehe3 = messung.Hoehe3;
    HoeheDeckbuch = messung.HoeheDeckbuch;
    HoeheDecke = messung.HoeheDecke;
    Hoehe4 = messung.Hoehe4;
    Hoehe5 = messung.Hoehe5;
    LageZurAchse = messung.LageZurAchse;
}

bool CMesspunkt::HasFraction() const
{
    // Example: 3.5 is above its truncation 3 and counts as inserted, while 3.0 does not.
    return LfdNr > std::trunc(LfdNr);
}

bool CMesspunkt::HasNoThickness() const
{
    return m_fDeckschicht == 0.0f && m_fBinderschicht == 0.0f && m_fTragschicht1 == 0.0f
           && m_fTragschicht2 == 0.0f && m_fFundationsschicht == 0.0f;
}

QString CMesspunkt::GetStationText(int type, float& previous) const
{
    // The floats are compared exactly. `previous` changes only when the station differs.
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
    // Because the texts are compared, two stations that differ below the notation's precision
    // still get the ditto mark.
    if (text == previous)
        return QStringLiteral("\"");
    previous = text;
    return text;
}

QString FormatStationText(float station, const CBauleistung& bauleistung)
{
    return bauleistung.FormatStation(station);
}
