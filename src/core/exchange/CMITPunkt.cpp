#include "core/exchange/CMITPunkt.h"

#include "core/model/NumberText.h"

#include <QChar>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// The white space that the "%d" conversion and a blank of a scan pattern
// skip; a no-break space, which some devices write, is white space too.
bool IsScanSpace(QChar c)
{
    return c.isSpace();
}

void SkipSpace(QStringView text, qsizetype& pos)
{
    while (pos < text.size() && IsScanSpace(text[pos]))
        ++pos;
}

// One "%d" conversion at pos: blanks, an optional sign, at least one digit.
// Saturates at the int range; false (pos unchanged) when no digit follows.
bool ScanInt(QStringView text, qsizetype& pos, int& value)
{
    qsizetype p = pos;
    SkipSpace(text, p);
    bool negative = false;
    if (p < text.size() && (text[p] == u'+' || text[p] == u'-')) {
        negative = text[p] == u'-';
        ++p;
    }
    const qsizetype digits = p;
    int64_t magnitude = 0;
    while (p < text.size() && text[p] >= u'0' && text[p] <= u'9') {
        if (magnitude <= INT_MAX)
            magnitude = magnitude * 10 + (text[p].unicode() - u'0');
        ++p;
    }
    if (p == digits)
        return false;
    const int64_t signedValue = negative ? -magnitude : magnitude;
    value = static_cast<int>(std::clamp<int64_t>(signedValue, INT_MIN, INT_MAX));
    pos = p;
    return true;
}

// A literal of the pattern, after optional blanks.
bool ScanLiteral(QStringView text, qsizetype& pos, QStringView literal)
{
    qsizetype p = pos;
    SkipSpace(text, p);
    if (!text.mid(p).startsWith(literal))
        return false;
    pos = p + literal.size();
    return true;
}

// "%4s" and friends: right-aligned in the width, never cut.
QString Right(const QString& text, int width)
{
    return text.rightJustified(width, u' ', false);
}

struct CodeMask
{
    const char16_t* code;
    uint8_t mask;
};

// The device's "T" is base course 2 (bit 8).
constexpr CodeMask kCodeMasks[] = {
    {u"D", 1}, {u"B", 2}, {u"T", 8}, {u"DB", 3}, {u"DT", 9}, {u"BT", 10}, {u"DBT", 11},
};

} // namespace

float CMITPunkt::GetStationKm() const
{
    const QStringView text(m_strStation);
    qsizetype pos = 0;
    int km = 0;
    int m = 0;
    if (!ScanInt(text, pos, km))
        km = 0;
    else if (!ScanLiteral(text, pos, u"km") || !ScanInt(text, pos, m))
        m = 0;
    const double metres = static_cast<double>(km) * 1000.0 + static_cast<double>(m);
    return static_cast<float>(metres / 1000.0);
}

void CMITPunkt::CalcSchichtMaske()
{
    for (const CodeMask& entry : kCodeMasks) {
        if (m_strSchicht == QStringView(entry.code)) {
            m_nSchichtMaske = entry.mask;
            return;
        }
    }
}

QString CMITPunkt::GetPreviewLine() const
{
    return m_strOrt + QStringLiteral(": ") + m_strStation + u';'
           + Right(FormatFixed(static_cast<double>(m_fTiefe), 1), 5) + u';' + Right(m_strSchicht, 4)
           + u';' + Right(m_strLZA, 4) + u';' + Right(m_strText, 10);
}
