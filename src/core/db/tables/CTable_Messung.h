#pragma once
// Recordset of table "Messung" (the measurement rows of the sheets), with
// the row operations on one measurement by its key.

#include "core/model/MessungData.h"
#include "core/platform/DaoRecordset.h"

#include <cstdint>

class CTable_Messung : public DaoRecordset
{
public:
    explicit CTable_Messung(DaoDatabase& db);

    const char* TableName() const override { return "Messung"; }

    // Writes the measurement into the row with its key (sheet, running
    // number) when a series value, the remark or a height differs; the
    // position across the road alone does not count. False for a missing key
    // (no message) and after showing an engine failure; modified is set
    // after a write.
    bool UpdateIfChanged(const Messung_Data& measurement, bool& modified);
    bool DeleteByKey(int32_t aufmassblattId, float lfdNr);

    Messung_Data m_Row;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
