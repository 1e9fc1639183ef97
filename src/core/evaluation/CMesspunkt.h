#pragma once
// A measuring point of a work item: its running number, station, position,
// remark and partial areas (the [Messpunkt] row), with the layer thicknesses
// of the measurement of the same running number and its levelling heights.

#include "core/model/MesspunktData.h"

#include <QString>

#include <cstdint>

struct Aufmassblatt_Data;
class CBauleistung;
class CMessung;

class CMesspunkt : public Messpunkt_Data
{
public:
    static constexpr int32_t kLageNichtGesetzt = -99999999;

    int32_t m_nAufmassblattID = 0; // sheet whose measurement gave the thicknesses; -1 = none
    // Layer thicknesses in cm (surface course capped); -1 missing, 0 not measured.
    float m_fDeckschicht = 0.0f;
    float m_fBinderschicht = 0.0f;
    float m_fTragschicht1 = 0.0f;
    float m_fTragschicht2 = 0.0f;
    float m_fFundationsschicht = 0.0f;
    uint8_t m_bGekappt = 0; // the surface course was capped
    double Hoehe3 = 0.0;
    double HoeheDeckbuch = 0.0;
    double HoeheDecke = 0.0;
    double Hoehe4 = 0.0;
    double Hoehe5 = 0.0;
    int32_t LageZurAchse = kLageNichtGesetzt;

    // A new point belongs to no work item yet (Bauleistung_ID -1).
    CMesspunkt();

    // Everything 0 or empty, the position number unset.
    void Clear();
    // Takes what the point shows of the sheet's measurement that measured
    // it: the sheet, the layer thicknesses under the sheet's masks (the
    // surface course capped by the work item's special evaluation), the
    // levelling heights and the position.
    void TakeMeasurement(const CMessung& messung, const Aufmassblatt_Data& sheet,
                         const CBauleistung& bauleistung);
    // An inserted point: the running number has a fractional part.
    bool HasFraction() const;
    // True when all five thicknesses are 0 (no measurement merged in).
    bool HasNoThickness() const;
    // The station with three decimals in the CKonvert number type, or "\""
    // when it equals `previous`; `previous` follows the stations written.
    QString GetStationText(int type, float& previous) const;
    // The station in the work item's notation (FormatStationText).
    QString FormatStation(const CBauleistung& bauleistung) const;
    // FormatStation, or the ditto mark "\"" when that text equals `previous`;
    // otherwise `previous` becomes the station text.
    QString FormatStationDitto(QString& previous, const CBauleistung& bauleistung) const;
};

// A station (km) in the work item's notation: "%d" with profile numbers,
// else three decimals as "12 + 034" (plus notation) or "12,034".
QString FormatStationText(float station, const CBauleistung& bauleistung);
