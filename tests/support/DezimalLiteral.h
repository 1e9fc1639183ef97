#pragma once
// Exact decimal figures in tests: 4.45_dz is the decimal 4.45 as written,
// never a binary approximation of it; failures print the decimal.

#include "core/model/Dezimal.h"

#include <ostream>

inline Dezimal operator""_dz(const char* text)
{
    return Dezimal::AusText(QString::fromLatin1(text));
}

inline void PrintTo(const Dezimal& wert, std::ostream* out)
{
    *out << wert.Text().toStdString();
}
