/*
 * Adds the flag eigene_Def to TPD, then inserts one ZTV T row and sets the TPD flags.
 * AddEigeneDefField must run before Update, which writes the new column.
 */
#include "core/db/upgrade/CUpdate02.h"

#include "core/db/upgrade/BuiltInRows.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoException.h"

bool CUpdate02::AddEigeneDefField()
{
    // NOT NULL DEFAULT 0, so existing rows read 0 until SetTPDEigeneDef runs.
    DescribeRequiredField(QStringLiteral("eigene_Def"), dbBoolean, 1, QStringLiteral("FALSE"));
    return CreateField(QStringLiteral("TPD"));
}

bool CUpdate02::Update()
{
    try {
        // Both steps throw DaoException. A failure in the first skips the second, and a row
        // already inserted stays.
        AddZTVTAsphaltoberbau();
        SetTPDEigeneDef();
        return true;
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return false;
    }
}

void CUpdate02::AddZTVTAsphaltoberbau()
{
    // On an empty ZTVT table the id is 0, the same as the constant's id; otherwise it is the
    // highest id plus 1.
    BuiltInRows::InsertZtvt(*m_pDatabase, BuiltInRows::kZtvtStB95Asphaltoberbau,
                            static_cast<int16_t>(NextIdAfterLast("ZTVT", "ZTVT_ID")));
}

void CUpdate02::SetTPDEigeneDef()
{
    // Only the one regulation that came with the program is built in.
    m_pDatabase->Execute(QStringLiteral("UPDATE TPD SET eigene_Def = CASE WHEN Vorschrift = ? AND "
                                        "Fassung = ? THEN 0 ELSE 1 END"),
                         {QStringLiteral("TPD - StB 89"), QStringLiteral("89")});
}
