/*
 * Measures a database against the current schema. It builds that schema in an in-memory database
 * and compares, table by table, the declared type of every column in it. Columns that only the
 * checked file has are not looked at.
 */
#include "core/db/upgrade/UpgradeSchemaCheck.h"

#include "core/db/upgrade/Schema.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/MessageBox.h"

#include <QHash>
#include <QStringList>

namespace {

const char* const kSource = "UpgradeSchemaCheck";

// Declared type of each column of a table, by column name.
QHash<QString, QString> ColumnTypes(DaoDatabase& db, const QString& table)
{
    DaoStatement info(db.Handle(), QStringLiteral("SELECT name, type FROM pragma_table_info(?)"),
                      kSource);
    info.Bind(1, table);
    QHash<QString, QString> types;
    while (info.Step())
        types.insert(info.ColumnText(0), info.ColumnText(1).toUpper());
    return types;
}

QStringList ColumnNames(DaoDatabase& db, const QString& table)
{
    DaoStatement info(
        db.Handle(), QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), kSource);
    info.Bind(1, table);
    QStringList names;
    while (info.Step())
        names.append(info.ColumnText(0));
    return names;
}

QStringList TableNames(DaoDatabase& db)
{
    DaoStatement tables(db.Handle(),
                        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                       "ORDER BY rowid"),
                        kSource);
    QStringList names;
    while (tables.Step())
        names.append(tables.ColumnText(0));
    return names;
}

} // namespace

QString UpgradeSchemaCheck::MissingColumns()
{
    // The current schema, made afresh in memory, is the measure.
    DaoDatabase current;
    current.Create(QStringLiteral(":memory:"));
    CreateSchema(current);
    QString missing;
    for (const QString& table : TableNames(current)) {
        const QHash<QString, QString> expected = ColumnTypes(current, table);
        // A column or table the file lacks reads as an empty type, so it always differs. Types are
        // upper-cased on both sides, so integer and INTEGER match.
        const QHash<QString, QString> stored = ColumnTypes(m_db, table);
        // Walking the columns in cid order rather than hash order keeps the result in a stable
        // order. A missing Schicht5 in Messung adds "Messung:Schicht5;".
        for (const QString& column : ColumnNames(current, table)) {
            if (stored.value(column) != expected.value(column))
                missing += table + u':' + column + u';';
        }
    }
    return missing;
}

bool UpgradeSchemaCheck::Complete()
{
    const QString missing = MissingColumns();
    if (missing.isEmpty())
        return true;
    ShowMessage(QStringLiteral("Konnte folgende Felder nicht erstellen:") + missing);
    return false;
}
