#include "core/db/upgrade/CUpdate03.h"

#include "core/db/upgrade/BuiltInRows.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoException.h"
#include "core/platform/MessageBox.h"

// Each table creation reports its own failure with its context text.
bool CUpdate03::CreateTableMessmethode()
{
    // The text column comes before the id here; the writers name their columns, so the order does
    // not matter to them.
    return ExecuteSQL(QStringLiteral("CREATE TABLE Messmethode (Messmethode TEXT, "
                                     "Messmethode_ID SMALLINT NOT NULL PRIMARY KEY)"),
                      QStringLiteral("Fehler: Kann Tabelle Messmethode nicht erstellen:\n"));
}

bool CUpdate03::CreateTableOrt()
{
    return ExecuteSQL(QStringLiteral("CREATE TABLE Ort (Ort_ID SMALLINT NOT NULL PRIMARY KEY, "
                                     "Ort TEXT)"),
                      QStringLiteral("Fehler: Kann Tabelle Ort nicht erstellen:\n"));
}

bool CUpdate03::AddFields()
{
    struct Column
    {
        const char* table;
        const char* name;
        int16_t type;
    };
    static constexpr Column kColumns[] = {
        {"Bauleistung", "Messmethode_ID", dbInteger}, {"Standard", "Messmethode_ID", dbInteger},
        {"Standard", "OrtAuswertung_ID", dbInteger},  {"Standard", "OrtAufmassblatt_ID", dbInteger},
        {"Standard", "Aufm_AG", dbBoolean},           {"Standard", "Aufm_AN", dbBoolean},
        {"Standard", "Ausw_AG", dbBoolean},           {"Standard", "Ausw_AN", dbBoolean},
    };
    QString failed;
    // Unlike CreateFields, a failure does not stop the loop. All failures are collected and shown
    // in one message at the end.
    for (const Column& column : kColumns) {
        m_FieldInfo.m_strName = QString::fromLatin1(column.name);
        m_FieldInfo.m_nType = column.type;
        // Each failure adds "table:column;", for example "Standard:Aufm_AG;".
        if (!CreateField(QString::fromLatin1(column.table)))
            failed += QString::fromLatin1(column.table) + u':' + m_FieldInfo.m_strName + u';';
    }
    if (failed.isEmpty())
        return true;
    ShowMessage(QStringLiteral("Konnte folgende Felder nicht erstellen:") + failed);
    return false;
}

bool CUpdate03::Update()
{
    // && stops at the first part that fails. The ids stored by AddMessmethode and AddOrt are
    // needed by the later parts, so this order must stay.
    return Guarded([this] { AddMessmethode(); }, "Fehler: Update Messmethode")
           && Guarded([this] { SetBauleistungMessmethode(); }, "Fehler: Update Bauleistung")
           && Guarded([this] { AddOrt(); }, "Fehler: Update Ort")
           && Guarded([this] { SetStandardDefaults(); }, nullptr);
}

void CUpdate03::AddMessmethode()
{
    // Stored in the member because SetBauleistungMessmethode and SetStandardDefaults read it.
    // Example: an empty table gives id 0, the same as the constant's id.
    m_nMessmethodeID = NextIdAfterLast("Messmethode", "Messmethode_ID");
    BuiltInRows::InsertMessmethode(*m_pDatabase, BuiltInRows::kMessmethodeElektromagnetisch,
                                   static_cast<int16_t>(m_nMessmethodeID));
}

void CUpdate03::SetBauleistungMessmethode()
{
    // With no WHERE clause, every work item gets the new method.
    m_pDatabase->Execute(QStringLiteral("UPDATE Bauleistung SET Messmethode_ID = ?"),
                         {m_nMessmethodeID});
}

void CUpdate03::AddOrt()
{
    m_nOrtID = NextIdAfterLast("Ort", "Ort_ID");
    BuiltInRows::InsertOrt(*m_pDatabase, BuiltInRows::kOrt, static_cast<int16_t>(m_nOrtID));
}

// Waehrungs_ID is set to kStandardWaehrungsId; no currency row is inserted here.
void CUpdate03::SetStandardDefaults()
{
    // The defaults name the rows just added, whatever ids they got.
    m_pDatabase->Execute(
        QStringLiteral("UPDATE Standard SET OrtAuswertung_ID = ?, "
                       "OrtAufmassblatt_ID = ?, Messmethode_ID = ?, Aufm_AG = 0, "
                       "Aufm_AN = 0, Ausw_AG = 0, Ausw_AN = 0, Waehrungs_ID = ?"),
        {m_nOrtID, m_nOrtID, m_nMessmethodeID, int32_t{BuiltInRows::kStandardWaehrungsId}});
}

bool CUpdate03::Guarded(const std::function<void()>& part, const char* context)
{
    try {
        part();
        return true;
    } catch (const DaoException& e) {
        // A null context shows the engine's own box instead of a message with the context.
        if (context)
            ShowMessage(GetExceptionText(e, QString::fromLatin1(context)));
        else
            ShowDaoError(e);
        return false;
    }
}
