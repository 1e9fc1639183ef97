#pragma once
// Recordset of table "ZTV_Asphalt" (regulations and their limit values, in
// percent). A new row has no ZTV T row (def_ZTVT_ID -1).

#include "core/platform/DaoRecordset.h"

#include <QString>

#include <cstdint>

class CTable_ZTVA : public DaoRecordset
{
public:
    explicit CTable_ZTVA(DaoDatabase& db);

    const char* TableName() const override { return "ZTV_Asphalt"; }

    // Starts a new row: id 0, empty texts, not user-defined, all limits 0
    // and no ZTV T row.
    void AddNew() override;

    int16_t ZTV_Asphalt_ID = 0;
    QString Vorschrift;
    QString Fassung;
    bool eigene_Def = false;
    float ED_DEBIATS = 0;
    float ED_DEATS = 0;
    float ED_DEBI = 0;
    float ED_DE = 0;
    float ED_TDS = 0;
    float AD_GR_DEBIATS = 0;
    float AD_GR_DEATS = 0;
    float AD_GR_DEBI = 0;
    float AD_GR_DE = 0;
    float AD_GR_TDS = 0;
    float AD_KL_DEBIATS = 0;
    float AD_KL_DEATS = 0;
    float AD_KL_DEBI = 0;
    float AD_KL_DE = 0;
    float AD_KL_DE3 = 0;
    float AD_KL_DE4 = 0;
    float AD_KL_TDS = 0;
    float vergueteter_ME = 0;
    int16_t def_ZTVT_ID = -1; // -1 = no ZTV T row

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
