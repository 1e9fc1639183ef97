#pragma once
// A database file for tests: the current schema, the "Version" row "4.0" and
// one "Standard" row with every field 0, in a temporary folder of its own.

#include "TempDir.h"

#include <QString>

class TestDatabase
{
public:
    // Creates "temp.mdb" in a new temporary folder.
    TestDatabase();

    const QString& Path() const { return m_path; }
    const TempDir& Dir() const { return m_dir; }

    // Creates such a database file at path (which must not exist yet).
    // Throws DaoException.
    static void CreateFile(const QString& path);

private:
    TempDir m_dir;
    QString m_path;
};
