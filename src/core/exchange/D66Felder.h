#pragma once
// The fixed columns of a levelling file line and their number fields.

#include <QStringView>

#include <array>

inline constexpr int kD66MaxFelder = 16;
using D66Felder = std::array<QStringView, kD66MaxFelder>;

// The integer formed by all digits of the field in order, every other
// character (a decimal point included) skipped; negative when a "-" occurs
// anywhere. "1234.567" gives 1234567, "-3.500" -3500, "1,5" 15. Saturates at
// the int range; a field without digits gives 0.
int ParseD66Int(QStringView field);

// Whether the field's value is the number it writes: at most one sign, and
// that before the digits ("+19.913", "-3.500", " - 1.5"). A sign after a
// digit or a second sign ("3.500-", "1-2", "+-1") makes ParseD66Int read
// another number; such a field is refused.
bool IsD66SignInFront(QStringView field);

// Cuts the line at the fixed columns into at most 16 fields (views into
// the line); after each field the line ends when the rest holds nothing but
// blanks. Returns the number of fields taken; the others are empty.
int ParseD66Fields(QStringView line, D66Felder& fields);
