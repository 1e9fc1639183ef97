/*
 * Tests how the document starts, saves and closes inside a temporary program folder. OnNewDocument
 * chooses the database folder (from cfg.dat, the default prog/db, or the user folder as a
 * fallback). It also takes Korvanex.lock, opens or creates Korvanex.mdb, and makes or reuses
 * temp.mdb as the working copy. SaveDatabase brings the working copy's state into Korvanex.mdb,
 * keeps the state saved before it as old.mdb and leaves no new.mdb behind; OnCloseDocument removes
 * the working copy. Each test checks the files on disk, the modified flag and the message boxes
 * that ScriptedMessages recorded; that list stays empty when all goes well.
 */
#include "DocFixture.h"

#include "gui/app/CWorkingCopy.h"
#include "core/db/DatabaseFileCheck.h"
#include "core/db/upgrade/NewDatabase.h"
#include "support/FixedClock.h"
#include "support/OldDatabase.h"

#include <QFile>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <unistd.h>
#include <cstring>

namespace {

using KorvanexDocTest = DocFixture;

} // namespace

TEST_F(KorvanexDocTest, OnlyTheMainFileGivesACopyThatIsNotModified)
{
    MakeMain();
    ASSERT_TRUE(Doc().OnNewDocument());
    // There is no cfg.dat, so the default folder prog/db is the one used.
    EXPECT_EQ(Doc().m_strDbFolder, Folder());
    EXPECT_TRUE(QFile::exists(File(QStringLiteral("temp.mdb"))));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(Doc().GetDb()->IsOpen());
    // The connection is closed first, so the byte comparison reads the file with nothing open on
    // it.
    Doc().GetDb()->Close();
    EXPECT_EQ(Bytes(File(QStringLiteral("temp.mdb"))), Bytes(File(QStringLiteral("Korvanex.mdb"))));
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(KorvanexDocTest, LeftoverWorkingCopyIsReusedAndCountsAsModified)
{
    MakeMain();
    // This leftover holds a table that the main file lacks. A copy made from the main file at
    // start would lose that table.
    ASSERT_TRUE(CreateNewDatabase(File(QStringLiteral("temp.mdb"))));
    {
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(File(QStringLiteral("temp.mdb"))).constData(), &db);
        Exec(db, "CREATE TABLE Probe(x INTEGER); INSERT INTO Probe VALUES(7)");
        sqlite3_close(db);
    }
    ASSERT_TRUE(Doc().OnNewDocument());
    // A working copy found at start is taken as unsaved work from an earlier run, so the flag is
    // set although this session changed nothing.
    EXPECT_TRUE(Doc().IsModified());
    Doc().GetDb()->Close();
    // The one row is still there, so the leftover was reused and not replaced. CountRows gives -1
    // for a file without the table.
    EXPECT_EQ(CountRows(File(QStringLiteral("temp.mdb")), "Probe"), 1);
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(KorvanexDocTest, FirstStartCreatesANewDatabase)
{
    // With no main file in the folder, the start creates one and then copies it.
    ASSERT_TRUE(Doc().OnNewDocument());
    EXPECT_TRUE(QFile::exists(File(QStringLiteral("Korvanex.mdb"))));
    EXPECT_TRUE(QFile::exists(File(QStringLiteral("temp.mdb"))));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(KorvanexDocTest, ConfiguredFolderIsUsedWhenWritable)
{
    const QString other = m_dir.File(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(other));
    // The cfg.dat entry has the form "db-pfad:" followed by the folder. Here a space follows the
    // colon; the next test has none, and both forms are read.
    ASSERT_TRUE(WriteFile(Program() + QStringLiteral("/cfg.dat"), "db-pfad: " + other.toUtf8() + "\r\n"));
    ASSERT_TRUE(Doc().OnNewDocument());
    EXPECT_EQ(Doc().m_strDbFolder, other);
    EXPECT_TRUE(QFile::exists(other + QStringLiteral("/temp.mdb")));
}

TEST_F(KorvanexDocTest, UnwritableConfiguredFolderIsReportedAndTheDefaultUsed)
{
    // A folder below a plain file cannot be written, not even by root.
    ASSERT_TRUE(WriteFile(m_dir.File(QStringLiteral("plain")), "x"));
    const QString bad = m_dir.File(QStringLiteral("plain/db"));
    ASSERT_TRUE(WriteFile(Program() + QStringLiteral("/cfg.dat"), "db-pfad:" + bad.toUtf8() + "\r\n"));
    // The main file exists only in the default folder, which is the folder the start falls back
    // to.
    MakeMain();
    ASSERT_TRUE(Doc().OnNewDocument());
    // After the warning the start goes on in prog/db and does not end.
    EXPECT_EQ(Doc().m_strDbFolder, Folder());
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    // The message ends with the configured path exactly as it was written in cfg.dat.
    EXPECT_EQ(m_messages.Shown()[0].text, QStringLiteral("Fehler bein schreiben im das Verzeichnis: ") + bad);
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
}

TEST_F(KorvanexDocTest, ProgramFolderThatCannotBeWrittenFallsBackToTheUserFolder)
{
    // Doc() only makes a document when none exists, so this one, with a program folder below a
    // plain file, is the one used.
    m_doc = std::make_unique<CKorvanexDoc>(CKorvanexDoc::Folders{
        m_dir.File(QStringLiteral("plain-file/prog")), m_dir.File(QStringLiteral("user"))});
    ASSERT_TRUE(WriteFile(m_dir.File(QStringLiteral("plain-file")), "x"));
    ASSERT_TRUE(Doc().OnNewDocument());
    // The fallback is "db" below the user folder given in Folders, and a new main file is created
    // there.
    EXPECT_EQ(Doc().m_strDbFolder, m_dir.File(QStringLiteral("user/db")));
    EXPECT_TRUE(QFile::exists(m_dir.File(QStringLiteral("user/db/Korvanex.mdb"))));
}

TEST_F(KorvanexDocTest, FolderHeldByALiveProcessEndsTheStart)
{
    MakeMain();
    // Holding the lock in the database folder stands for another running instance.
    QLockFile other(File(QStringLiteral("Korvanex.lock")));
    ASSERT_TRUE(other.tryLock(0));
    // The start fails with the message below instead of opening a database that another process is
    // using.
    EXPECT_FALSE(Doc().OnNewDocument());
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_EQ(m_messages.Shown()[0].text,
              QStringLiteral("Auf die Datenbank:\n") + File(QStringLiteral("Korvanex.mdb"))
                  + QString::fromUtf8("\ngreift zurzeit ein anderer Benutzer zu\n\nDie Anwendung kann deshalb "
                                      "nicht geöffnet werden !\nVersuchen Sie es bitte zu einem späteren "
                                      "Zeitpunkt erneut !\n"));
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Stop);
    // The start ends before a working copy is made, so the holder's files stay untouched.
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("temp.mdb"))));
}

TEST_F(KorvanexDocTest, BrokenLeftoverWorkingCopyIsKeptAsideAndAFreshOneUsed)
{
    MakeMain();
    // A leftover that is no database at all.
    ASSERT_TRUE(WriteFile(File(QStringLiteral("temp.mdb")), "no database at all"));
    FixedClock clock(1765555200); // 12.12.2025 17:00 in Berlin
    ASSERT_TRUE(Doc().OnNewDocument());
    EXPECT_FALSE(Doc().IsModified());
    // The leftover is renamed to "temp_" plus the clock's date and time as yyyy-MM-dd_HH-mm-ss.
    // This keeps its bytes, which the next line checks.
    const QString rescued = File(QStringLiteral("temp_2025-12-12_17-00-00.mdb"));
    EXPECT_EQ(Bytes(rescued), QByteArray("no database at all"));
    ASSERT_FALSE(m_messages.Texts().isEmpty());
    // The last message tells the user where the unusable leftover was put.
    EXPECT_TRUE(m_messages.Texts().last().contains(rescued));
    Doc().GetDb()->Close();
    // The fresh working copy is a plain copy of the main file, which is why the flag stays
    // cleared.
    EXPECT_EQ(Bytes(File(QStringLiteral("temp.mdb"))), Bytes(File(QStringLiteral("Korvanex.mdb"))));
}

// Only what is no database is set aside; a refused one ends the start as the
// main file would, and its unsaved work stays in place for the next start.
TEST_F(KorvanexDocTest, LeftoverWorkingCopyOfAnOldVersionIsKeptWhenTheUpgradeIsDeclined)
{
    MakeMain();
    // A leftover in an older database format, which the start offers to upgrade.
    CreateOldDatabase(File(QStringLiteral("temp.mdb")), 30);
    const QByteArray before = Bytes(File(QStringLiteral("temp.mdb")));
    // No declines the upgrade. The question is the first of the two messages.
    m_messages.Answer(MsgAnswer::No);
    EXPECT_FALSE(Doc().OnNewDocument());
    ASSERT_EQ(m_messages.Shown().size(), 2u);
    EXPECT_EQ(m_messages.Texts().last(), QString::fromUtf8("Die Datenbank konnte nicht geöffnet werden!\n"
                                                           "Die Anwendung wird daher geschlossen!"));
    EXPECT_EQ(m_messages.Shown().back().icon, MsgIcon::Stop);
    // The declined file is neither changed nor set aside.
    EXPECT_EQ(Bytes(File(QStringLiteral("temp.mdb"))), before);
    EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("temp_*")}, QDir::Files), QStringList());
}

TEST_F(KorvanexDocTest, EmptyLeftoverWorkingCopyIsSetAside)
{
    MakeMain();
    // A zero-byte file counts as no database, like the text file above, and exactly one temp_*
    // file results.
    ASSERT_TRUE(WriteFile(File(QStringLiteral("temp.mdb")), QByteArray()));
    ASSERT_TRUE(Doc().OnNewDocument());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("temp_*")}, QDir::Files).size(), 1);
}

TEST_F(KorvanexDocTest, FreshWorkingCopyDropsAJournalWithoutItsDatabase)
{
    MakeMain();
    // A journal is left where no temp.mdb exists.
    ASSERT_TRUE(WriteFile(File(QStringLiteral("temp.mdb-journal")), "journal of a file that is gone"));
    {
        // CreateFromMain needs a main file that has passed this check.
        DatabaseFileCheck main(File(QStringLiteral("Korvanex.mdb")));
        ASSERT_TRUE(main.IsKorvanexDatabase());
        QString cause;
        // CreateFromMain returns Copy::Made on success; otherwise it fills cause, which the
        // assertion prints.
        ASSERT_EQ(CWorkingCopy(Folder()).CreateFromMain(main, cause), CWorkingCopy::Copy::Made) << cause.toStdString();
    }
    // The stray journal is removed, so it cannot be taken for the journal of the fresh copy.
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("temp.mdb-journal"))));
    EXPECT_EQ(Bytes(File(QStringLiteral("temp.mdb"))), Bytes(File(QStringLiteral("Korvanex.mdb"))));
}

// A session killed between two changes leaves the working copy's journal
// beside it, its header cleared; the end of the next session removes it with
// the working copy, even when that session changed nothing.
TEST_F(KorvanexDocTest, TheEndRemovesTheWorkingCopyWithItsJournal)
{
    MakeMain();
    const QString temp = File(QStringLiteral("temp.mdb"));
    ASSERT_TRUE(CreateNewDatabase(temp));
    // The journal is 8192 zero bytes, so its header is cleared as the comment above describes.
    ASSERT_TRUE(WriteFile(temp + QStringLiteral("-journal"), QByteArray(8192, '\0')));
    ASSERT_TRUE(Doc().OnNewDocument());
    // The leftover makes the session count as modified, even though the journal next to it is
    // empty.
    EXPECT_TRUE(Doc().IsModified());
    // Closing removes the working copy together with its journal; neither file is left.
    Doc().OnCloseDocument();
    EXPECT_FALSE(QFile::exists(temp));
    EXPECT_FALSE(QFile::exists(temp + QStringLiteral("-journal")));

    // A second session that saves and then changes the data once more.
    ASSERT_TRUE(StartAgain());
    WriteSomething();
    ASSERT_TRUE(Doc().SaveDatabase());
    WriteSomething();
    // The close shows no message despite the unsaved change, as the empty list below confirms.
    Doc().OnCloseDocument();
    // The pattern also matches files such as temp.mdb-journal and new.mdb. So this list shows that
    // only the main file and the backup remain.
    EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("*.mdb*")}, QDir::Files),
              QStringList({QStringLiteral("Korvanex.mdb"), QStringLiteral("old.mdb")}));
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(KorvanexDocTest, LastSelectionComesFromTheSettings)
{
    MakeMain();
    {
        auto settings = OpenSettings();
        // No AB_ID is written, so only two of the three ids come from the settings.
        settings->setValue(QStringLiteral("Last Selection/BM_ID"), 3);
        settings->setValue(QStringLiteral("Last Selection/BL_ID"), 5);
    }
    ASSERT_TRUE(Doc().OnNewDocument());
    EXPECT_EQ(Doc().GetDb()->m_nBaumassnahmeID, 3);
    EXPECT_EQ(Doc().GetDb()->m_nBauleistungID, 5);
    // With no AB_ID entry, the sheet id keeps -1.
    EXPECT_EQ(Doc().GetDb()->m_nAufmassblattID, -1);
}

TEST_F(KorvanexDocTest, SavingTwiceKeepsTheFirstSavedStateAsOld)
{
    MakeMain();
    ASSERT_TRUE(Doc().OnNewDocument());
    WriteSomething();
    // These ids are set before the save, which writes them to the "Last Selection" settings
    // checked below.
    Doc().GetDb()->m_nBaumassnahmeID = 4;
    Doc().GetDb()->m_nBauleistungID = 9;
    Doc().GetDb()->m_nAufmassblattID = 2;
    ASSERT_TRUE(Doc().SaveDatabase());
    // A successful save clears the flag until the next change.
    EXPECT_FALSE(Doc().IsModified());
    WriteSomething();
    ASSERT_TRUE(Doc().SaveDatabase());

    // old.mdb holds the state of the first save, with one row. The main file holds both rows.
    EXPECT_EQ(CountRows(File(QStringLiteral("old.mdb")), "Probe"), 1);
    EXPECT_EQ(CountRows(File(QStringLiteral("Korvanex.mdb")), "Probe"), 2);
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("new.mdb"))));
    auto settings = OpenSettings();
    // The ids written to the settings are the ones from the session that saved them.
    EXPECT_EQ(settings->value(QStringLiteral("Last Selection/BM_ID")).toInt(), 4);
    EXPECT_EQ(settings->value(QStringLiteral("Last Selection/BL_ID")).toInt(), 9);
    EXPECT_EQ(settings->value(QStringLiteral("Last Selection/AB_ID")).toInt(), 2);
    EXPECT_TRUE(m_messages.Shown().empty());
    // The database stays open after a save, so work goes on in the same session.
    EXPECT_TRUE(Doc().GetDb()->IsOpen());
    // The backup the second save replaced goes beside the program's work.
    Doc().OnCloseDocument();
    EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("*.mdb*")}, QDir::Files),
              QStringList({QStringLiteral("Korvanex.mdb"), QStringLiteral("old.mdb")}));
}

// A folder in the way of a file makes the file operation fail, even for root.
TEST_F(KorvanexDocTest, FailedSaveLeavesTheMainFileAndTheFlag)
{
    struct Case
    {
        const char* blocked;
        bool renameMessage;
    };
    // A folder named new.mdb blocks the new file, and the failure is reported with only the save
    // message. A folder named old.mdb blocks the main file from being kept as old.mdb, so a rename
    // message comes first.
    for (const Case c : {Case{"new.mdb", false}, Case{"old.mdb", true}}) {
        SCOPED_TRACE(c.blocked);
        // Each round starts from a new document and an empty message list.
        m_doc.reset();
        m_messages.Clear();
        // The folder is rebuilt so that nothing from the previous round remains.
        QDir(Folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Folder() + QLatin1Char('/') + c.blocked + QStringLiteral("/inside")));
        MakeMain();
        const QByteArray before = Bytes(File(QStringLiteral("Korvanex.mdb")));
        ASSERT_TRUE(Doc().OnNewDocument());
        WriteSomething();

        // A failed save leaves the main file byte for byte as it was and keeps the flag set, so
        // the work is not lost.
        EXPECT_FALSE(Doc().SaveDatabase());
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_EQ(Bytes(File(QStringLiteral("Korvanex.mdb"))), before);
        QStringList expected;
        if (c.renameMessage)
            expected << QStringLiteral("Datei ") + File(QStringLiteral("Korvanex.mdb"))
                            + QStringLiteral(" kann nicht umbenannt werden!");
        // The folder in the way is named in the system's words.
        expected << QStringLiteral("Die Datenbank konnte nicht gespeichert werden!\n")
                        + QString::fromLocal8Bit(std::strerror(EISDIR));
        EXPECT_EQ(m_messages.Texts(), expected);
        EXPECT_EQ(m_messages.Shown().back().icon, MsgIcon::Stop);
        // The database is still open after the failure, so the save can be tried again.
        EXPECT_TRUE(Doc().GetDb()->IsOpen());
    }
}

TEST_F(KorvanexDocTest, NothingIsSavedFromAClosedDatabase)
{
    MakeMain();
    ASSERT_TRUE(Doc().OnNewDocument());
    WriteSomething();
    // The database is closed while changes are unsaved.
    Doc().GetDb()->Close();
    const QByteArray before = Bytes(File(QStringLiteral("Korvanex.mdb")));
    // The save is refused with the cause "nicht geöffnet", and the main file is not touched.
    EXPECT_FALSE(Doc().SaveDatabase());
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(m_messages.Texts(), QStringList{QStringLiteral("Die Datenbank konnte nicht gespeichert werden!\n"
                                                             "Die Datenbank ist nicht geöffnet.")});
    EXPECT_EQ(Bytes(File(QStringLiteral("Korvanex.mdb"))), before);
}

// A crash between keeping the main file as "old.mdb" and renaming the new
// file leaves both names on one file; the next save must not write over it.
TEST_F(KorvanexDocTest, AnOldFileThatIsTheMainFileIsNotWrittenOver)
{
    MakeMain();
    ASSERT_TRUE(Doc().OnNewDocument());
    // Both names now point to one file. A POSIX rename between two links of the same file succeeds
    // and removes neither name.
    ASSERT_EQ(::link(QFile::encodeName(File(QStringLiteral("Korvanex.mdb"))).constData(),
                     QFile::encodeName(File(QStringLiteral("old.mdb"))).constData()),
              0);
    WriteSomething();
    ASSERT_TRUE(Doc().SaveDatabase());
    // old.mdb keeps the state from before the change and the main file gets the change, so after
    // the save the two names lead to different files.
    EXPECT_EQ(CountRows(File(QStringLiteral("old.mdb")), "Probe"), -1);
    EXPECT_EQ(CountRows(File(QStringLiteral("Korvanex.mdb")), "Probe"), 1);
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("new.mdb"))));
}

TEST_F(KorvanexDocTest, ASaveDuringAnOpenTransactionIsRefusedWithItsCause)
{
    MakeMain();
    ASSERT_TRUE(Doc().OnNewDocument());
    const QByteArray before = Bytes(File(QStringLiteral("Korvanex.mdb")));
    // The transaction is left open on the document's own connection.
    Exec(Doc().GetDb()->m_db.Handle(), "BEGIN; CREATE TABLE Probe(x INTEGER)");
    Doc().GetDb()->m_bModified = true;
    // The save is refused while the transaction is open, and the message gives that as the cause.
    EXPECT_FALSE(Doc().SaveDatabase());
    EXPECT_EQ(m_messages.Texts(), QStringList{QStringLiteral("Die Datenbank konnte nicht gespeichert werden!\n"
                                                             "Eine Änderung an der Datenbank ist noch nicht "
                                                             "abgeschlossen.")});
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Bytes(File(QStringLiteral("Korvanex.mdb"))), before);
    // The rollback ends the transaction before the fixture closes the document.
    Exec(Doc().GetDb()->m_db.Handle(), "ROLLBACK");
}

TEST_F(KorvanexDocTest, ASaveIntoAReadOnlyFolderNamesTheFolder)
{
    // This test relies on the folder's mode to make writing fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root, which writes into a folder of mode 0555 anyway";
    MakeMain();
    ASSERT_TRUE(Doc().OnNewDocument());
    WriteSomething();
    // With mode 0500 the folder can be read but not written.
    ASSERT_TRUE(QFile::setPermissions(Folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(Doc().SaveDatabase());
    // Write access is restored before the checks, so the temporary folder can be removed whatever
    // they find.
    QFile::setPermissions(Folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(m_messages.Texts(), QStringList{QStringLiteral("Die Datenbank konnte nicht gespeichert werden!\n"
                                                             "Das Verzeichnis %1 ist schreibgeschützt.")
                                                  .arg(Folder())});
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(KorvanexDocTest, LockLeftByADeadProcessDoesNotBlock)
{
    MakeMain();
    // What a crashed run leaves: the lock file naming a process that is gone.
    ASSERT_TRUE(WriteFile(File(QStringLiteral("Korvanex.lock")),
                          "2147483646\nkorvanex\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
    // The lock file names this machine, so the process it names can be looked up; that process is
    // not running, so the lock does not block the start.
    EXPECT_TRUE(Doc().OnNewDocument());
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(KorvanexDocTest, StartReadsTheLetterheadsOfTheProgramFolder)
{
    MakeMain();
    // The file has two presets with semicolon-separated fields and CRLF line ends. The second
    // preset has non-UTF-8 bytes, which must come out as the characters expected below.
    ASSERT_TRUE(WriteFile(Program() + QStringLiteral("/Briefkopf.txt"),
                          "A;Erster;;10;10;Arial\r\nLV;Lorvent Pr\xFC" "flabor;Stra\xDF" "enbau;20;12;Times New Roman\r\n"));
    // The setting selects the second preset by its code.
    OpenSettings()->setValue(QStringLiteral("Letterhead/Code"), QStringLiteral("LV"));
    ASSERT_TRUE(Doc().OnNewDocument());
    const CLetterheadTable& letterheads = Doc().GetDb()->m_Letterheads;
    // Both presets are read, but only the selected one supplies the lines and the font.
    EXPECT_EQ(letterheads.GetPresets().size(), 2);
    EXPECT_EQ(letterheads.GetLine1(), QString::fromUtf8("Lorvent Prüflabor"));
    EXPECT_EQ(letterheads.GetLine2(), QString::fromUtf8("Straßenbau"));
    EXPECT_EQ(letterheads.GetFont(), QStringLiteral("Times New Roman"));
    // The program folder given in Folders is returned unchanged.
    EXPECT_EQ(Doc().GetProgramDir(), Program());
}
