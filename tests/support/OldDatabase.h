#pragma once
// Database files of the old schema versions 1.0 to 3.9 for the upgrade's
// tests: the current schema without what the upgrade steps of later versions
// add (columns, the tables "Messmethode" and "Ort", the single-precision
// types of Rautiefe, Schicht4 and Schicht5) and, before 3.1, with the three
// relationships of "Bauleistung". Value lists are empty; the version row
// holds the given text, the defaults row exists with no values set.
// Every function throws DaoException.

#include <QString>

class DaoDatabase;

// Creates the file; number is the version as the upgrade reads it (1.7 is 17).
void CreateOldDatabase(const QString& path, int number, const QString& versNr);

// The same with the text made from the number ("1.7").
void CreateOldDatabase(const QString& path, int number);
