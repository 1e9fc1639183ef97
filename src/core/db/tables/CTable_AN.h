/*
 * A CSmallTableData recordset whose current row is held in Auftragnehmer_ID and AN1 to AN3. Lists
 * show AN1 and keep the 16-bit id with it.
 */
#pragma once
// Recordset of table "Auftragnehmer" (contractors).

#include "core/db/tables/CSmallTableData.h"

#include <QString>

#include <cstdint>

class CTable_AN : public CSmallTableData
{
public:
    explicit CTable_AN(DaoDatabase& db);

    const char* TableName() const override { return "Auftragnehmer"; }

    QString GetDisplayText() const override;
    int GetID() const override;

    int16_t Auftragnehmer_ID = 0;
    QString AN1;
    QString AN2;
    QString AN3;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
