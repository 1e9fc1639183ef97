/*
 * Adds the boolean eigene_Def column to TPD, then inserts a built-in ZTVT row and marks which TPD
 * rows are user-defined. Both steps run under one error handler.
 */
#include "db/CUpdate02.h"

#include "db/BuiltInRows.h"
#include "model/StringHelpers.h"
#include "platform/DaoDatabase.h"
#include "platform/DaoException.h"

bool CUpdate02::AddEigeneDefField()
{
    m_FieldInfo.m_strName = QStringLiteral("eigene_Def");
    m_FieldInfo.m_nType = dbBoolean;
    m_FieldInfo.m_lSize = 1;
    m_FieldInfo.m_lAttributes = dbFixedField;
    m_FieldInfo.m_bRequired = true;
    m_FieldInfo.m_bAllowZeroLength = false;
    m_FieldInfo.m_strDefaultValue = QStringLiteral("FALSE");
    return CreateField(QStringLiteral("TPD"));
}

bool CUpdate02::Update()
{
    try {
        // A DaoException from either step is shown and reported as false; if the insert throws,
        // the TPD marking is skipped.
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
    // The new row takes the ID after the current last ZTVT_ID, narrowed to 16 bits.
    BuiltInRows::InsertZtvt(*m_pDatabase, BuiltInRows::kZtvtStB95Asphaltoberbau,
                            static_cast<int16_t>(NextIdAfterLast("ZTVT", "ZTVT_ID")));
}

// Rows matching both bound values get 0 and every other row gets 1, so running it again gives the
// same result.
void CUpdate02::SetTPDEigeneDef()
{
    // Only the one regulation that came with the program is built in.
    m_pDatabase->Execute(QStringLiteral("UPDATE TPD SET eigene_Def = CASE WHEN Vorschrift = ? AND "
                                        "Fassung = ? THEN 0 ELSE 1 END"),
                         {QStringLiteral("TPD - StB 89"), QStringLiteral("89")});
}
