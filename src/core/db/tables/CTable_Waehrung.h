#pragma once
// Recordset of table "Waehrung" (currencies; the id 255 elsewhere means
// no currency).

#include "core/platform/DaoRecordset.h"

#include <QString>

#include <cstdint>

class CTable_Waehrung : public DaoRecordset
{
public:
    explicit CTable_Waehrung(DaoDatabase& db);

    const char* TableName() const override { return "Waehrung"; }

    uint8_t Waehrungs_ID = 0;
    QString Waehrung;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
