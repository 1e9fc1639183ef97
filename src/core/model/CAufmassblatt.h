#pragma once
// A measurement sheet in memory: its stations, device, counter-poles, dates
// and the layer masks of its five measured series, with the preparation of a
// new sheet for a work item and its place in the work item's sheet order.

#include "core/model/AufmassblattData.h"

#include <QString>
#include <cstdint>

class CBauleistung;
class CDb;
class CGeraetetyp;

class CAufmassblatt : public Aufmassblatt_Data
{
public:
    static constexpr int kSeries = 5;

    // Mask of series 0..4 (MessType1..MessType5); the index is checked by
    // the caller.
    uint8_t GetMessType(int series) const;
    void SetMessType(int series, uint8_t mask);

    // True when any series measures that layer bit.
    bool MeasuresLayer(int layerBit) const;
    // Name of the measuring systematics of a series; empty for a series not
    // measured (mask 0) and for an index outside 0..4.
    QString GetMessTypeName(int series) const;
    // Name of the counter-pole of a series; empty outside 0..4.
    QString GetGegenpolName(CDb& db, int series) const;
    // The device row of GeraeteTyp_ID; its texts emptied when not found.
    void GetGeraetetyp(CDb& db, CGeraetetyp& geraet) const;
    // The device's calibration text, else the stored calibration date.
    QString GetLastKalText(const CGeraetetyp& geraet) const;
    QString GetAufgestelltText() const;

    // Prepares a new sheet for the work item: its id, stations and device,
    // running number 1, and no series for a layer the work item lacks.
    void InitFromBauleistung(const CBauleistung& bauleistung);
    // True when the work item has the layer that series 0..4 start with in
    // the layout the sheet editor makes: surface course, binder, base
    // course 2, base course 1, foundation layer.
    static bool HasLayerOfPlace(const CBauleistung& bauleistung, int series);
    // True when the series is measured and its lowest layer (the layer its
    // values reach down to) is one of the work item's, whatever its place:
    // its values belong under that layer. A layout the sheet editor would
    // not make, as an archive may bring (masks 1, 3, 7), shows every series
    // that measures a layer of the work item.
    bool ShowsSeries(const CBauleistung& bauleistung, int series) const;
    // Sets the mask of each series not shown to 0.
    void ClearSeriesOfMissingLayers(const CBauleistung& bauleistung);

    // Sheet order within a work item: stations, then sheets with partial-work
    // texts first, then the smaller id.
    bool ComesBefore(const CAufmassblatt& other) const;
    // Gives the sheet its running number among the sheets of the work item
    // and moves the sheets behind it up by one (written through `db`).
    int16_t GetSortPosition(CDb& db, int32_t bauleistungID);
};
