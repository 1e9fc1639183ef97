/*
 * Declares the device-type recordset. Its columns sit in public fields that DoFieldExchange binds,
 * and the CSmallTableData overrides give each row's display text and numeric id.
 */
#pragma once
// Recordset of table "Geraetetyp" (measuring devices).

#include "core/db/tables/CSmallTableData.h"

#include <QString>

#include <cstdint>

class CTable_Geraetetyp : public CSmallTableData
{
public:
    explicit CTable_Geraetetyp(DaoDatabase& db);

    const char* TableName() const override { return "Geraetetyp"; }

    QString GetDisplayText() const override;
    int GetID() const override;

    int16_t Geraetetyp_ID = 0;
    QString Geraetetyp;
    QString Geraetename;
    QString Lastcalib;
    QString Info;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
