#pragma once
// Recordset of table "Aufmassblatt" (measurement sheets), with the row
// operations on one sheet by its id.

#include "model/AufmassblattData.h"
#include "platform/DaoRecordset.h"

class CTable_Aufmassblatt : public DaoRecordset
{
public:
    explicit CTable_Aufmassblatt(DaoDatabase& db);

    const char* TableName() const override { return "Aufmassblatt"; }

    Aufmassblatt_Data m_Row;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
