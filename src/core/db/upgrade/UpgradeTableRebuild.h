#pragma once
// Rebuilds one table where SQLite cannot alter it in place: a column takes
// another declared type, or a named table constraint goes. The new table is
// made from the stored definition with those changes, the rows are copied
// (the engine converts their values to the new types), and the table's
// indexes and triggers are made again. Run inside the caller's transaction.

#include <QString>
#include <QStringList>

class DaoDatabase;

// An identifier from code in double quotes, for schema statements.
QString QuotedName(const QString& name);

class UpgradeTableRebuild
{
public:
    // Reads the table's definition; throws DaoException when there is none.
    UpgradeTableRebuild(DaoDatabase& db, QString table);

    // Gives the column the declared type; false when the table has no such
    // column or the column has that type already.
    bool SetColumnType(const QString& column, const QString& sqlType);
    // Removes the table constraint "CONSTRAINT <name> ..."; false when there is none.
    bool DropConstraint(const QString& name);
    // Replaces the table by the changed definition, keeping rows, indexes
    // and triggers. Throws DaoException.
    void Run();

    // The column and constraint definitions, in order (for tests).
    const QStringList& Items() const { return m_items; }

private:
    QStringList Schema(const char* type) const;

    DaoDatabase& m_db;
    QString m_table;
    QStringList m_items;
};
