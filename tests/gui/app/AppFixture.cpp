/*
 * Gives each test a fresh database in prog/db of a temporary folder and clears the settings. The
 * application is created only by Start and is ended by TearDown.
 */
#include "AppFixture.h"

#include "core/db/upgrade/NewDatabase.h"

#include <QFile>

// Read-only. Returns -1 when open, prepare or step fails. Close runs even after a failed open.
int CountRows(const QString& path, const char* table)
{
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        const QByteArray sql = QByteArray("SELECT count(*) FROM ") + table;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW)
            count = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return count;
}

void AppFixture::SetUp()
{
    OpenSettings()->clear();
    ASSERT_TRUE(QDir().mkpath(DbFolder()));
    ASSERT_TRUE(CreateNewDatabase(DbFile(QStringLiteral("Korvanex.mdb"))));
}

void AppFixture::TearDown()
{
    // Ends the application while m_dir, which is destroyed later, still holds its folders.
    m_app.reset();
}

bool AppFixture::Start()
{
    // prog holds db, so DbFolder is the folder the application opens; run is its runtime folder.
    m_app = std::make_unique<CKorvanexApp>(
        CKorvanexDoc::Folders{m_dir.File(QStringLiteral("prog")), m_dir.File(QStringLiteral("user"))},
        m_dir.File(QStringLiteral("run")));
    return m_app->InitInstance();
}

void AppFixture::WriteSomething()
{
    Exec(Db().m_db.Handle(), "CREATE TABLE IF NOT EXISTS Probe(x INTEGER); INSERT INTO Probe VALUES(1)");
    // The raw SQL bypasses CDb, so the flag is set by hand.
    Db().m_bModified = true;
}
