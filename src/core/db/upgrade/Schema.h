#pragma once
// The tables of the current schema (version "4.0"): every table the program
// reads, with its columns in exchange order, its primary key ("PrimaryKey")
// and the index "SecondaryKey" of "Aufmassblatt".

#include <QString>

#include <vector>

class DaoDatabase;

// Creates every table and index in an empty database, all or nothing.
// Throws DaoException.
void CreateSchema(DaoDatabase& db);

// A column of the current schema as CreateSchema declares it.
struct SchemaColumn
{
    QString table;
    QString name;
    QString type;
};

// Every column of the current schema, in table order, read from the
// recordsets alone: no database is made.
std::vector<SchemaColumn> CurrentSchemaColumns();
