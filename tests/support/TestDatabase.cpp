/*
 * Builds a fresh database file: creates it, lays down the schema, then adds the single Version and
 * Standard rows. The constructor does this in a folder of its own.
 */
#include "TestDatabase.h"

#include "core/db/tables/CTable_Standard.h"
#include "core/db/tables/CTable_Version.h"
#include "core/db/upgrade/Schema.h"
#include "core/platform/DaoDatabase.h"

#include <QDateTime>

// m_dir is declared before m_path, so the folder exists when the path is built.
TestDatabase::TestDatabase() : m_path(m_dir.File(QStringLiteral("temp.mdb")))
{
    CreateFile(m_path);
}

void TestDatabase::CreateFile(const QString& path)
{
    DaoDatabase db;
    db.Create(path);
    CreateSchema(db);

    CTable_Version version(db);
    version.Open();
    version.AddNew();
    version.VersNr = QStringLiteral("4.0");
    // A fixed time gives every file the same Version row.
    version.Datum = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    version.Update();

    CTable_Standard standard(db);
    standard.Open();
    standard.AddNew();
    standard.m_Row = Standard_Data();
    standard.Update();
}
