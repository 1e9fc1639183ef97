#pragma once
// The schema changes the upgrade steps share: appending columns described by
// a field table or by the object's field description, running one statement
// with a failure message, and the table rebuilds SQLite needs where it cannot
// alter a column's type or drop a relationship. Every upgrade step class
// derives from it.

#include "core/platform/DaoValue.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <vector>

class DaoDatabase;

// Field types of a column description.
enum DaoFieldType : int16_t
{
    dbBoolean = 1,
    dbByte = 2,
    dbInteger = 3,
    dbLong = 4,
    dbSingle = 6,
    dbDouble = 7,
    dbText = 10,
};

constexpr int32_t dbFixedField = 1;

// One row of a static field table.
struct DbFieldDef
{
    const char* name;
    int16_t type;
    int32_t size;         // text length; 0 for the other types
    int32_t defaultValue; // used for dbInteger and dbLong only
};

// Description of the next column to create.
struct DaoFieldInfo
{
    QString m_strName;
    int16_t m_nType = 0;
    int32_t m_lSize = 0;
    int32_t m_lAttributes = 0;
    bool m_bRequired = false;
    bool m_bAllowZeroLength = false;
    QString m_strDefaultValue; // "0", "-99999999", "FALSE"; empty = none
};

// The declared SQL type of a column of the given field type.
const char* SqlTypeOfField(int16_t type);

class CDbUpdate
{
public:
    explicit CDbUpdate(DaoDatabase& db)
        : m_pDatabase(&db)
    {
    }

    // Appends the columns in table order; stops at the first failure, which
    // shows the engine's box and "Konnte folgende Felder nicht erstellen:"
    // with table and column. True when all were created.
    bool CreateFields(const QString& table, std::span<const DbFieldDef> fields);
    bool CreateTypedField(const QString& table, int16_t type, const char* name);
    // Appends the described column after clearing size and allow-zero-length.
    bool CreateField(const QString& table);
    // Appends the described column as it is; an engine failure shows its box.
    bool CreateFieldIn(const QString& table);
    // Runs one statement from code; a failure shows the engine's text (or the
    // context with the code) in a box without icon.
    bool ExecuteSQL(const QString& sql, const QString& context);

    // Gives columns another type, converting their values, with one rebuild
    // of the table; columns of that type already stay as they are. Throws
    // DaoException.
    void ChangeColumnTypes(const QString& table, const QStringList& columns, int16_t type);
    // Drops named relationships of a table with one rebuild; one that does
    // not exist counts as dropped. Throws DaoException.
    void DropRelationships(const QString& table, const QStringList& names);

protected:
    // Describes a required fixed-size column with its default as the next
    // column to create.
    void DescribeRequiredField(const QString& name, int16_t type, int32_t size,
                               const QString& defaultValue);
    // Next id "last plus one": 0 for an empty table, otherwise the highest
    // id plus 1, so an appended row never collides with a stored one.
    int NextIdAfterLast(const char* table, const char* idColumn);
    // Next id "highest plus one": 1 for an empty table, otherwise the highest
    // id plus 1 when that is larger.
    int NextIdAboveHighest(const char* table, const char* idColumn);
    // True when the query (SQL from code, values bound) gives a row.
    bool HasRow(const QString& sql, const std::vector<DaoValue>& values);

    DaoDatabase* m_pDatabase;
    DaoFieldInfo m_FieldInfo;
};
