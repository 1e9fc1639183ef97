#pragma once
// One measurement of a sheet: the five series values at one station and
// position, and the thickness of each layer they give under the sheet's
// series masks, with the surface-course caps of the special evaluations.

#include "core/evaluation/LayerThickness.h"
#include "core/model/MessungData.h"

#include <QString>

#include <optional>

struct Aufmassblatt_Data;
class CBauleistung;
struct Messpunkt_Data;
class CZTVA;

class CMessung : public Messung_Data
{
public:
    float m_fStation = 0.0f; // km, from the measuring point of the same LfdNr
    QString m_strLZA;        // position across the road
    int m_nLZAIndex = -1;    // index of m_strLZA in the position scheme; -1 = not in it
    // The running number a row of the sheet's grid was loaded with: which
    // stored point the row is. A row the user added has none.
    std::optional<float> m_geladenAls;

    // A new measurement belongs to no sheet yet (Aufmassblatt_ID -1).
    CMessung();

    SeriesValues GetValues() const;
    static SeriesMasks GetMasks(const Aufmassblatt_Data& sheet);

    // Thickness in cm of one layer bit under the sheet's masks.
    double GetThickness(int layerBit, const Aufmassblatt_Data& sheet) const;
    float GetBinderschicht(const Aufmassblatt_Data& sheet) const;
    float GetTragschicht1(const Aufmassblatt_Data& sheet) const;
    float GetTragschicht2(const Aufmassblatt_Data& sheet) const;
    float GetFundationsschicht(const Aufmassblatt_Data& sheet) const;
    // Surface course with the cap of the work item's special evaluation;
    // `capped` tells whether the cap applied.
    float GetCappedDeckschicht(const Aufmassblatt_Data& sheet, const CBauleistung& bauleistung,
                               bool& capped) const;

    // The surface course as the sheet grid shows it ("* 4,8" when capped).
    QString GetDeckschichtText(const Aufmassblatt_Data& sheet,
                               const CBauleistung& bauleistung) const;
    // FormatThickness of a layer, no cap.
    QString GetLayerText(int layerBit, const Aufmassblatt_Data& sheet) const;
    // For the sheet printout: layer index 0 foundation, 1 base course 1,
    // 2 base course 2, 3 binder, 4 surface course (clamped to 0..4).
    // `underLimit` is set when the thickness is above 0 and below the target
    // thickness times the surface-course single-value factor of `ztva`.
    QString GetLayerTextWithLimit(const Aufmassblatt_Data& sheet, const CBauleistung& bauleistung,
                                  const CZTVA& ztva, int layerIndex, bool& underLimit) const;
    QString GetSchicht1Text() const;
    QString GetStationText(const CBauleistung& bauleistung) const;

    // Same station to the metre.
    bool IsAtStation(float station) const;
    void SetFromMesspunkt(const Messung_Data& row, const Messpunkt_Data& punkt);
    static bool IsPositive(double value) { return value > 0.0; }
    void ClearNivHoehen();
};

// The order of a sheet's measurements along its road: by station in the
// work item's direction (descending with `absteigend`; a station that is no
// number first), then by the position's place in the scheme (one the scheme
// lacks first). The grid shows a sheet so and the store numbers it so, so
// that a sheet stored, opened again and stored keeps its numbers.
struct MessungenNachStation
{
    bool absteigend = false;
    bool operator()(const CMessung& a, const CMessung& b) const;
    // The same order of a station and the place of a position in the scheme.
    bool operator()(float stationA, int lzaA, float stationB, int lzaB) const;
};
