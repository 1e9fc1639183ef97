#pragma once
// A key or filter value bound to a statement: an integer, a real number or a
// text. A float is widened to double, so a single-precision key such as 12.5
// compares equal to the value stored from the same float.

#include <QString>

#include <concepts>
#include <cstdint>
#include <variant>

class DaoValue
{
public:
    template <std::integral T> DaoValue(T value) : m_value(static_cast<int64_t>(value)) {}
    DaoValue(float value) : m_value(static_cast<double>(value)) {}
    DaoValue(double value) : m_value(value) {}
    DaoValue(QString value) : m_value(std::move(value)) {}

    const std::variant<int64_t, double, QString>& Get() const { return m_value; }

private:
    std::variant<int64_t, double, QString> m_value;
};
