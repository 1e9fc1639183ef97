#include "core/db/DatabaseFileCheck.h"

#include "core/db/upgrade/NewDatabase.h"
#include "core/platform/DaoDatabase.h"
#include "support/DamagedFiles.h"
#include "support/HeldDatabase.h"
#include "support/OldDatabase.h"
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
        EXPECT_EQ(DatabaseFileCheck(path).PassesIntegrityCheck(), c.whole);
        EXPECT_EQ(DatabaseFileCheck(path).PassesQuickCheck(), c.whole);
        EXPECT_EQ(Bytes(path), c.content);
    }
    EXPECT_FALSE(DatabaseFileCheck(dir.File(QStringLiteral("missing.mdb"))).IsKorvanexDatabase());
    EXPECT_FALSE(QFile::exists(dir.File(QStringLiteral("missing.mdb"))));
}

// Whatever part of the file is damaged, the full check says so in the
// engine's words and changes nothing; only an index that no longer matches
// its rows passes the quick check. A file of an older version lacks the
// newer columns by right.
TEST(DatabaseFileCheck, EveryDamagedPartOfAFileFailsTheCheckWithTheEnginesFinding)
{
    TempDir dir;
    const QString sound = dir.File(QStringLiteral("sound.mdb"));
    ASSERT_TRUE(CreateNewDatabase(sound));
    ASSERT_TRUE(AddProbeRows(sound, 500));
    ASSERT_TRUE(AddMeasurementRows(sound));
    {
        DatabaseFileCheck check(sound);
        EXPECT_TRUE(check.PassesIntegrityCheck());
        EXPECT_TRUE(check.Finding().isEmpty());
    }
    const QString old = dir.File(QStringLiteral("old.mdb"));
    CreateOldDatabase(old, 17);
    EXPECT_TRUE(DatabaseFileCheck(old).PassesIntegrityCheck());

    const struct
    {
        const char* name;
        const char* finding;
        bool passesQuickCheck;
    } findings[] = {
        {"schema format byte", "unsupported file format", false},
        {"text encoding byte", "malformed database schema", false},
        {"write version byte", "attempt to write a readonly database", false},
        {"freelist header", "Main freelist: size is 0 but should be 7", false},
        {"renamed column in the schema text", "Es fehlt die Spalte Abzugsberechnung.Mittel_TS.", false},
        {"zeroed page", "btreeInitPage() returns error code 11", false},
        {"index entry", "missing from index sqlite_autoindex_Messung_1", true},
    };
    const std::vector<DamagedVariant> variants = DamagedVariants(Bytes(sound));
    ASSERT_EQ(variants.size(), std::size(findings));
    for (size_t i = 0; i < variants.size(); ++i) {
        const DamagedVariant& variant = variants[i];
        SCOPED_TRACE(variant.name);
        ASSERT_STREQ(variant.name, findings[i].name);
        ASSERT_NE(variant.content, Bytes(sound));
        const QString path = dir.File(QStringLiteral("case.mdb"));
        QFile::remove(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(variant.content);
        file.close();
        {
            DatabaseFileCheck check(path);
            const DatabaseFileCheck::State state = check.Examine();
            EXPECT_TRUE(state == DatabaseFileCheck::State::Damaged || state == DatabaseFileCheck::State::Sound);
            EXPECT_FALSE(check.PassesIntegrityCheck());
            EXPECT_TRUE(check.Cause().isEmpty());
            EXPECT_TRUE(check.Finding().contains(QString::fromUtf8(findings[i].finding)))
                << check.Finding().toStdString();
            EXPECT_FALSE(check.Finding().contains(u'\n'));
        }
        EXPECT_EQ(DatabaseFileCheck(path).PassesQuickCheck(), findings[i].passesQuickCheck);
        EXPECT_EQ(Bytes(path), variant.content);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    }
}

// Every program wrote "1.0" or later, in a row it writes with the tables: a
// version text that reads below that, or no row, is damage, whatever else the
// file holds; a newer version is left to the open, which names it.
TEST(DatabaseFileCheck, AVersionNoProgramWroteFailsTheCheck)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("case.mdb"));
    const struct
    {
        const char* versNr; // nullptr: no row
        bool passes;
    } cases[] = {
        {"4,0", false}, {"abc", false}, {"", false},   {"0.5", false}, {"0.9", false},
        {"1.0", true},  {"2.3", true},  {"4.0", true}, {"5.0", true},  {nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.versNr ? c.versNr : "no row");
        QFile::remove(path);
        ASSERT_TRUE(CreateNewDatabase(path));
        {
            DaoDatabase db;
            db.Open(path);
            if (c.versNr)
                db.Execute(QStringLiteral("UPDATE Version SET VersNr = ?"), {QString::fromUtf8(c.versNr)});
            else
                db.Execute(QStringLiteral("DELETE FROM Version"));
        }
        const QByteArray before = Bytes(path);

        const QString finding =
            c.passes    ? QString()
            : c.versNr ? QStringLiteral("Die Versionsangabe \"%1\" ist keine Programmversion.").arg(c.versNr)
                       : QStringLiteral("Die Versionsangabe fehlt.");
        {
            DatabaseFileCheck check(path);
            EXPECT_TRUE(check.IsKorvanexDatabase());
            EXPECT_EQ(check.PassesIntegrityCheck(), c.passes);
            EXPECT_EQ(check.Finding(), finding);
        }
        EXPECT_EQ(DatabaseFileCheck(path).PassesQuickCheck(), c.passes);
        EXPECT_EQ(Bytes(path), before);
    }
}

// A database of the program with rows in "Probe", for another program to
// hold.
class HeldFileCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CreateNewDatabase(m_path));
        ASSERT_TRUE(AddProbeRows(m_path));
    }

    TempDir m_dir;
    const QString m_path = m_dir.File(QStringLiteral("Korvanex.mdb"));
};

TEST_F(HeldFileCheck, AFileAnotherProgramHoldsIsInUseAndNotDamaged)
{
    const QByteArray before = Bytes(m_path);
    for (const auto how : {HeldDatabase::Hold::Writing, HeldDatabase::Hold::Exclusively}) {
        SCOPED_TRACE(static_cast<int>(how));
        HeldDatabase other;
        ASSERT_TRUE(other.Start(m_path, how));
        const QByteArray held = Bytes(m_path);
        if (how == HeldDatabase::Hold::Writing) {
            // The pages of the change are in the file, its journal beside it.
            EXPECT_NE(held, before);
            EXPECT_TRUE(QFile::exists(m_path + QStringLiteral("-journal")));
        }
        DatabaseFileCheck check(m_path);
        EXPECT_EQ(check.Examine(), DatabaseFileCheck::State::InUse);
        EXPECT_FALSE(check.IsKorvanexDatabase());
        EXPECT_EQ(check.Handle(), nullptr);
        EXPECT_EQ(Bytes(m_path), held);
    }
}

// A program killed in the middle of a change leaves its journal; the check
// rolls it back, as the engine does when it opens the file for writing, and
// the rows are as they were before the change.
TEST_F(HeldFileCheck, AChangeLeftByAKilledProgramIsRolledBack)
{
    const QString rows = ProbeSummary(m_path);
    ASSERT_TRUE(LeaveUnfinishedChange(m_path));
    {
        DatabaseFileCheck check(m_path);
        EXPECT_EQ(check.Examine(), DatabaseFileCheck::State::Sound);
        EXPECT_TRUE(check.PassesIntegrityCheck());
        EXPECT_NE(check.Handle(), nullptr);
    }
    EXPECT_FALSE(QFile::exists(m_path + QStringLiteral("-journal")));
    EXPECT_EQ(ProbeSummary(m_path), rows);
}

// What is copied under the check is the committed state: no other program
// writes the file meanwhile.
TEST_F(HeldFileCheck, ASoundFileIsHeldAgainstWritersWhileTheCheckLives)
{
    const QByteArray before = Bytes(m_path);
    DatabaseFileCheck check(m_path);
    ASSERT_EQ(check.Examine(), DatabaseFileCheck::State::Sound);
    HeldDatabase other;
    EXPECT_FALSE(other.Start(m_path, HeldDatabase::Hold::Writing));
    EXPECT_EQ(Bytes(m_path), before);
}

} // namespace
