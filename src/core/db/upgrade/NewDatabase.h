#pragma once
// A new database file at the current schema version with the rows every
// database carries: the defaults row, the version row and the built-in
// regulations, counter-poles, measuring methods and place.

#include <QString>

// Creates the file at path, which must not exist yet. The file appears only
// when it is complete. False, with a message shown, when it cannot be made.
bool CreateNewDatabase(const QString& path);
