#pragma once
// Recordset of table "Lage_zur_Achse" (position schemes: the position
// names of a scheme separated by ";").

#include "core/platform/DaoRecordset.h"

#include <QString>

#include <cstdint>

class CTable_LZA : public DaoRecordset
{
public:
    explicit CTable_LZA(DaoDatabase& db);

    const char* TableName() const override { return "Lage_zur_Achse"; }

    int16_t LZA_ID = 0;
    QString LZA;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
