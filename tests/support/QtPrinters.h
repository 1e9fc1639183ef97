#pragma once
// Readable Qt texts in test failure messages: QString (and so QStringList)
// printed as UTF-8 text instead of bytes.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
