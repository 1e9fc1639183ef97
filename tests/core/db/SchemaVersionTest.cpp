/*
 * Tests the version check that runs when a database is opened, and VersionNumber, which it builds
 * on. A current version opens silently and leaves the file byte for byte unchanged. Unknown
 * versions and a missing version row are refused with fixed messages, and an older file leads to a
 * question whose "no" leaves it unchanged. Test files come either from CreateNewDatabase, with the
 * version row rewritten by MakeDatabase, or from CreateOldDatabase. FileBytes snapshots taken
 * before and after show that nothing was written, and ScriptedUpgradeUi counts the questions it
 * was asked and the upgrades started.
 */
#include "UpgradeTestSupport.h"

#include "core/db/CDb.h"
#include "core/db/upgrade/NewDatabase.h"
#include "core/db/upgrade/SchemaVersion.h"
#include "support/OldDatabase.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Compared exactly, line breaks and trailing newline included.
const QString kConflict = "VERSIONSKONFLIKT !!!\n\nDie Versionen von Datenbank und Programm "
                          "passen\nnicht zueinander.\n\nWenden sie sich bitte an den Kundendienst, "
                          "um die\naktuelle Programmversion zu erhalten.\n";

class SchemaVersionTest : public ::testing::Test
{
protected:
    // A current database whose version row says versNr.
    void MakeDatabase(const QString& versNr)
    {
        ASSERT_TRUE(CreateNewDatabase(m_path));
        // Rewrites the version row after creation; a failed creation stops the calling test
        // through the ASSERT.
        RunSql(m_path, "UPDATE Version SET VersNr = ?", {versNr});
    }

    TempDir m_dir;
    QString m_path = m_dir.File("temp.mdb");
    ScriptedMessages m_messages;
};

TEST_F(SchemaVersionTest, VersionNumberDropsThePoints)
{
    // The point is dropped and the digits are read as one number: "2.3" gives 23; a leading letter
    // or an empty text gives 0.
    EXPECT_EQ(VersionNumber("1.0"), 10);
    EXPECT_EQ(VersionNumber("2.3"), 23);
    EXPECT_EQ(VersionNumber("4.0"), 40);
    EXPECT_EQ(VersionNumber("x1.0"), 0);
    EXPECT_EQ(VersionNumber(""), 0);
}

TEST_F(SchemaVersionTest, CurrentVersionOpensWithoutQuestionAndWritesNothing)
{
    MakeDatabase("4.0");
    const QByteArray before = FileBytes(m_path);
    ScriptedUpgradeUi ui;
    CDb db;
    EXPECT_TRUE(db.Open(m_path));
    db.Close();
    EXPECT_EQ(ui.questions, 0);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
    EXPECT_FALSE(db.m_bModified);
    EXPECT_EQ(FileBytes(m_path), before);
}

TEST_F(SchemaVersionTest, UnknownVersionsAreAConflict)
{
    // "4.1", "0.9" and "5.0" read as numbers and are still refused; "x1.0" and "" give 0.
    for (const QString versNr : {"4.1", "0.9", "5.0", "x1.0", ""}) {
        SCOPED_TRACE(versNr.toStdString());
        // CreateNewDatabase refuses an existing file, and the messages of the previous round would
        // break the exact comparison below.
        QFile::remove(m_path);
        m_messages.Clear();
        MakeDatabase(versNr);
        const QByteArray before = FileBytes(m_path);
        ScriptedUpgradeUi ui;
        CDb db;
        EXPECT_FALSE(db.Open(m_path));
        EXPECT_EQ(ui.questions, 0);
        // First the conflict, with an exclamation icon, then the general update error with a stop
        // icon.
        EXPECT_EQ(m_messages.Texts(), (QStringList{kConflict, "Fehler bei Update!"}));
        EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(m_messages.Shown()[1].icon, MsgIcon::Stop);
        EXPECT_EQ(FileBytes(m_path), before);
    }
}

TEST_F(SchemaVersionTest, MissingVersionRowIsReported)
{
    MakeDatabase("4.0");
    RunSql(m_path, "DELETE FROM Version");
    CDb db;
    EXPECT_FALSE(db.Open(m_path));
    EXPECT_EQ(m_messages.Texts(),
              (QStringList{"Versions-Informationen konnten nicht gelesen werden!",
                           "Fehler bei Update!"}));
}

TEST_F(SchemaVersionTest, OlderVersionAsksAndNoLeavesTheFileUnchanged)
{
    CreateOldDatabase(m_path, 23);
    const QByteArray before = FileBytes(m_path);
    // Constructed with false, so the UI answers the upgrade question with no.
    ScriptedUpgradeUi ui(false);
    CDb db;
    EXPECT_FALSE(db.Open(m_path));
    EXPECT_EQ(ui.questions, 1);
    // No upgrade starts and no message follows the declined question.
    EXPECT_EQ(ui.started, 0);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
    EXPECT_EQ(FileBytes(m_path), before);
}

TEST_F(SchemaVersionTest, WithoutAnInstalledDialogTheQuestionIsAMessageBox)
{
    CreateOldDatabase(m_path, 23);
    // With no ScriptedUpgradeUi in place, the question comes as a message box, answered here with
    // No.
    m_messages.Answer(MsgAnswer::No);
    CDb db;
    EXPECT_FALSE(db.Open(m_path));
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_EQ(m_messages.Shown()[0].text,
              "Die Datenbank ist veraltet!\nSoll ein Update durchgeführt werden?");
    EXPECT_EQ(m_messages.Shown()[0].buttons, MsgButtons::YesNo);
}

} // namespace
