/*
 * Implements the schema helpers shared by the upgrade steps. Column creation goes through the
 * member m_FieldInfo: a caller fills it directly, through DescribeRequiredField, or from a field
 * table in CreateFields, and CreateFieldIn turns it into ALTER TABLE ... ADD COLUMN. m_FieldInfo
 * lives as long as the object, so a member that a call does not set keeps its earlier value for
 * the next column. Type changes and relationship drops collect their work in an
 * UpgradeTableRebuild and run it only when something changed. The id helpers read MAX of an id
 * column.
 */
#include "core/db/upgrade/CDbUpdate.h"

#include "core/db/upgrade/UpgradeTableRebuild.h"
#include "core/model/NumberText.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoFieldExchange.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/MessageBox.h"

namespace {

// Any type not listed, dbText among them, maps to Text.
DaoType EngineTypeOf(int16_t type)
{
    switch (type) {
    case dbBoolean:
        return DaoType::Bool;
    case dbByte:
        return DaoType::Byte;
    case dbInteger:
        return DaoType::Short;
    case dbLong:
        return DaoType::Long;
    case dbSingle:
        return DaoType::Single;
    case dbDouble:
        return DaoType::Double;
    default:
        return DaoType::Text;
    }
}

// The default as an SQL literal: the description holds numbers and the
// Boolean words only, so the literal is always a number.
QString DefaultLiteral(const QString& value)
{
    // "FALSE" becomes "0" and "TRUE" becomes "1". Anything else goes through ParseLeadingInt and
    // is printed as a number, so the text of the description never reaches the SQL as written.
    if (value.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    if (value.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("1");
    return QString::number(ParseLeadingInt(value));
}

QString FailedFieldText(const QString& table, const QString& column)
{
    // No space follows the colon, and the entry ends with ';'; this is the same "table:column;"
    // format that CUpdate03::AddFields builds.
    return QStringLiteral("Konnte folgende Felder nicht erstellen:") + table + u':' + column + u';';
}

} // namespace

const char* SqlTypeOfField(int16_t type)
{
    return SqlTypeName(EngineTypeOf(type));
}

bool CDbUpdate::CreateFields(const QString& table, std::span<const DbFieldDef> fields)
{
    // Each field overwrites name, type, size, zero-length and default. m_bRequired and
    // m_lAttributes are not touched and keep what an earlier call set.
    for (const DbFieldDef& field : fields) {
        m_FieldInfo.m_nType = field.type;
        m_FieldInfo.m_strName = QString::fromLatin1(field.name);
        m_FieldInfo.m_lSize = field.size;
        m_FieldInfo.m_bAllowZeroLength = field.type == dbText;
        // Only integer types get a default. The others get an empty one, which means no DEFAULT
        // clause.
        m_FieldInfo.m_strDefaultValue = field.type == dbInteger || field.type == dbLong
                                            ? QString::number(field.defaultValue)
                                            : QString();
        // Columns created before a failure stay in the table.
        if (!CreateFieldIn(table)) {
            ShowMessage(FailedFieldText(table, m_FieldInfo.m_strName));
            return false;
        }
    }
    return true;
}

bool CDbUpdate::CreateTypedField(const QString& table, int16_t type, const char* name)
{
    // The default 0 becomes "0" for dbInteger and dbLong, so those columns get DEFAULT 0.
    const DbFieldDef field{name, type, 0, 0};
    return CreateFields(table, std::span(&field, 1));
}

bool CDbUpdate::CreateField(const QString& table)
{
    // Name, type, required flag and default stay as the caller described them.
    m_FieldInfo.m_lSize = 0;
    m_FieldInfo.m_bAllowZeroLength = false;
    return CreateFieldIn(table);
}

bool CDbUpdate::CreateFieldIn(const QString& table)
{
    // Only the name, type, required flag and default reach the statement.
    QString sql = QStringLiteral("ALTER TABLE ") + QuotedName(table)
                  + QStringLiteral(" ADD COLUMN ") + QuotedName(m_FieldInfo.m_strName) + u' '
                  + QLatin1String(SqlTypeOfField(m_FieldInfo.m_nType));
    const bool hasDefault = !m_FieldInfo.m_strDefaultValue.isEmpty();
    // The engine can add a required column only together with its default.
    if (m_FieldInfo.m_bRequired && hasDefault)
        sql += QStringLiteral(" NOT NULL");
    // Example: DescribeRequiredField with "FALSE" gives a statement that ends in " NOT NULL
    // DEFAULT 0".
    if (hasDefault)
        sql += QStringLiteral(" DEFAULT ") + DefaultLiteral(m_FieldInfo.m_strDefaultValue);
    try {
        m_pDatabase->Execute(sql);
        return true;
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return false;
    }
}

bool CDbUpdate::ExecuteSQL(const QString& sql, const QString& context)
{
    try {
        m_pDatabase->Execute(sql);
        return true;
    } catch (const DaoException& e) {
        // GetExceptionText combines the engine's text with the context, for example the "Fehler:
        // ..." strings of CUpdate03.
        ShowMessage(GetExceptionText(e, context));
        return false;
    }
}

void CDbUpdate::ChangeColumnTypes(const QString& table, const QStringList& columns, int16_t type)
{
    UpgradeTableRebuild rebuild(*m_pDatabase, table);
    bool changed = false;
    // |= still tries every column after one reports a change, where || would skip the rest.
    for (const QString& column : columns)
        changed |= rebuild.SetColumnType(column, QLatin1String(SqlTypeOfField(type)));
    // When every column already has the type, the table is not rebuilt.
    if (changed)
        rebuild.Run();
}

void CDbUpdate::DropRelationships(const QString& table, const QStringList& names)
{
    UpgradeTableRebuild rebuild(*m_pDatabase, table);
    bool dropped = false;
    // Every name is tried, for the same reason as in ChangeColumnTypes.
    for (const QString& name : names)
        dropped |= rebuild.DropConstraint(name);
    if (dropped)
        rebuild.Run();
}

void CDbUpdate::DescribeRequiredField(const QString& name, int16_t type, int32_t size,
                                      const QString& defaultValue)
{
    m_FieldInfo.m_strName = name;
    m_FieldInfo.m_nType = type;
    m_FieldInfo.m_lSize = size;
    m_FieldInfo.m_lAttributes = dbFixedField;
    m_FieldInfo.m_bRequired = true;
    m_FieldInfo.m_bAllowZeroLength = false;
    m_FieldInfo.m_strDefaultValue = defaultValue;
}

int CDbUpdate::NextIdAfterLast(const char* table, const char* idColumn)
{
    // Table and column names are quoted; the query has no bound values.
    DaoStatement stmt(m_pDatabase->Handle(),
                      QStringLiteral("SELECT MAX(") + QuotedName(QLatin1String(idColumn))
                          + QStringLiteral(") FROM ") + QuotedName(QLatin1String(table)),
                      "CDbUpdate::NextIdAfterLast");
    // An empty table gives a NULL maximum, and so 0.
    if (!stmt.Step() || stmt.ColumnIsNull(0))
        return 0;
    // Example: stored ids 0, 2 and 4 give 5. The 64-bit value is narrowed to int.
    return static_cast<int>(stmt.ColumnInt64(0)) + 1;
}

int CDbUpdate::NextIdAboveHighest(const char* table, const char* idColumn)
{
    // Examples: an empty table gives 0, raised to 1; a highest id of 0 gives 1; a highest id of 5
    // gives 6.
    return std::max(1, NextIdAfterLast(table, idColumn));
}

bool CDbUpdate::HasRow(const QString& sql, const std::vector<DaoValue>& values)
{
    DaoStatement stmt(m_pDatabase->Handle(), sql, "CDbUpdate::HasRow");
    stmt.BindAll(values);
    // Only the first step is checked; more matching rows do not change the result.
    return stmt.Step();
}
