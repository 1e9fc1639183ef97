#pragma once
// Recordset of table "Standard", whose one row holds the defaults. The
// table has no index: its first row is read.

#include "core/model/StandardData.h"
#include "core/platform/DaoRecordset.h"

class CTable_Standard : public DaoRecordset
{
public:
    explicit CTable_Standard(DaoDatabase& db);

    const char* TableName() const override { return "Standard"; }

    Standard_Data m_Row;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
