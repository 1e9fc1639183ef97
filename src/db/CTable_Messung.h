#pragma once
// Recordset of table "Messung" (the measurement rows of the sheets), with
// the row operations on one measurement by its key.

#include "model/MessungData.h"
#include "platform/DaoRecordset.h"

class CTable_Messung : public DaoRecordset
{
public:
    explicit CTable_Messung(DaoDatabase& db);

    const char* TableName() const override { return "Messung"; }

    Messung_Data m_Row;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
