/*
 * Declares the TPD recordset. The id, Vorschrift, Fassung and the eigene_Def flag are public
 * fields that DoFieldExchange binds by column name.
 */
#pragma once
// Recordset of table "TPD" (TP D regulations).

#include "core/platform/DaoRecordset.h"

#include <QString>

#include <cstdint>

class CTable_TPD : public DaoRecordset
{
public:
    explicit CTable_TPD(DaoDatabase& db);

    const char* TableName() const override { return "TPD"; }

    int16_t TPD_ID = 0;
    QString Vorschrift;
    QString Fassung;
    bool eigene_Def = false;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
