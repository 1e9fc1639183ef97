#pragma once
// The one list of a table's columns. A recordset's DoFieldExchange calls
// Field() once per column, in exchange order; depending on the operation the
// call describes the column, loads it from a result row into the member, or
// binds the member as a statement parameter. The member's C++ type decides
// the column's engine type, so the list cannot disagree with itself.

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

class DaoStatement;

// Engine types of the columns. Long, Short, Single, Double, Bool, Byte and
// Text hold the program's numbers and texts; Date is a date-time value.
enum class DaoType { Long, Short, Single, Double, Bool, Byte, Text, Date };

struct DaoColumn
{
    const char* name;
    DaoType type;
};

// The declared SQL type that keeps the engine types apart in the schema.
const char* SqlTypeName(DaoType type);

class DaoFieldExchange
{
public:
    // Collects the column list into columns.
    explicit DaoFieldExchange(std::vector<DaoColumn>& columns);
    // Loads (load true) the members from the current row of stmt, columns
    // from 0; or binds the members as parameters from firstParam on.
    DaoFieldExchange(DaoStatement& stmt, bool load, int firstParam = 1);

    void Field(const char* name, int32_t& value);  // Long
    void Field(const char* name, qint64& value);   // Long (dates in seconds)
    void Field(const char* name, int16_t& value);  // Short
    void Field(const char* name, float& value);    // Single
    void Field(const char* name, double& value);   // Double
    // A double in a Single column: figures a single cannot hold (areas and
    // prices with cents) keep the column type older files declare ("FLOAT"),
    // where the engine stores every number as a double already.
    void FieldInSingleColumn(const char* name, double& value);
    void Field(const char* name, bool& value);     // Bool
    void Field(const char* name, uint8_t& value);  // Byte
    void Field(const char* name, QString& value);  // Text
    void Field(const char* name, QDateTime& value); // Date

private:
    enum class Op { Describe, Load, Bind };

    // Returns the column or parameter index for the next field, or -1 after
    // describing it.
    int Next(const char* name, DaoType type);
    // Describes, loads or binds one member: load reads it from a result
    // column, bind turns it into a parameter value.
    template <typename T, typename Load, typename Bind>
    void Exchange(const char* name, DaoType type, T& value, Load load, Bind bind);

    Op m_op;
    std::vector<DaoColumn>* m_columns = nullptr;
    DaoStatement* m_stmt = nullptr;
    int m_index = 0;
};
