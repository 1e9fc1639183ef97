#pragma once
// Recordset of table "ZTVT" (ZTV T regulations; the edition is stored
// before the name).

#include "core/platform/DaoRecordset.h"

#include <QString>

#include <cstdint>

class CTable_ZTVT : public DaoRecordset
{
public:
    explicit CTable_ZTVT(DaoDatabase& db);

    const char* TableName() const override { return "ZTVT"; }

    int16_t ZTVT_ID = 0;
    QString Fassung;
    QString Vorschrift;
    bool eigene_Def = false;
    float ED_ATS = 0;
    float AD_ATS = 0;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
