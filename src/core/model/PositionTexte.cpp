/*
 * Turns UTF-8 position names into texts, keeping the first m_kept distinct ones so that repeated
 * names share one text.
 */
#include "core/model/PositionTexte.h"

#include "core/platform/DaoStatement.h"

const QString& PositionTexte::Of(QByteArrayView utf8)
{
    for (const auto& [bytes, text] : m_texts) {
        if (bytes == utf8)
            return text;
    }
    if (m_texts.size() < m_kept) {
        m_texts.emplace_back(utf8.toByteArray(), StoredText(utf8));
        return m_texts.back().second;
    }
    m_strUebrig = StoredText(utf8);
    return m_strUebrig;
}
