/*
 * Turns a typed date into one calendar day, or into nothing. ParseDatum trims the text and splits
 * it at the separators into day, month and year. A run of 6 or 8 digits alone is instead split
 * into two, two and the rest. Day and month are read as one or two digits, and FullYear widens a
 * two-digit year. MakeDate then refuses years outside the range and days the calendar lacks.
 */
#include "core/model/DatumEingabe.h"

namespace {

bool IsSeparator(QChar c)
{
    return c == u'.' || c == u',' || c == u'/' || c == u'-';
}

// 1 to `maxDigits` decimal digits and nothing else; -1 otherwise.
int ReadNumber(QStringView digits, qsizetype maxDigits)
{
    // The empty view is refused too, so an empty part from doubled separators ("24..12.24") makes
    // the whole date fail.
    if (digits.isEmpty() || digits.size() > maxDigits)
        return -1;
    int value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

int FullYear(QStringView digits)
{
    const int year = ReadNumber(digits, 4);
    if (year < 0 || (digits.size() != 2 && digits.size() != 4))
        return -1;
    if (digits.size() == 4)
        return year;
    // kErstesDatumJahr % 100 is 70: "70" gives 1970 and "69" gives 2069.
    return year >= kErstesDatumJahr % 100 ? 1900 + year : 2000 + year;
}

std::optional<QDate> MakeDate(int day, int month, int year)
{
    // QDate::isValid refuses impossible days such as 31.4 or 29.2 outside leap years.
    if (year < kErstesDatumJahr || year > kLetztesDatumJahr || !QDate::isValid(year, month, day))
        return std::nullopt;
    return QDate(year, month, day);
}

} // namespace

std::optional<QDate> ParseDatum(QStringView text)
{
    text = text.trimmed();
    QStringView parts[3];
    int count = 0;
    qsizetype start = 0;
    // The loop runs to i == size so that the text's end cuts the last part; a fourth part returns
    // nothing instead of being dropped.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !IsSeparator(text[i]))
            continue;
        if (count == 3)
            return std::nullopt;
        parts[count++] = text.mid(start, i - start);
        start = i + 1;
    }
    if (count == 1) {
        // Digits alone: ddmmyy or ddmmyyyy.
        const QStringView digits = parts[0];
        if (digits.size() != 6 && digits.size() != 8)
            return std::nullopt;
        // "241224" gives "24", "12", "24"; "24122024" gives year "2024".
        parts[0] = digits.mid(0, 2);
        parts[1] = digits.mid(2, 2);
        parts[2] = digits.mid(4);
    } else if (count != 3) {
        return std::nullopt;
    }
    const int day = ReadNumber(parts[0], 2);
    const int month = ReadNumber(parts[1], 2);
    const int year = FullYear(parts[2]);
    if (day < 0 || month < 0 || year < 0)
        return std::nullopt;
    return MakeDate(day, month, year);
}
