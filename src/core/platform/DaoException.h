#pragma once
// A failure of the database engine: the SQLite result code, where it came
// from (the engine's name or the operation) and the engine's description.

#include <QString>
#include <exception>

class DaoException : public std::exception
{
public:
    DaoException(int code, QString source, QString description)
        : m_code(code), m_source(std::move(source)), m_description(std::move(description))
    {
    }

    int Code() const { return m_code; }
    const QString& Source() const { return m_source; }
    const QString& Description() const { return m_description; }
    const char* what() const noexcept override { return "database engine error"; }

private:
    int m_code;
    QString m_source;
    QString m_description;
};
