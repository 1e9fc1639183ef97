/*
 * Reads one measurement's layer thicknesses through the layer masks of its sheet. GetThickness
 * feeds every getter and text. The surface course can be replaced by the cap that the work item's
 * special evaluation defines, both as a value and as a text. GetLayerTextWithLimit pairs each
 * layer with its target, tests the thickness against the target scaled by the ZTVA factor, and
 * returns the shown text. Measurements can be matched to a station at metre resolution and ordered
 * by station, then LZA index, in either direction.
 */
#include "core/evaluation/CMessung.h"

#include "core/evaluation/CMesspunkt.h"
#include "core/evaluation/Messwert.h"
#include "core/model/AufmassblattData.h"
#include "core/model/CBauleistung.h"
#include "core/model/CZTVA.h"
#include "core/model/MesspunktData.h"
#include "core/model/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

// km to whole metres, rounded half up by adding 0.5 before truncating: 12.0344 km gives 12034.4 +
// 0.5 = 12034.9, which becomes 12034.
int Metres(float km) { return TruncateToInt(static_cast<double>(km) * 1000.0 + 0.5); }

} // namespace

CMessung::CMessung()
{
    Aufmassblatt_ID = -1;
}

SeriesValues CMessung::GetValues() const
{
    // The five series values and the sheet's five masks are in the same order. LayerThickness
    // picks a layer out of them by its bit.
    return {Schicht1, Schicht2, Schicht3, Schicht4, Schicht5};
}

SeriesMasks CMessung::GetMasks(const Aufmassblatt_Data& sheet)
{
    return {sheet.MessType1, sheet.MessType2, sheet.MessType3, sheet.MessType4, sheet.MessType5};
}

double CMessung::GetThickness(int layerBit, const Aufmassblatt_Data& sheet) const
{
    return LayerThickness(GetMasks(sheet), GetValues(), layerBit);
}

float CMessung::GetBinderschicht(const Aufmassblatt_Data& sheet) const
{
    return static_cast<float>(GetThickness(kLayerBinderschicht, sheet));
}

float CMessung::GetTragschicht1(const Aufmassblatt_Data& sheet) const
{
    return static_cast<float>(GetThickness(kLayerTragschicht1, sheet));
}

float CMessung::GetTragschicht2(const Aufmassblatt_Data& sheet) const
{
    return static_cast<float>(GetThickness(kLayerTragschicht2, sheet));
}

float CMessung::GetFundationsschicht(const Aufmassblatt_Data& sheet) const
{
    return static_cast<float>(GetThickness(kLayerFundationsschicht, sheet));
}

float CMessung::GetCappedDeckschicht(const Aufmassblatt_Data& sheet,
                                     const CBauleistung& bauleistung, bool& capped) const
{
    const double thickness = GetThickness(kLayerDeckschicht, sheet);
    const DeckschichtCap cap =
        FindDeckschichtCap(thickness, bauleistung.SpAuswertung, bauleistung.Deckschicht_ID);
    capped = cap.applies;
    // When no cap applies, the double thickness is narrowed to float here.
    return cap.applies ? cap.value : static_cast<float>(thickness);
}

QString CMessung::GetDeckschichtText(const Aufmassblatt_Data& sheet,
                                     const CBauleistung& bauleistung) const
{
    const double thickness = GetThickness(kLayerDeckschicht, sheet);
    const DeckschichtCap cap =
        FindDeckschichtCap(thickness, bauleistung.SpAuswertung, bauleistung.Deckschicht_ID);
    // A cap carries its own text, which is returned as is instead of a formatted thickness.
    return cap.applies ? cap.text : FormatThickness(thickness);
}

QString CMessung::GetLayerText(int layerBit, const Aufmassblatt_Data& sheet) const
{
    return FormatThickness(GetThickness(layerBit, sheet));
}

QString CMessung::GetLayerTextWithLimit(const Aufmassblatt_Data& sheet,
                                        const CBauleistung& bauleistung, const CZTVA& ztva,
                                        int layerIndex, bool& underLimit) const
{
    struct Layer
    {
        int bit;
        float soll;
    };
    const Layer layers[] = {
        {kLayerFundationsschicht, bauleistung.Soll_Fundschicht},
        {kLayerTragschicht1, bauleistung.Soll_Tragschicht},
        {kLayerTragschicht2, bauleistung.Soll_Tragschicht2},
        {kLayerBinderschicht, bauleistung.Soll_Abi1},
        {kLayerDeckschicht, bauleistung.Soll_Deckschicht},
    };
    // An index outside 0..4 is clamped to the nearest layer, so 7 reads the surface course and -1
    // the foundation.
    const int index = std::clamp(layerIndex, 0, 4);
    const Layer& layer = layers[index];
    const double thickness = GetThickness(layer.bit, sheet);
    // Compared as the evaluation compares: the thickness as it reads it
    // against the limit of the target as its field shows it, with the two
    // digits the limit is printed with.
    const Dezimal grenze = (CBauleistung::Soll(layer.soll) * ztva.FaktorED_DE()).Gerundet(2);
    // A thickness of 0 or a missing one (-1) is never marked under the limit.
    underLimit = thickness > 0.0 && GemessenerWert(thickness) < grenze;
    // The limit test above used the thickness before any cap. Only the text shown for the surface
    // course is capped.
    if (index == 4)
        return GetDeckschichtText(sheet, bauleistung);
    return GetLayerText(layer.bit, sheet);
}

QString CMessung::GetSchicht1Text() const
{
    return FormatThickness(Schicht1);
}

QString CMessung::GetStationText(const CBauleistung& bauleistung) const
{
    return FormatStationText(m_fStation, bauleistung);
}

bool CMessung::IsAtStation(float station) const
{
    // Stations that round to the same metre match: 12.0344 and 12.0336 km both give 12034.
    return Metres(m_fStation) == Metres(station);
}

void CMessung::SetFromMesspunkt(const Messung_Data& row, const Messpunkt_Data& punkt)
{
    // The whole base record is copied first, and then station and LZA are taken from the point, so
    // they replace whatever the row held.
    static_cast<Messung_Data&>(*this) = row;
    m_fStation = punkt.Station;
    m_strLZA = punkt.LZA;
}

void CMessung::ClearNivHoehen()
{
    Hoehe3 = 0.0;
    HoeheDeckbuch = 0.0;
    HoeheDecke = 0.0;
    Hoehe4 = 0.0;
    Hoehe5 = 0.0;
}

bool MessungenNachStation::operator()(const CMessung& a, const CMessung& b) const
{
    return (*this)(a.m_fStation, a.m_nLZAIndex, b.m_fStation, b.m_nLZAIndex);
}

bool MessungenNachStation::operator()(float stationA, int lzaA, float stationB, int lzaB) const
{
    const auto key = [](float station) {
        // Every comparison with NaN is false and would break the ordering. A NaN station therefore
        // sorts as the lowest: first when ascending, last when descending.
        return std::isnan(station) ? -HUGE_VAL : static_cast<double>(station);
    };
    const double sa = key(stationA);
    const double sb = key(stationB);
    if (sa != sb)
        return absteigend ? sa > sb : sa < sb;
    // Equal stations are ordered by LZA index ascending in both directions.
    return lzaA < lzaB;
}
