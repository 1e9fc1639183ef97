/*
 * Maps one record's members to and from a table through a single walk of its fields, run in one of
 * three modes. In describe mode the walk only collects each field's name and engine type. In load
 * mode it reads result columns from 0 upward into the members. In bind mode it turns the members
 * into statement parameters from a given first number. Next hands out the column or parameter
 * number for each field, so the fields' call order alone decides the positions.
 */
#include "core/platform/DaoFieldExchange.h"

#include "core/platform/DaoStatement.h"

#include <limits>

namespace {

// Dates are exchanged as ISO text in UTC, which sorts and compares in time order.
constexpr auto kDateFormat = Qt::ISODate;

// Clamps a stored 64-bit integer into T instead of letting it wrap: Saturate<int16_t>(40000) gives
// 32767, and Saturate<uint8_t>(-5) gives 0.
template <typename T> T Saturate(int64_t value)
{
    if (value < std::numeric_limits<T>::min())
        return std::numeric_limits<T>::min();
    if (value > std::numeric_limits<T>::max())
        return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

} // namespace

const char* SqlTypeName(DaoType type)
{
    switch (type) {
    case DaoType::Long:
        return "INTEGER";
    case DaoType::Short:
        return "SMALLINT";
    case DaoType::Single:
        return "FLOAT";
    case DaoType::Double:
        return "DOUBLE";
    case DaoType::Bool:
        return "BOOLEAN";
    case DaoType::Byte:
        return "TINYINT";
    case DaoType::Text:
        return "TEXT";
    case DaoType::Date:
        return "DATETIME";
    }
    // Reached only for a value outside the listed enumerators, which is then declared as text.
    return "TEXT";
}

// Describe mode keeps no statement, so Exchange neither loads nor binds, and the members stay
// untouched.
DaoFieldExchange::DaoFieldExchange(std::vector<DaoColumn>& columns)
    : m_op(Op::Describe), m_columns(&columns)
{}

// Load starts at result column 0, while bind starts at firstParam because SQLite numbers
// parameters from 1. With firstParam 1, three fields take parameters 1, 2 and 3.
DaoFieldExchange::DaoFieldExchange(DaoStatement& stmt, bool load, int firstParam)
    : m_op(load ? Op::Load : Op::Bind), m_stmt(&stmt), m_index(load ? 0 : firstParam)
{}

int DaoFieldExchange::Next(const char* name, DaoType type)
{
    if (m_op == Op::Describe) {
        m_columns->push_back({name, type});
        return -1;
    }
    // Each field takes the next number, so the fields' order must match the select list and the
    // placeholder order.
    return m_index++;
}

template <typename T, typename Load, typename Bind>
void DaoFieldExchange::Exchange(const char* name, DaoType type, T& value, Load load, Bind bind)
{
    const int i = Next(name, type);
    if (m_op == Op::Load)
        value = load(i);
    else if (m_op == Op::Bind)
        m_stmt->Bind(i, bind(value));
}

void DaoFieldExchange::Field(const char* name, int32_t& value)
{
    // Reads the full 64-bit value and saturates it, so a stored 5000000000 loads as 2147483647.
    Exchange(
        name, DaoType::Long, value,
        [this](int i) { return Saturate<int32_t>(m_stmt->ColumnInt64(i)); },
        [](int32_t v) { return DaoValue(v); });
}

void DaoFieldExchange::Field(const char* name, qint64& value)
{
    Exchange(
        name, DaoType::Long, value, [this](int i) { return m_stmt->ColumnInt64(i); },
        [](qint64 v) { return DaoValue(v); });
}

void DaoFieldExchange::Field(const char* name, int16_t& value)
{
    Exchange(
        name, DaoType::Short, value,
        [this](int i) { return Saturate<int16_t>(m_stmt->ColumnInt64(i)); },
        [](int16_t v) { return DaoValue(v); });
}

void DaoFieldExchange::Field(const char* name, float& value)
{
    Exchange(
        name, DaoType::Single, value,
        [this](int i) { return m_stmt->ColumnFloat(i); },
        [](float v) { return DaoValue(v); });
}

void DaoFieldExchange::Field(const char* name, double& value)
{
    Exchange(
        name, DaoType::Double, value, [this](int i) { return m_stmt->ColumnDouble(i); },
        [](double v) { return DaoValue(v); });
}

void DaoFieldExchange::FieldInSingleColumn(const char* name, double& value)
{
    // Reads and binds the full double, so no float narrowing occurs even though the column is
    // described as Single.
    Exchange(
        name, DaoType::Single, value, [this](int i) { return m_stmt->ColumnDouble(i); },
        [](double v) { return DaoValue(v); });
}

void DaoFieldExchange::Field(const char* name, bool& value)
{
    // Stored as 0 or 1. Any nonzero stored value reads back as true.
    Exchange(
        name, DaoType::Bool, value, [this](int i) { return m_stmt->ColumnInt64(i) != 0; },
        [](bool v) { return DaoValue(v ? 1 : 0); });
}

void DaoFieldExchange::Field(const char* name, uint8_t& value)
{
    Exchange(
        name, DaoType::Byte, value,
        [this](int i) { return Saturate<uint8_t>(m_stmt->ColumnInt64(i)); },
        [](uint8_t v) { return DaoValue(v); });
}

void DaoFieldExchange::Field(const char* name, QString& value)
{
    Exchange(
        name, DaoType::Text, value, [this](int i) { return m_stmt->ColumnText(i); },
        [](const QString& v) { return DaoValue(v); });
}

void DaoFieldExchange::Field(const char* name, QDateTime& value)
{
    Exchange(
        name, DaoType::Date, value,
        [this](int i) {
            // A NULL column loads as a default-constructed QDateTime. On binding, the value is
            // first converted to UTC so that the stored texts compare in time order.
            return m_stmt->ColumnIsNull(i)
                       ? QDateTime()
                       : QDateTime::fromString(m_stmt->ColumnText(i), kDateFormat);
        },
        [](const QDateTime& v) { return DaoValue(v.toUTC().toString(kDateFormat)); });
}
