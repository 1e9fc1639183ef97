#pragma once
// Locale-independent number text: every fixed-decimal text of the program and
// every lenient number parse goes through these functions.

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

// FormatFixed for a value that stands for a short decimal number but reached
// here through single precision or a binary sum: 4.5 - 0.05 held as a float
// is 4.4499998, which FormatFixed would show as "4.4" while 4.55 shows "4.6".
// A value within a millionth (relative, at least 1e-6, at most a hundredth
// of the last digit) below a tie therefore rounds as the tie: "4.5". Every
// figure computed from typed decimals (thicknesses, limits, billing
// thicknesses, prices, areas, amounts) is shown through it.
QString FormatFixedDecimal(double value, int decimals);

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

// The whole part of value (towards zero) as an int; values beyond the int
// range saturate and NaN gives 0, so no stored or imported number, however
// absurd, makes the conversion undefined.
int TruncateToInt(double value);

// Reads the integer at the start of text the way atoi does; values beyond
// the int range saturate at INT_MIN / INT_MAX.
int ParseLeadingInt(QStringView text);
