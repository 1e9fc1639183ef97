#pragma once
// Recordset of table "Messpunkt" (measuring points of a work item), with
// the row operations on one point by its key.

#include "model/MesspunktData.h"
#include "platform/DaoRecordset.h"

class CTable_Messpunkt : public DaoRecordset
{
public:
    explicit CTable_Messpunkt(DaoDatabase& db);

    const char* TableName() const override { return "Messpunkt"; }

    Messpunkt_Data m_Row;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
