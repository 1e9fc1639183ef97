/*
 * Exchanges a record's fields with a statement in one of three modes set by the constructor:
 * Describe collects column names and types, Load reads result columns from 0, and Bind binds
 * parameters from firstParam. Each Field overload takes its position from Next, so a record must
 * call Field in the same order in every mode, and column order equals call order. Integers load as
 * 64-bit values clamped to the target type; bools travel as 0 or 1, and dates as ISO text.
 */
#include "platform/DaoFieldExchange.h"

#include "platform/DaoStatement.h"

#include <limits>

namespace {

// Dates are exchanged as ISO text in UTC, which sorts and compares in time order.
constexpr auto kDateFormat = Qt::ISODate;

// Clamps instead of wrapping: 300 loaded as uint8_t gives 255, and -5 gives 0.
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
    case DaoType::Long: return "INTEGER";
    case DaoType::Short: return "SMALLINT";
    case DaoType::Single: return "FLOAT";
    case DaoType::Double: return "DOUBLE";
    case DaoType::Bool: return "BOOLEAN";
    case DaoType::Byte: return "TINYINT";
    case DaoType::Text: return "TEXT";
    case DaoType::Date: return "DATETIME";
    }
    // Reached only for a value outside the enum, which falls back to TEXT.
    return "TEXT";
}

DaoFieldExchange::DaoFieldExchange(std::vector<DaoColumn>& columns)
    : m_op(Op::Describe), m_columns(&columns)
{
}

DaoFieldExchange::DaoFieldExchange(DaoStatement& stmt, bool load, int firstParam)
    : m_op(load ? Op::Load : Op::Bind), m_stmt(&stmt), m_index(load ? 0 : firstParam)
{
}

int DaoFieldExchange::Next(const char* name, DaoType type)
{
    if (m_op == Op::Describe) {
        m_columns->push_back({name, type});
        // Describe has no statement; the -1 returned is never used, since only Load and Bind touch
        // the statement.
        return -1;
    }
    // Post-increment, so the first field gets 0 when loading or firstParam when binding.
    return m_index++;
}

int64_t DaoFieldExchange::LoadInt(int column) const
{
    return m_stmt->ColumnInt64(column);
}

void DaoFieldExchange::Field(const char* name, int32_t& value)
{
    const int i = Next(name, DaoType::Long);
    if (m_op == Op::Load)
        value = Saturate<int32_t>(LoadInt(i));
    else if (m_op == Op::Bind)
        m_stmt->Bind(i, value);
}

void DaoFieldExchange::Field(const char* name, qint64& value)
{
    const int i = Next(name, DaoType::Long);
    if (m_op == Op::Load)
        value = LoadInt(i);
    else if (m_op == Op::Bind)
        m_stmt->Bind(i, value);
}

void DaoFieldExchange::Field(const char* name, int16_t& value)
{
    const int i = Next(name, DaoType::Short);
    if (m_op == Op::Load)
        value = Saturate<int16_t>(LoadInt(i));
    else if (m_op == Op::Bind)
        m_stmt->Bind(i, value);
}

void DaoFieldExchange::Field(const char* name, float& value)
{
    const int i = Next(name, DaoType::Single);
    // Single columns are read as double and narrowed to float.
    if (m_op == Op::Load)
        value = static_cast<float>(m_stmt->ColumnDouble(i));
    else if (m_op == Op::Bind)
        m_stmt->Bind(i, value);
}

void DaoFieldExchange::Field(const char* name, double& value)
{
    const int i = Next(name, DaoType::Double);
    if (m_op == Op::Load)
        value = m_stmt->ColumnDouble(i);
    else if (m_op == Op::Bind)
        m_stmt->Bind(i, value);
}

void DaoFieldExchange::Field(const char* name, bool& value)
{
    const int i = Next(name, DaoType::Bool);
    // Any nonzero stored integer loads as true; true is bound as 1.
    if (m_op == Op::Load)
        value = LoadInt(i) != 0;
    else if (m_op == Op::Bind)
        m_stmt->Bind(i, value ? 1 : 0);
}

void DaoFieldExchange::Field(const char* name, uint8_t& value)
{
    const int i = Next(name, DaoType::Byte);
    if (m_op == Op::Load)
        value = Saturate<uint8_t>(LoadInt(i));
    else if (m_op == Op::Bind)
        m_stmt->Bind(i, value);
}

void DaoFieldExchange::Field(const char* name, QString& value)
{
    const int i = Next(name, DaoType::Text);
    if (m_op == Op::Load)
        value = m_stmt->ColumnText(i);
    else if (m_op == Op::Bind)
        m_stmt->Bind(i, value);
}

void DaoFieldExchange::Field(const char* name, QDateTime& value)
{
    const int i = Next(name, DaoType::Date);
    // A NULL column loads as an invalid QDateTime; a bound time is first converted to UTC, so
    // equal moments give equal texts.
    if (m_op == Op::Load)
        value = m_stmt->ColumnIsNull(i)
            ? QDateTime()
            : QDateTime::fromString(m_stmt->ColumnText(i), kDateFormat);
    else if (m_op == Op::Bind)
        m_stmt->Bind(i, value.toUTC().toString(kDateFormat));
}
