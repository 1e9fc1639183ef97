#pragma once
// Recordset of table "Gegenpol" (counter-poles); knows the names of the
// built-in counter-poles.

#include "core/db/tables/CSmallTableData.h"

#include <QString>

#include <cstdint>

class CTable_Gegenpol : public CSmallTableData
{
public:
    explicit CTable_Gegenpol(DaoDatabase& db);

    const char* TableName() const override { return "Gegenpol"; }

    QString GetDisplayText() const override;
    int GetID() const override;

    // True for the exact (case-sensitive) name of a built-in counter-pole.
    static bool IsBuiltInName(const QString& name);

    QString Gegenpol;
    int16_t Gegenpol_ID = 0;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
