/*
 * Adds the column def_ZTVT_ID to ZTV_Asphalt, then inserts two ZTV Asphalt rows. Each row is
 * linked to a matching built-in ZTV T row, or to a new one when no row matches. AddDefZTVTField
 * must run before Update, which fills the new column.
 */
#include "core/db/upgrade/CUpdate05.h"

#include "core/model/StringHelpers.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/MessageBox.h"

bool CUpdate05::AddDefZTVTField()
{
    m_FieldInfo.m_strName = QStringLiteral("def_ZTVT_ID");
    m_FieldInfo.m_nType = dbInteger;
    // A failure shows CreateField's engine box first, then this message naming the column.
    if (CreateField(QStringLiteral("ZTV_Asphalt")))
        return true;
    ShowMessage(QStringLiteral("Konnte folgende Felder nicht erstellen:ZTV_Asphalt:def_ZTVT_ID;"));
    return false;
}

bool CUpdate05::Update()
{
    using namespace BuiltInRows;
    try {
        // FindOrAddZTVT runs first, so a ZTV T row it inserts exists before the ZTV Asphalt row
        // that refers to it.
        AddZTVA(kZtvaStB07, FindOrAddZTVT(kZtvtStB95));
        AddZTVA(kZtvaStB07Asphaltoberbau, FindOrAddZTVT(kZtvtStB95Asphaltoberbau));
        return true;
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return false;
    }
}

int CUpdate05::FindOrAddZTVT(const BuiltInRows::ZtvtRow& row)
{
    DaoStatement stmt(m_pDatabase->Handle(),
                      QStringLiteral("SELECT ZTVT_ID, Vorschrift, Fassung, eigene_Def, ED_ATS, "
                                     "AD_ATS FROM ZTVT ORDER BY ZTVT_ID"),
                      "CUpdate05::FindOrAddZTVT");
    const QString vorschrift = QString::fromUtf8(row.vorschrift);
    const QString fassung = QString::fromUtf8(row.fassung);
    // candidate is the first free id from 0 upward, found while the ids are read in ascending
    // order. Example: ids 0, 1 and 3 give 2. Ids 2 and 3 give 0.
    int candidate = 0;
    while (stmt.Step()) {
        const int id = static_cast<int>(stmt.ColumnInt64(0));
        if (id == candidate)
            ++candidate;
        // A match needs both texts, eigene_Def 0 and both limits exactly equal as floats. The
        // first match in id order is returned and nothing is inserted.
        if (stmt.ColumnText(1) == vorschrift && stmt.ColumnText(2) == fassung
            && stmt.ColumnInt64(3) == 0 && stmt.ColumnFloat(4) == row.edAts
            && stmt.ColumnFloat(5) == row.adAts)
            return id;
    }
    // The reading statement is reset before the insert writes to the same table.
    stmt.Reset();
    BuiltInRows::InsertZtvt(*m_pDatabase, row, static_cast<int16_t>(candidate));
    return candidate;
}

void CUpdate05::AddZTVA(const BuiltInRows::ZtvaRow& row, int defZtvtId)
{
    // The ZTV Asphalt id is the highest id plus 1, or 0 for an empty table. The link is the id
    // found or added, not row.defZtvtId.
    BuiltInRows::InsertZtva(*m_pDatabase, row,
                            static_cast<int16_t>(NextIdAfterLast("ZTV_Asphalt", "ZTV_Asphalt_ID")),
                            static_cast<int16_t>(defZtvtId));
}
