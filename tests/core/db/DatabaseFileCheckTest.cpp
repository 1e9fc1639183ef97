#include "core/db/DatabaseFileCheck.h"

#include "core/db/upgrade/NewDatabase.h"
#include "support/DamagedFiles.h"
#include "support/HeldDatabase.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DatabaseFileCheck, TellsTheProgramsDatabaseFromWhatCannotServeAsIt)
{
    TempDir dir;
    const QString good = dir.File(QStringLiteral("good.mdb"));
    ASSERT_TRUE(CreateNewDatabase(good));
    const QByteArray bytes = Bytes(good);
    const QString other = dir.File(QStringLiteral("other.sqlite"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(other).constData(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE Kunden(Name TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    const struct
    {
        const char* name;
        QByteArray content;
        bool database;
        bool whole;
    } cases[] = {
        {"good", bytes, true, true},
        {"torn", TornCopy(bytes), true, false},
        {"cut to half", bytes.left(bytes.size() / 2), false, false},
        {"cut by a byte", bytes.chopped(1), false, false},
        {"zero bytes", QByteArray(), false, false},
        {"text", QByteArray("Korvanex.mdb\r\n"), false, false},
        {"another program's database", Bytes(other), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.File(QStringLiteral("case.mdb"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        EXPECT_EQ(DatabaseFileCheck(path).IsKorvanexDatabase(), c.database);
        EXPECT_EQ(DatabaseFileCheck(path).PassesQuickCheck(), c.whole);
        EXPECT_EQ(Bytes(path), c.content);
    }
    EXPECT_FALSE(DatabaseFileCheck(dir.File(QStringLiteral("missing.mdb"))).IsKorvanexDatabase());
    EXPECT_FALSE(QFile::exists(dir.File(QStringLiteral("missing.mdb"))));
}

// A database of the program with rows in "Probe".
void MakeDatabaseWithRows(const QString& path)
{
    ASSERT_TRUE(CreateNewDatabase(path));
    ASSERT_TRUE(AddProbeRows(path));
}

TEST(DatabaseFileCheck, AFileAnotherProgramHoldsIsInUseAndNotDamaged)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("Korvanex.mdb"));
    MakeDatabaseWithRows(path);
    const QByteArray before = Bytes(path);
    for (const auto how : {HeldDatabase::Hold::Writing, HeldDatabase::Hold::Exclusively}) {
        SCOPED_TRACE(static_cast<int>(how));
        HeldDatabase other;
        ASSERT_TRUE(other.Start(path, how));
        const QByteArray held = Bytes(path);
        if (how == HeldDatabase::Hold::Writing) {
            // The pages of the change are in the file, its journal beside it.
            EXPECT_NE(held, before);
            EXPECT_TRUE(QFile::exists(path + QStringLiteral("-journal")));
        }
        DatabaseFileCheck check(path);
        EXPECT_EQ(check.Examine(), DatabaseFileCheck::State::InUse);
        EXPECT_FALSE(check.IsKorvanexDatabase());
        EXPECT_EQ(check.Handle(), nullptr);
        EXPECT_EQ(Bytes(path), held);
    }
}

// A program killed in the middle of a change leaves its journal; the check
// rolls it back, as the engine does when it opens the file for writing, and
// the rows are as they were before the change.
TEST(DatabaseFileCheck, AChangeLeftByAKilledProgramIsRolledBack)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("Korvanex.mdb"));
    MakeDatabaseWithRows(path);
    const QString rows = ProbeSummary(path);
    ASSERT_TRUE(LeaveUnfinishedChange(path));
    {
        DatabaseFileCheck check(path);
        EXPECT_EQ(check.Examine(), DatabaseFileCheck::State::Sound);
        EXPECT_TRUE(check.PassesQuickCheck());
        EXPECT_NE(check.Handle(), nullptr);
    }
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    EXPECT_EQ(ProbeSummary(path), rows);
}

// What is copied under the check is the committed state: no other program
// writes the file meanwhile.
TEST(DatabaseFileCheck, ASoundFileIsHeldAgainstWritersWhileTheCheckLives)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("Korvanex.mdb"));
    MakeDatabaseWithRows(path);
    const QByteArray before = Bytes(path);
    DatabaseFileCheck check(path);
    ASSERT_EQ(check.Examine(), DatabaseFileCheck::State::Sound);
    HeldDatabase other;
    EXPECT_FALSE(other.Start(path, HeldDatabase::Hold::Writing));
    EXPECT_EQ(Bytes(path), before);
}

} // namespace
