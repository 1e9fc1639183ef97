#pragma once
// Tells a file that can serve as the program's database from one that cannot:
// random bytes, a file cut short, an empty file, a database of another
// program. Reads the file only; never changes it.

#include <QString>

class DatabaseFileCheck
{
public:
    explicit DatabaseFileCheck(QString path);

    // A whole SQLite file (its header and its length agree) with the table
    // "Version". Reads the header and the schema only, so it costs the same
    // for any size of file.
    bool IsKorvanexDatabase() const;

    // IsKorvanexDatabase and the engine's quick check of every page; reads
    // the whole file.
    bool PassesQuickCheck() const;

private:
    bool HeaderMatchesLength() const;
    // Runs `sql` on the file opened read-only; true when its first row's
    // first column is `expected`.
    bool Answers(const char* sql, const char* expected) const;

    QString m_path;
};
