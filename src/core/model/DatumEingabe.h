#pragma once
// Reads a date as people type it: day, month and year with separators
// ("24.12.2024", "3.5.2023", "24.12.24"; also "," "/" "-" between them) or
// the digits alone ("24122024", "241224"). What cannot be read as exactly
// one calendar day gives nothing: never a neighbouring or default date.

#include <QDate>
#include <QStringView>

#include <optional>

// The program's dates are seconds since 1970; these years are the ones a
// date field takes.
inline constexpr int kErstesDatumJahr = 1970;
inline constexpr int kLetztesDatumJahr = 2099;

// A two-digit year lies within those years: 70..99 are 1970..1999, 00..69
// are 2000..2069.
std::optional<QDate> ParseDatum(QStringView text);
