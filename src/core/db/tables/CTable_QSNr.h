/*
 * Declares the QSNr recordset. The 16-bit id and the text are public fields that DoFieldExchange
 * binds to their columns.
 */
#pragma once
// Recordset of table "QSNr" (quality-assurance numbers).

#include "core/platform/DaoRecordset.h"

#include <QString>

#include <cstdint>

class CTable_QSNr : public DaoRecordset
{
public:
    explicit CTable_QSNr(DaoDatabase& db);

    const char* TableName() const override { return "QSNr"; }

    int16_t QSNr_ID = 0;
    QString QSNr;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
