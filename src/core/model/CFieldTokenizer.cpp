/*
 * Hands out the fields of m_text one at a time; m_pos is the start of the next field, just behind
 * the previous separator.
 */
#include "core/model/CFieldTokenizer.h"

CFieldTokenizer::CFieldTokenizer(QString text, QChar separator)
    : m_text(std::move(text)), m_separator(separator)
{
}

QString CFieldTokenizer::Next()
{
    if (m_pos >= m_text.size())
        return {};
    qsizetype end = m_text.indexOf(m_separator, m_pos);
    if (end < 0)
        end = m_text.size();
    const QString field = m_text.mid(m_pos, end - m_pos);
    m_pos = end + 1;
    return field;
}
