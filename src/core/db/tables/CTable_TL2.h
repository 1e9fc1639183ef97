/*
 * Declares the recordset of partial-work list 2. The name and its 16-bit id are public fields that
 * DoFieldExchange binds.
 */
#pragma once
// Recordset of table "Teilleistung2" (partial-work names of list 2).

#include "core/platform/DaoRecordset.h"

#include <QString>

#include <cstdint>

class CTable_TL2 : public DaoRecordset
{
public:
    explicit CTable_TL2(DaoDatabase& db);

    const char* TableName() const override { return "Teilleistung2"; }

    QString Teilleistung2;
    int16_t Teilleistung2_ID = 0;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
