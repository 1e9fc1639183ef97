/*
 * Declares the measuring-method recordset as a CSmallTableData. Its name and 16-bit id are public
 * fields, bound by DoFieldExchange and returned by the two overrides.
 */
#pragma once
// Recordset of table "Messmethode" (measuring methods).

#include "core/db/tables/CSmallTableData.h"

#include <QString>

#include <cstdint>

class CTable_Messmethode : public CSmallTableData
{
public:
    explicit CTable_Messmethode(DaoDatabase& db);

    const char* TableName() const override { return "Messmethode"; }

    QString GetDisplayText() const override;
    int GetID() const override;

    QString Messmethode;
    int16_t Messmethode_ID = 0;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
