#pragma once
// Recordset of table "Aufmassblatt" (measurement sheets), with the row
// operations on one sheet by its id.

#include "core/model/AufmassblattData.h"
#include "core/platform/DaoRecordset.h"

#include <cstdint>

class CTable_Aufmassblatt : public DaoRecordset
{
public:
    explicit CTable_Aufmassblatt(DaoDatabase& db);

    const char* TableName() const override { return "Aufmassblatt"; }

    // A dynaset of the sheets of one work item, in id order. For a separate
    // instance, never CDb's own; a failure throws DaoException.
    void OpenForBauleistung(int32_t bauleistungId);
    // The row operations below return false for a missing id (no message)
    // and after showing an engine failure. modified is set after a write.
    bool DeleteByID(int32_t aufmassblattId);
    // Writes the sheet when it differs from the stored row, or always with
    // force; the written row gets the current time as geaendert_am (the
    // caller's sheet keeps its own).
    bool UpdateIfChanged(const Aufmassblatt_Data& sheet, bool& modified, bool force);
    // Fills the sheet from the row with the sheet's Aufmassblatt_ID.
    bool ReadByID(Aufmassblatt_Data& sheet);

    Aufmassblatt_Data m_Row;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
