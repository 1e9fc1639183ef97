#pragma once
// Recordset of table "Messpunkt" (measuring points of a work item), with
// the row operations on one point by its key.

#include "core/model/MesspunktData.h"
#include "core/platform/DaoRecordset.h"

#include <cstdint>

class CTable_Messpunkt : public DaoRecordset
{
public:
    explicit CTable_Messpunkt(DaoDatabase& db);

    const char* TableName() const override { return "Messpunkt"; }

    // Row operations by key (work item, running number). They return false
    // for a missing key (no message) and after showing an engine failure;
    // modified is set after a write.
    bool DeleteByKey(int32_t bauleistungId, float lfdNr);
    bool ReadByKey(int32_t bauleistungId, float lfdNr, Messpunkt_Data& point);
    // Writes the point into the row with its key when a column differs.
    bool UpdateIfChanged(const Messpunkt_Data& point, bool& modified);
    // Appends the point as a new row; the current row stays the one it was
    // (points are stored by the thousand, and nothing reads one back).
    bool AddRow(const Messpunkt_Data& point, bool& modified);

    Messpunkt_Data m_Row;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
