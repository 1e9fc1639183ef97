#pragma once
// The tables of the current schema (version "4.0"): every table the program
// reads, with its columns in exchange order, its primary key ("PrimaryKey")
// and the index "SecondaryKey" of "Aufmassblatt".

class DaoDatabase;

// Creates every table and index in an empty database, all or nothing.
// Throws DaoException.
void CreateSchema(DaoDatabase& db);
