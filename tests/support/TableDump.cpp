/*
 * Reads every row of a table and turns it into a line of name=value pairs. The path overload opens
 * the file first and then calls the handle overload.
 */
#include "TableDump.h"

#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoStatement.h"

#include <sqlite3.h>

#include <map>

QStringList DumpTable(DaoDatabase& db, const QString& table, const QString& orderBy)
{
    // The table name is quoted; orderBy goes into the SQL as given, so it may name several
    // columns.
    DaoStatement select(db.Handle(),
                        QStringLiteral("SELECT * FROM \"%1\" ORDER BY %2").arg(table, orderBy),
                        "DumpTable");
    QStringList rows;
    while (select.Step()) {
        sqlite3_stmt* stmt = select.Handle();
        // The std::map orders columns by name, so the same data dumps alike whatever the column
        // order. NULL is written as "NULL".
        std::map<QString, QString> values;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            const QString name = QString::fromUtf8(sqlite3_column_name(stmt, i));
            values[name] = select.ColumnIsNull(i) ? QStringLiteral("NULL") : select.ColumnText(i);
        }
        QStringList pairs;
        for (const auto& [name, value] : values)
            pairs.append(name + u'=' + value);
        rows.append(pairs.join(u';'));
    }
    return rows;
}

QStringList DumpTable(const QString& path, const QString& table, const QString& orderBy)
{
    DaoDatabase db;
    db.Open(path);
    return DumpTable(db, table, orderBy);
}
