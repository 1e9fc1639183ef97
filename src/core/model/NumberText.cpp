#include "core/model/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// Exact decimal expansion of a double with `precision` fractional digits
// (std::to_chars is exact and locale-independent).
std::string FixedDigits(double value, int precision)
{
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                precision);
    return std::string(buffer, result.ptr);
}

// Adds one unit in the last place to a non-negative decimal text like "12.34".
std::string IncrementLastDigit(std::string digits)
{
    for (int i = static_cast<int>(digits.size()) - 1; i >= 0; --i) {
        if (digits[i] == '.')
            continue;
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

// 10^0 to 10^15, all exact in a double; a table spares pow() on every number
// an export writes.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// True when |value| lies exactly halfway between two texts with `decimals`
// digits, for values whose scaled product has lost its fraction (2^52 units
// and more): the exact expansion decides, a tie being a dyadic fraction that
// ends at digit decimals+1.
bool IsExactTie(double magnitude, int decimals)
{
    // From 2^52 on every double is a whole number, so no tie is possible.
    if (magnitude >= 0x1p52)
        return false;
    const std::string exact = FixedDigits(magnitude, 80);
    const auto point = exact.find('.');
    const std::string tail = exact.substr(point + 1 + decimals);
    return tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos;
}

// "00" to "99": digits are made two at a time, which halves the chain of
// divisions every number of every export and report waits on.
constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

// Writes the digits of `value` in front of `end`, last digit first; where
// they start. Unsigned is 32 or 64 bits: the narrower division is faster.
template <class Unsigned> char* WriteDigitsBefore(char* end, Unsigned value)
{
    while (value >= 100) {
        const auto pair = static_cast<size_t>(value % 100) * 2;
        value /= 100;
        end -= 2;
        end[0] = kDigitPairs[pair];
        end[1] = kDigitPairs[pair + 1];
    }
    if (value >= 10) {
        end -= 2;
        end[0] = kDigitPairs[value * 2];
        end[1] = kDigitPairs[value * 2 + 1];
    } else {
        *--end = static_cast<char>('0' + value);
    }
    return end;
}

// 10^0 to 10^19, every power of ten an unsigned 64-bit number holds.
constexpr auto kWholePowersOfTen = [] {
    std::array<unsigned long long, 20> powers{};
    unsigned long long power = 1;
    for (unsigned long long& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// How many digits `value` has (at least one): log10 estimated from the count
// of its bits (1233 / 4096 is just below log10(2)), which is either right or
// one short. 0 counts as 1, which has as many digits.
int DigitCount(unsigned long long value)
{
    value |= 1;
    const auto estimate = static_cast<size_t>(std::bit_width(value) * 1233 >> 12);
    return static_cast<int>(estimate) + (value >= kWholePowersOfTen[estimate] ? 1 : 0);
}

// Writes the digits of `units` with `decimals` of them behind the point
// ("12345", 3 -> "12.345") in front of `end`, last digit first.
template <class Unsigned> void WriteUnitsBefore(char* end, Unsigned units, int decimals)
{
    for (int i = 0; i < decimals; ++i) {
        *--end = static_cast<char>('0' + units % 10);
        units /= 10;
    }
    if (decimals > 0)
        *--end = '.';
    WriteDigitsBefore(end, units);
}

// The same, straight into out; the end of the text.
char* WriteUnits(char* out, unsigned long long units, int decimals)
{
    // At least one digit in front of the point ("0.05").
    const int front = std::max(DigitCount(units) - decimals, 1);
    char* const end = out + front + (decimals > 0 ? decimals + 1 : 0);
    if (units <= 0xFFFFFFFFULL)
        WriteUnitsBefore(end, static_cast<uint32_t>(units), decimals);
    else
        WriteUnitsBefore(end, units, decimals);
    return end;
}

// WriteMagnitude for values of 2^52 units and more. Kept out of line, so
// that the common case does not set up the room this one needs.
[[gnu::noinline]] char* WriteLargeMagnitude(char* buffer, double magnitude, int decimals)
{
    if (IsExactTie(magnitude, decimals)) {
        std::string text = FixedDigits(magnitude, 80);
        text.resize(text.find('.') + (decimals > 0 ? decimals + 1 : 0));
        text = IncrementLastDigit(text);
        return std::copy(text.begin(), text.end(), buffer);
    }
    return std::to_chars(buffer, buffer + 399, magnitude, std::chars_format::fixed, decimals).ptr;
}

// The text of a non-negative finite value with `decimals` digits into
// `buffer` (400 characters); its end.
char* WriteMagnitude(char* buffer, double magnitude, int decimals)
{
    // The common case, written with integers, as it runs for every number of
    // every export and report.
    unsigned long long units = 0;
    if (RoundToUnits(magnitude, decimals, units))
        return WriteUnits(buffer, units, decimals);
    return WriteLargeMagnitude(buffer, magnitude, decimals);
}

} // namespace

bool RoundToUnits(double magnitude, int decimals, unsigned long long& units)
{
    decimals = std::clamp(decimals, 0, 15);
    const double power = kPowersOfTen[decimals];
    const double scaled = magnitude * power;
    if (!(magnitude >= 0.0 && scaled < 0x1p52))
        return false;
    // The rounding error of the product is itself a double (fma), so the
    // exact scaled value is scaled + error. Below 2^52 its fraction and one
    // half are multiples of the last bit of scaled, which the error never
    // reaches: only an exact tie (fraction 0.5, no error) is decided by the
    // error's sign, and a tie goes away from zero. From 0 up to 2^52 the
    // conversion to an integer cuts off exactly the fraction.
    const auto whole = static_cast<unsigned long long>(static_cast<long long>(scaled));
    const double fraction = scaled - static_cast<double>(whole);
    const bool up = fraction > 0.5 || (fraction == 0.5 && std::fma(magnitude, power, -scaled) >= 0.0);
    units = whole + (up ? 1 : 0);
    return true;
}

char* WriteFixed(char* buffer, double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 15);
    if (!std::isfinite(value))
        value = 0.0;
    // A tiny negative keeps its sign ("-0.00") as printf writes it: printed
    // reports and exported files already signed with this text must come out
    // the same when printed again.
    if (std::signbit(value) && value != 0.0)
        *buffer++ = '-';
    return WriteMagnitude(buffer, std::fabs(value), decimals);
}

char* WriteUnitsText(char* buffer, long long units, int decimals)
{
    if (units < 0)
        *buffer++ = '-';
    const unsigned long long magnitude =
        units < 0 ? 0ULL - static_cast<unsigned long long>(units) : static_cast<unsigned long long>(units);
    return WriteUnits(buffer, magnitude, std::clamp(decimals, 0, 15));
}

void AppendFixed(QString& text, double value, int decimals)
{
    char buffer[kFixedTextMax];
    char* end = WriteFixed(buffer, value, decimals);
    text.append(QLatin1StringView(buffer, end - buffer));
}

QString FormatFixed(double value, int decimals)
{
    QString text;
    AppendFixed(text, value, decimals);
    return text;
}

namespace {

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// The number at the start of text as atof reads it, with "," as well as "."
// as the decimal point, and where its text ends. No value when there is no
// number there or it is not finite.
struct LeadingNumber
{
    std::optional<double> value;
    qsizetype end = 0;
};

LeadingNumber ScanLeadingDouble(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    std::string ascii;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ascii += static_cast<char>(text[i++].unicode());
    bool anyDigit = false;
    while (i < n && IsAsciiDigit(text[i])) {
        ascii += static_cast<char>(text[i++].unicode());
        anyDigit = true;
    }
    if (i < n && (text[i] == u'.' || text[i] == u',')) {
        ascii += '.';
        ++i;
        while (i < n && IsAsciiDigit(text[i])) {
            ascii += static_cast<char>(text[i++].unicode());
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return {};
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        std::string exponent = "e";
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            exponent += static_cast<char>(text[j++].unicode());
        bool expDigit = false;
        while (j < n && IsAsciiDigit(text[j])) {
            exponent += static_cast<char>(text[j++].unicode());
            expDigit = true;
        }
        if (expDigit) {
            ascii += exponent;
            i = j;
        }
    }
    const char* first = ascii.data();
    if (*first == '+')
        ++first;
    double value = 0.0;
    const auto result = std::from_chars(first, ascii.data() + ascii.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return {std::nullopt, i};
    return {value, i};
}

} // namespace

double ParseLeadingDouble(QStringView text)
{
    return ScanLeadingDouble(text).value.value_or(0.0);
}

std::optional<double> ParseLeadingFiniteDouble(QStringView text)
{
    return ScanLeadingDouble(text).value;
}

std::optional<double> ParseNumber(QStringView text)
{
    const LeadingNumber number = ScanLeadingDouble(text);
    for (qsizetype i = number.end; i < text.size(); ++i) {
        if (!IsBlank(text[i]))
            return std::nullopt;
    }
    return number.value;
}

qint64 ParseLeadingInt64(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    // Kept as a negative magnitude, which reaches the lowest value too.
    constexpr qint64 kLowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        const int digit = text[i].unicode() - u'0';
        value = value < (kLowest + digit) / 10 ? kLowest : value * 10 - digit;
    }
    if (negative)
        return value;
    return value == kLowest ? std::numeric_limits<qint64>::max() : -value;
}

int ParseLeadingInt(QStringView text)
{
    return static_cast<int>(std::clamp<qint64>(ParseLeadingInt64(text), INT_MIN, INT_MAX));
}

int TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int>(
        std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}
