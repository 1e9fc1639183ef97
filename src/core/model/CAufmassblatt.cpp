#include "core/model/CAufmassblatt.h"

#include "core/db/CDb.h"
#include "core/db/tables/CTable_Aufmassblatt.h"
#include "core/model/CBauleistung.h"
#include "core/model/CGeraetetyp.h"
#include "core/model/CKonvert.h"
#include "core/model/Messsystematik.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"

#include <algorithm>

namespace {

// Layer bit and presence of the layer that series 0..4 reach down to, from
// the top layer to the bottom one.
struct SeriesLayer
{
    int bit;
    bool (CBauleistung::*present)() const;
};

constexpr SeriesLayer kSeriesLayers[CAufmassblatt::kSeries] = {
    {1, &CBauleistung::HasDeckschicht},
    {2, &CBauleistung::HasBinderschicht},
    {8, &CBauleistung::HasTragschicht2},
    {4, &CBauleistung::HasTragschicht1},
    {16, &CBauleistung::HasFundschicht},
};

// -1 when only a has the text, 1 when only b has it, 0 otherwise.
int CompareText(const QString& a, const QString& b)
{
    if (!a.isEmpty() && b.isEmpty())
        return -1;
    if (a.isEmpty() && !b.isEmpty())
        return 1;
    return 0;
}

// -1, 0 or 1 as a is below, equal to or above b.
template <typename T> int CompareValue(T a, T b)
{
    if (a < b)
        return -1;
    return b < a ? 1 : 0;
}

// The highest running number among the sheets of the work item; 0 when it
// has none or after showing an engine failure.
int HighestLfdNr(CDb& db, int32_t bauleistungID)
{
    try {
        CTable_Aufmassblatt sheets(db.m_db);
        sheets.OpenForBauleistung(bauleistungID);
        int highest = 0;
        for (; !sheets.IsEOF(); sheets.MoveNext())
            highest = std::max<int>(highest, sheets.m_Row.LfdNr);
        return highest;
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return 0;
    }
}

} // namespace

uint8_t CAufmassblatt::GetMessType(int series) const
{
    switch (series) {
    case 0: return MessType1;
    case 1: return MessType2;
    case 2: return MessType3;
    case 3: return MessType4;
    default: return MessType5;
    }
}

void CAufmassblatt::SetMessType(int series, uint8_t mask)
{
    switch (series) {
    case 0: MessType1 = mask; break;
    case 1: MessType2 = mask; break;
    case 2: MessType3 = mask; break;
    case 3: MessType4 = mask; break;
    default: MessType5 = mask; break;
    }
}

bool CAufmassblatt::MeasuresLayer(int layerBit) const
{
    for (int i = 0; i < kSeries; ++i)
        if (GetMessType(i) & layerBit)
            return true;
    return false;
}

QString CAufmassblatt::GetMessTypeName(int series) const
{
    if (series < 0 || series >= kSeries || GetMessType(series) == 0)
        return QString();
    return GetMesssystematikName(GetMessType(series));
}

QString CAufmassblatt::GetGegenpolName(CDb& db, int series) const
{
    const int16_t ids[kSeries] = {Gegenpol1, Gegenpol2, Gegenpol3, Gegenpol4, Gegenpol5};
    if (series < 0 || series >= kSeries)
        return QString();
    return db.GetGegenpolName(ids[series]);
}

void CAufmassblatt::GetGeraetetyp(CDb& db, CGeraetetyp& geraet) const
{
    if (!db.GetGeraetetyp(geraet, GeraeteTyp_ID))
        geraet.Clear();
}

QString CAufmassblatt::GetLastKalText(const CGeraetetyp& geraet) const
{
    if (!geraet.Lastcalib.isEmpty())
        return geraet.Lastcalib;
    return CKonvert::TimeToDateText(LastKalDate);
}

QString CAufmassblatt::GetAufgestelltText() const
{
    return CKonvert::TimeToDateText(aufgestellt_am);
}

void CAufmassblatt::InitFromBauleistung(const CBauleistung& bauleistung)
{
    Bauleistung_ID = bauleistung.Bauleistung_ID;
    Ort.clear();
    PruefOK = false;
    LfdNr = 1;
    Station_Anfang = bauleistung.Station_Anfang;
    Station_Ende = bauleistung.Station_Ende;
    for (int series = 0; series < kSeries; ++series) {
        if (HasLayerOfPlace(bauleistung, series))
            continue;
        const int bit = kSeriesLayers[series].bit;
        for (int i = 0; i < kSeries; ++i)
            SetMessType(i, static_cast<uint8_t>(GetMessType(i) & ~bit));
        SetMessType(series, 0);
    }
    GeraeteTyp_ID = bauleistung.Geraetetyp_ID;
}

bool CAufmassblatt::HasLayerOfPlace(const CBauleistung& bauleistung, int series)
{
    // The layer is bound first: g++ 12's bounds check misreads the index of
    // a member-pointer call made straight through the array element.
    const SeriesLayer& layer = kSeriesLayers[series];
    return (bauleistung.*layer.present)();
}

bool CAufmassblatt::ShowsSeries(const CBauleistung& bauleistung, int series) const
{
    const SeriesLayer* bottom = nullptr;
    for (const SeriesLayer& layer : kSeriesLayers)
        if (GetMessType(series) & layer.bit)
            bottom = &layer;
    return bottom && (bauleistung.*bottom->present)();
}

void CAufmassblatt::ClearSeriesOfMissingLayers(const CBauleistung& bauleistung)
{
    for (int series = 0; series < kSeries; ++series)
        if (!ShowsSeries(bauleistung, series))
            SetMessType(series, 0);
}

bool CAufmassblatt::ComesBefore(const CAufmassblatt& other) const
{
    const int rules[] = {
        CompareValue(Station_Anfang, other.Station_Anfang),
        CompareValue(Station_Ende, other.Station_Ende),
        CompareText(Teilleistung3, other.Teilleistung3),
        CompareText(Teilleistung2, other.Teilleistung2),
        CompareText(Teilleistung1, other.Teilleistung1),
    };
    for (int order : rules)
        if (order != 0)
            return order < 0;
    return !(other.Aufmassblatt_ID < Aufmassblatt_ID);
}

int16_t CAufmassblatt::GetSortPosition(CDb& db, int32_t bauleistungID)
{
    // Walks down from the highest running number rather than from the sheet
    // count: after a delete the numbers have gaps, and starting at the count
    // would give the new sheet a number another sheet still holds. Missing
    // numbers are skipped, so no sheet is compared or written unread.
    for (int b = HighestLfdNr(db, bauleistungID); b >= 1; --b) {
        CAufmassblatt other;
        other.Bauleistung_ID = bauleistungID;
        other.LfdNr = static_cast<int16_t>(b);
        if (!db.FindAufmassblattByLfdNr(other))
            continue;
        if (!ComesBefore(other)) {
            LfdNr = static_cast<int16_t>(b + 1);
            return LfdNr;
        }
        other.LfdNr = static_cast<int16_t>(b + 1);
        db.m_pAufmassblatt->UpdateIfChanged(other, db.m_bModified, false);
    }
    LfdNr = 1;
    return LfdNr;
}
