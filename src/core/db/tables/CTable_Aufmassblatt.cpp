/*
 * Binds the sheet columns to m_Row and builds the by-id row operations on the TableRowOperations
 * helpers. Each operation hands the sheet's Aufmassblatt_ID as the key, together with a lambda
 * that works on m_Row as the current row. UpdateIfChanged compares the stored row with the given
 * sheet before editing, so an unchanged sheet costs no write unless force is set.
 */
#include "core/db/tables/CTable_Aufmassblatt.h"

#include "core/db/tables/TableRowOperations.h"
#include "core/platform/Clock.h"

CTable_Aufmassblatt::CTable_Aufmassblatt(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_Aufmassblatt::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("Aufmassblatt_ID", m_Row.Aufmassblatt_ID);
    fx.Field("Bauleistung_ID", m_Row.Bauleistung_ID);
    fx.Field("LfdNr", m_Row.LfdNr);
    fx.Field("Station_Anfang", m_Row.Station_Anfang);
    fx.Field("Station_Ende", m_Row.Station_Ende);
    fx.Field("Ort", m_Row.Ort);
    fx.Field("aufgestellt_am", m_Row.aufgestellt_am);
    fx.Field("angelegt_am", m_Row.angelegt_am);
    fx.Field("geaendert_am", m_Row.geaendert_am);
    fx.Field("Bemerkungen", m_Row.Bemerkungen);
    fx.Field("Teilleistung1_ID", m_Row.Teilleistung1_ID);
    fx.Field("Teilleistung2_ID", m_Row.Teilleistung2_ID);
    fx.Field("Teilleistung3_ID", m_Row.Teilleistung3_ID);
    fx.Field("PruefOK", m_Row.PruefOK);
    fx.Field("LastKalDate", m_Row.LastKalDate);
    fx.Field("Teilleistung1", m_Row.Teilleistung1);
    fx.Field("Teilleistung2", m_Row.Teilleistung2);
    fx.Field("Teilleistung3", m_Row.Teilleistung3);
    fx.Field("MessType1", m_Row.MessType1);
    fx.Field("MessType2", m_Row.MessType2);
    fx.Field("MessType3", m_Row.MessType3);
    fx.Field("MessType4", m_Row.MessType4);
    fx.Field("MessType5", m_Row.MessType5);
    fx.Field("GeraeteTyp_ID", m_Row.GeraeteTyp_ID);
    fx.Field("Gegenpol1", m_Row.Gegenpol1);
    fx.Field("Gegenpol2", m_Row.Gegenpol2);
    fx.Field("Gegenpol3", m_Row.Gegenpol3);
    fx.Field("Gegenpol4", m_Row.Gegenpol4);
    fx.Field("Gegenpol5", m_Row.Gegenpol5);
}

void CTable_Aufmassblatt::OpenForBauleistung(int32_t bauleistungId)
{
    // Filtered by work item and ordered by id; ReadAufmassblattRows lists the sheets in this
    // order.
    OpenDynaset("Bauleistung_ID = ?", {bauleistungId}, "Aufmassblatt_ID");
}

bool CTable_Aufmassblatt::DeleteByID(int32_t aufmassblattId)
{
    return DeleteRowByKey(*this, {aufmassblattId});
}

bool CTable_Aufmassblatt::UpdateIfChanged(const Aufmassblatt_Data& sheet, bool& modified,
                                          bool force)
{
    return WriteRowByKey(*this, {sheet.Aufmassblatt_ID}, [&] {
        // Without force, a stored row equal to the sheet counts as success with no write, and
        // modified is left as the caller had it.
        if (!force && m_Row == sheet)
            return true;
        Edit();
        m_Row = sheet;
        // The whole sheet is copied first and then geaendert_am is overwritten, so the stored
        // change time is the time of this write.
        m_Row.geaendert_am = CurrentTime();
        Update();
        // modified is set only on the path that wrote the row.
        modified = true;
        return true;
    });
}

bool CTable_Aufmassblatt::ReadByID(Aufmassblatt_Data& sheet)
{
    // Copies the stored row whole into the caller's sheet.
    return ReadRowByKey(*this, {sheet.Aufmassblatt_ID}, [&] { sheet = m_Row; });
}
