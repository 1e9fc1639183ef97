/*
 * Cuts a fixed-column levelling line into field views and reads their numbers. ParseD66Fields
 * slices the line at kGrenzen, ParseD66Int builds an int from a field's digits alone, and
 * IsD66SignInFront tells whether that reading matches the number as written.
 */
#include "core/exchange/D66Felder.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// Column [from, to) of each field: record type, level code, station, an
// unused pair of columns, then six pairs of lateral position and height.
constexpr int kGrenzen[kD66MaxFelder + 1] = {0,  7,  9,  18, 20, 28, 35,  43, 50,
                                             58, 65, 73, 80, 88, 95, 103, 110};

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool OnlyBlanks(QStringView text)
{
    for (QChar c : text)
        if (!IsBlank(c))
            return false;
    return true;
}

} // namespace

int ParseD66Int(QStringView field)
{
    // 64 bits hold the one digit that may push the value past INT_MAX (at most INT_MAX * 10 + 9)
    // before the clamp below.
    int64_t value = 0;
    bool negative = false;
    for (QChar c : field) {
        if (c == u'-')
            negative = true;
        else if (c >= u'0' && c <= u'9' && value <= INT_MAX)
            value = value * 10 + (c.unicode() - u'0');
    }
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(negative ? -value : value);
}

bool IsD66SignInFront(QStringView field)
{
    qsizetype i = 0;
    while (i < field.size() && IsBlank(field[i]))
        ++i;
    // Blanks may stand between this sign and the digits; an empty or all-blank field passes.
    if (i < field.size() && (field[i] == u'+' || field[i] == u'-'))
        ++i;
    for (; i < field.size(); ++i) {
        if (field[i] == u'+' || field[i] == u'-')
            return false;
    }
    return true;
}

int ParseD66Fields(QStringView line, D66Felder& fields)
{
    fields.fill(QStringView());
    int count = 0;
    while (count < kD66MaxFelder) {
        const qsizetype from = kGrenzen[count];
        const qsizetype to = kGrenzen[count + 1];
        if (from < line.size())
            fields[static_cast<size_t>(count)] = line.mid(from, std::min(to, line.size()) - from);
        ++count;
        // A 30-character line takes fields 0 to 5, the last cut to columns 28 and 29, and returns
        // 6; an empty line returns 1 with every field empty.
        if (to >= line.size() || OnlyBlanks(line.mid(to)))
            break;
    }
    return count;
}
