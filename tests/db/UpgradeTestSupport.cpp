/*
 * Each call opens its own connection to the file for a single statement or a single text value.
 * The byte readers return an empty array when the file cannot be opened.
 */
#include "UpgradeTestSupport.h"

#include "platform/DaoDatabase.h"
#include "platform/DaoStatement.h"

#include <QFile>

void RunSql(const QString& path, const QString& sql, const std::vector<DaoValue>& values)
{
    DaoDatabase db;
    db.Open(path);
    db.Execute(sql, values);
}

QString Value(const QString& path, const QString& sql)
{
    DaoDatabase db;
    db.Open(path);
    DaoStatement stmt(db.Handle(), sql, "test");
    // Returns the first column of the first row, or an empty string when there is no row.
    return stmt.Step() ? stmt.ColumnText(0) : QString();
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray FileContent(const QString& path)
{
    QByteArray bytes = FileBytes(path);
    // Zeroes the 4-byte fields at offsets 24 and 92. Files shorter than 100 bytes come back
    // unchanged.
    if (bytes.size() >= 100) {
        bytes.replace(24, 4, QByteArray(4, '\0'));
        bytes.replace(92, 4, QByteArray(4, '\0'));
    }
    return bytes;
}
