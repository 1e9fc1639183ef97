#pragma once
// Locale-independent number text: every text of a binary number and every
// lenient number parse goes through these functions. Figures are computed
// and written as exact decimals (Dezimal).

#include <QString>
#include <QStringView>

#include <optional>

// Like printf's "%.nf" in the C locale, but an exact tie rounds half away
// from zero (2.625 -> "2.63", -2.625 -> "-2.63", 4.25 -> "4.3" with one
// decimal). NaN and infinities give the text of 0. decimals is clamped to 0..15.
QString FormatFixed(double value, int decimals);
// FormatFixed's text appended to `text`, for writers that join many numbers
// into one line.
void AppendFixed(QString& text, double value, int decimals);
// FormatFixed's text written into `buffer`, which has room for
// kFixedTextMax characters; the end of the text.
inline constexpr int kFixedTextMax = 401;
char* WriteFixed(char* buffer, double value, int decimals);
// A count of units of 10^-decimals written as its decimal ("-45", 1 ->
// "-4.5"; 5, 1 -> "0.5"), at least one digit before the point, into
// `buffer` (room for kFixedTextMax characters); the end of the text.
// decimals is clamped to 0..15.
char* WriteUnitsText(char* buffer, long long units, int decimals);

// The count of units of 10^-decimals nearest to a non-negative value, an
// exact tie rounding up: what FormatFixed writes. False (units unchanged)
// for NaN, a negative value or 2^52 units and more.
bool RoundToUnits(double magnitude, int decimals, unsigned long long& units);

// Reads the number at the start of text the way atof does, but accepts ","
// as well as "." as the decimal point. Leading blanks are skipped; reading
// stops at the first character that does not fit. "nan", "inf", hexadecimal
// forms ("0x1A" reads as 0) and out-of-range values give 0; text without a
// number gives 0.
double ParseLeadingDouble(QStringView text);

// The number a whole typed text stands for, read as ParseLeadingDouble
// reads, with blanks around it allowed; nothing when the text holds anything
// else or no finite number: "12,5" and " 7 " read, "", "abc", "12abc",
// "1,2,3" and "1e999" do not.
std::optional<double> ParseNumber(QStringView text);

// The number ParseLeadingDouble reads, or nothing where it reads 0 for want
// of a number: text that does not start with one (after blanks), "nan",
// "inf" and values beyond the double range. Imports tell an absurd field
// from a 0 by it, and read the rest of the field as the format allows.
std::optional<double> ParseLeadingFiniteDouble(QStringView text);

// The whole part of value (towards zero) as an int; values beyond the int
// range saturate and NaN gives 0, so no stored or imported number, however
// absurd, makes the conversion undefined.
int TruncateToInt(double value);

// Reads the whole number at the start of text (blanks, one sign, digits)
// the way atoi does, in 64 bits; beyond their range it saturates.
qint64 ParseLeadingInt64(QStringView text);
// The same in an int; values beyond the int range saturate at INT_MIN / INT_MAX.
int ParseLeadingInt(QStringView text);
