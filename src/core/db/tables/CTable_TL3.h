/*
 * Declares the recordset of partial-work list 3. The name and its 16-bit id are public fields that
 * DoFieldExchange binds.
 */
#pragma once
// Recordset of table "Teilleistung3" (partial-work names of list 3).

#include "core/platform/DaoRecordset.h"

#include <QString>

#include <cstdint>

class CTable_TL3 : public DaoRecordset
{
public:
    explicit CTable_TL3(DaoDatabase& db);

    const char* TableName() const override { return "Teilleistung3"; }

    QString Teilleistung3;
    int16_t Teilleistung3_ID = 0;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
