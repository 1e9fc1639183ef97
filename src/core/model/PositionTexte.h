#pragma once
// The texts of the position names read from the database as UTF-8 bytes. A
// work item's scheme has a handful of positions that thousands of rows
// name: each is made into a text once and shared by the rows.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <utility>
#include <vector>

class PositionTexte
{
public:
    // Keeps the texts of the first `kept` names met; more names than a
    // scheme has are made anew each time.
    explicit PositionTexte(size_t kept) : m_kept(kept) {}

    // The text of the bytes. The reference holds until the next call.
    const QString& Of(QByteArrayView utf8);

private:
    size_t m_kept;
    std::vector<std::pair<QByteArray, QString>> m_texts;
    QString m_strUebrig; // a name beyond the ones kept
};
