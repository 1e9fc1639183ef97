#pragma once
// A started application on a database folder of its own: the program folder
// holds db/Korvanex.mdb, settings and single-instance lock are the test's.

#include "gui/app/CKorvanexApp.h"
#include "gui/app/CMainFrame.h"
#include "core/platform/Settings.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

// Runs SQL on a database handle; the test fails on an error.
inline void Exec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
}

// The number of rows of a table in a database file, -1 when it cannot be read.
int CountRows(const QString& path, const char* table);

class AppFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the application; false when the start-up was refused.
    bool Start();
    CMainFrame& Frame() { return *m_app->GetMainFrame(); }
    CDb& Db() { return *m_app->GetDb(); }
    QString DbFolder() const { return m_dir.File(QStringLiteral("prog/db")); }
    QString DbFile(const QString& name) const { return DbFolder() + QLatin1Char('/') + name; }
    // Adds a row to the working copy and marks it modified, as a write does.
    void WriteSomething();

    TempDir m_dir;
    ScriptedMessages m_messages;
    std::unique_ptr<CKorvanexApp> m_app;
};
