/*
 * Binds the eleven measuring-point columns to m_Row and implements the single-row operations.
 * Delete, read and update pass the (work item, running number) key to the shared helpers in
 * TableRowOperations, together with a lambda that runs on the found row. AddRow works on the
 * recordset directly.
 */
#include "core/db/tables/CTable_Messpunkt.h"

#include "core/db/tables/TableRowOperations.h"

CTable_Messpunkt::CTable_Messpunkt(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_Messpunkt::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("Bauleistung_ID", m_Row.Bauleistung_ID);
    fx.Field("LfdNr", m_Row.LfdNr);
    fx.Field("Station", m_Row.Station);
    fx.Field("LZA", m_Row.LZA);
    // The six area columns go through FieldInSingleColumn, as BaulosM2 does in the defaults table;
    // a new area column needs the same call.
    fx.FieldInSingleColumn("Flaeche_BS", m_Row.Flaeche_BS);
    fx.FieldInSingleColumn("Flaeche_Decke", m_Row.Flaeche_Decke);
    fx.FieldInSingleColumn("Flaeche_DS", m_Row.Flaeche_DS);
    fx.FieldInSingleColumn("Flaeche_Gesamt", m_Row.Flaeche_Gesamt);
    fx.FieldInSingleColumn("Flaeche_TS", m_Row.Flaeche_TS);
    fx.FieldInSingleColumn("Flaeche_TS2", m_Row.Flaeche_TS2);
    fx.Field("Bemerkungen", m_Row.Bemerkungen);
}

bool CTable_Messpunkt::DeleteByKey(int32_t bauleistungId, float lfdNr)
{
    // The key pair is built in the same order, work item then running number, in every key call of
    // this file.
    return DeleteRowByKey(*this, {bauleistungId, lfdNr});
}

bool CTable_Messpunkt::ReadByKey(int32_t bauleistungId, float lfdNr, Messpunkt_Data& point)
{
    // m_Row is copied out only inside the callback, after the helper has positioned on the row
    // with this key.
    return ReadRowByKey(*this, {bauleistungId, lfdNr}, [&] { point = m_Row; });
}

bool CTable_Messpunkt::UpdateIfChanged(const Messpunkt_Data& point, bool& modified)
{
    return WriteRowByKey(*this, {point.Bauleistung_ID, point.LfdNr}, [&] {
        // An unchanged point writes nothing and leaves modified as it was, yet still counts as
        // success.
        if (m_Row == point)
            return true;
        // Edit comes before the assignment and Update after it. modified is set only once Update
        // has returned without throwing.
        Edit();
        m_Row = point;
        Update();
        modified = true;
        return true;
    });
}

bool CTable_Messpunkt::AddRow(const Messpunkt_Data& point, bool& modified)
{
    try {
        // A recordset that cannot be updated yields false without any message.
        if (!CanUpdate())
            return false;
        AddNew();
        m_Row = point;
        Update();
        modified = true;
        return true;
    } catch (const DaoException& e) {
        // An engine failure is shown here and reported as false. modified then stays as it was,
        // because it is set only after Update.
        ShowDaoError(e);
        return false;
    }
}
