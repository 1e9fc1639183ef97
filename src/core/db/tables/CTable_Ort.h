/*
 * Declares the places recordset. Its two columns, a 16-bit id and a name, are public fields that
 * DoFieldExchange binds.
 */
#pragma once
// Recordset of table "Ort" (places).

#include "core/platform/DaoRecordset.h"

#include <QString>

#include <cstdint>

class CTable_Ort : public DaoRecordset
{
public:
    explicit CTable_Ort(DaoDatabase& db);

    const char* TableName() const override { return "Ort"; }

    int16_t Ort_ID = 0;
    QString Ort;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
