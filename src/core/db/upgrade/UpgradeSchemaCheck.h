#pragma once
// Checks after an upgrade that every table has every column the program
// binds, with its type: a step that could not change the schema (its
// failure may have been passed over, as with a column that already existed)
// must not leave a database that claims the current version.

#include <QString>

class DaoDatabase;

class UpgradeSchemaCheck
{
public:
    explicit UpgradeSchemaCheck(DaoDatabase& db)
        : m_db(db)
    {
    }

    // "table:column;" for each missing or mistyped column, in table order.
    QString MissingColumns();
    // True when nothing is missing; otherwise shows
    // "Konnte folgende Felder nicht erstellen:" with the missing columns.
    bool Complete();

private:
    DaoDatabase& m_db;
};
