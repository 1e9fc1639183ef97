/*
 * A CSmallTableData recordset whose current row is held in Auftraggeber_ID and AG1 to AG3. Lists
 * show AG1 and keep the 16-bit id with it.
 */
#pragma once
// Recordset of table "Auftraggeber" (clients).

#include "core/db/tables/CSmallTableData.h"

#include <QString>

#include <cstdint>

class CTable_AG : public CSmallTableData
{
public:
    explicit CTable_AG(DaoDatabase& db);

    const char* TableName() const override { return "Auftraggeber"; }

    QString GetDisplayText() const override;
    int GetID() const override;

    int16_t Auftraggeber_ID = 0;
    QString AG1;
    QString AG2;
    QString AG3;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
