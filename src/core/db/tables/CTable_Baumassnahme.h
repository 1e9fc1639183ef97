/*
 * Declares the project recordset. Callers read and write the current row through the public m_Row,
 * whose fields DoFieldExchange binds.
 */
#pragma once
// Recordset of table "Baumassnahme" (construction projects).

#include "core/model/BaumassnahmeData.h"
#include "core/platform/DaoRecordset.h"

class CTable_Baumassnahme : public DaoRecordset
{
public:
    explicit CTable_Baumassnahme(DaoDatabase& db);

    const char* TableName() const override { return "Baumassnahme"; }

    Baumassnahme_Data m_Row;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
