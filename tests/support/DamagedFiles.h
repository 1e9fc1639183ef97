#pragma once
// Damaged copies of a database file, as a crash or a failing disk leaves them.

#include <QByteArray>

// The file at full length with its last fifth of pages (4096 bytes each)
// zeroed, as a write cut short leaves it: the schema at the start still reads.
inline QByteArray TornCopy(QByteArray file)
{
    constexpr qsizetype kPage = 4096;
    const qsizetype kept = (file.size() / kPage) * 4 / 5 * kPage;
    file.replace(kept, file.size() - kept, QByteArray(file.size() - kept, '\0'));
    return file;
}
