/*
 * Declares the recordset of partial-work list 1. The name and its 16-bit id are public fields that
 * DoFieldExchange binds.
 */
#pragma once
// Recordset of table "Teilleistung1" (partial-work names of list 1).

#include "core/platform/DaoRecordset.h"

#include <QString>

#include <cstdint>

class CTable_TL1 : public DaoRecordset
{
public:
    explicit CTable_TL1(DaoDatabase& db);

    const char* TableName() const override { return "Teilleistung1"; }

    QString Teilleistung1;
    int16_t Teilleistung1_ID = 0;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
