#pragma once
// Walks the measurements of one sheet in running-number order, each joined
// with its measuring-point row (station, position, areas, remark), and
// stores or deletes single measurements with their points. One query per
// sheet, so evaluating a work item costs about one read of its rows.

#include "core/evaluation/CMessung.h"
#include "core/model/MesspunktData.h"
#include "core/platform/DaoStatement.h"

#include <cstdint>
#include <vector>

class CAufmassblatt;
class CBauleistung;
class CDb;
class CMesspunkt;

class CMessungIterator : public CMessung
{
public:
    // Measuring points are those of work item `bauleistungID`.
    CMessungIterator(CDb& db, int32_t bauleistungID);
    CMessungIterator(const CMessungIterator&) = delete;
    CMessungIterator& operator=(const CMessungIterator&) = delete;

    // Starts the walk over the sheet's measurements and fetches the first.
    // False (after the error box) when the database fails; the walk is then
    // at its end.
    bool Open(int32_t aufmassblattID);
    bool IsEOF() const { return m_bEOF; }
    // The walk ended early on a database failure (shown), not at the last row.
    bool HasFailed() const { return m_bFailed; }
    void MoveNext();
    void CloseRecordset();

    // The measuring-point row of the current measurement; cleared when it has none.
    const Messpunkt_Data& GetPunkt() const { return m_Punkt; }
    bool HasPunkt() const { return m_bPunkt; }

    // A point of the point list from the current measurement: thicknesses
    // under the sheet's masks (surface course capped), areas and remark of
    // the point row, heights and position of the measurement.
    void BuildRow(CMesspunkt& punkt, const CAufmassblatt& sheet,
                  const CBauleistung& bauleistung) const;

    // Writes a measurement and its measuring point (station and position;
    // the point's areas and remark stay as stored). `added` is set when a
    // row had to be added. False when either write failed.
    bool Store(const CMessung& messung, bool& added);
    // Deletes the measurement (sheet, running number) and the work item's
    // measuring point of that running number.
    bool Delete(int32_t aufmassblattID, float lfdNr);

private:
    void Fetch();
    void PrepareQuery();

    CDb& m_db;
    int32_t m_nBauleistungID;
    DaoStatement m_query;
    bool m_bEOF = true;
    bool m_bFailed = false;
    bool m_bPunkt = false;
    Messpunkt_Data m_Punkt;
};
