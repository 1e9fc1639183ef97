/*
 * A recordset over work items whose current row is held whole in m_Row, a Bauleistung_Data filled
 * through DoFieldExchange.
 */
#pragma once
// Recordset of table "Bauleistung" (work items).

#include "core/model/BauleistungData.h"
#include "core/platform/DaoRecordset.h"

class CTable_Bauleistung : public DaoRecordset
{
public:
    explicit CTable_Bauleistung(DaoDatabase& db);

    const char* TableName() const override { return "Bauleistung"; }

    Bauleistung_Data m_Row;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
