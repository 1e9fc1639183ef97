/*
 * Each helper opens its own DaoDatabase on the fixture path for that one call, so no connection is
 * held between calls; FileBytes gives an empty array when the file cannot be opened for reading.
 */
#include "UpgradeTestSupport.h"

#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoStatement.h"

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
    return stmt.Step() ? stmt.ColumnText(0) : QString();
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

