/*
 * Splits a semicolon-separated line by recording each separator's position once. Field i is then
 * read as text, integer, double or bool from the slice between neighbouring separators.
 */
#include "core/model/CCsvZeile.h"

#include "core/model/FeldTokens.h"
#include "core/model/NumberText.h"
#include "core/model/StringHelpers.h"

CCsvZeile::CCsvZeile(const QString& line) : CStringEx(line), m_line(line)
{
    const QChar* text = m_line.constData();
    for (qsizetype i = 0; i < m_line.size(); ++i) {
        // No quoting is recognised; every ';' splits the line.
        if (text[i] == u';')
            m_separators.push_back(i);
    }
}

QStringView CCsvZeile::GetRawField(int i) const
{
    const auto count = static_cast<qsizetype>(m_separators.size());
    // n separators give fields 0..n; any other index gives an empty view.
    if (i < 0 || i > count)
        return {};
    // For example, "a;;b" has separators at 1 and 2, so field 1 runs from 2 to 2 and is empty.
    const qsizetype start = i == 0 ? 0 : m_separators[static_cast<size_t>(i) - 1] + 1;
    const qsizetype end = i < count ? m_separators[static_cast<size_t>(i)] : m_line.size();
    return QStringView(m_line).mid(start, end - start);
}

QString CCsvZeile::GetField(int i) const
{
    return TokensZurueck(GetRawField(i));
}

int CCsvZeile::GetInt(int i) const
{
    return ParseLeadingInt(GetRawField(i));
}

int CCsvZeile::GetLong(int i) const
{
    return LocaleAtoi(GetRawField(i));
}

double CCsvZeile::GetDouble(int i) const
{
    return LocaleAtof(GetRawField(i));
}

bool CCsvZeile::GetBool(int i) const
{
    // Any nonzero integer reads as true.
    return LocaleAtoi(GetRawField(i)) != 0;
}
