#pragma once
// Recordset of table "Objekt" (named station ranges of a work item).

#include "core/platform/DaoRecordset.h"

#include <QString>

#include <cstdint>

class CTable_Objekt : public DaoRecordset
{
public:
    explicit CTable_Objekt(DaoDatabase& db);

    const char* TableName() const override { return "Objekt"; }

    int32_t Bauleistung_ID = 0;
    float Station_Anfang = 0;
    float Station_Ende = 0;
    QString LZA;
    bool Messwerte_erfassen = false;
    int16_t LfdNr = 0;
    QString Name;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
