#pragma once
// The rows of a table as text, for comparing databases in tests: one line
// per row in key order, "column=value" pairs sorted by column name, so two
// tables with the same columns in another order dump alike.

#include <QString>
#include <QStringList>

class DaoDatabase;

QStringList DumpTable(DaoDatabase& db, const QString& table, const QString& orderBy);

// Opens the file for the dump (tests only; throws DaoException).
QStringList DumpTable(const QString& path, const QString& table, const QString& orderBy);
