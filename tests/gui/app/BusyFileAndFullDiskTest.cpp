// A file another program holds is in use, not damaged: the start says so and
// changes nothing, and a journal that a killed program left is rolled back.
// A full disk is named as the cause, and a save that fails on it keeps
// "old.mdb".

#include "DocFixture.h"

#include "support/FullDisk.h"
#include "support/HeldDatabase.h"

#include <QFileInfo>

namespace {

const QString kDiskFull = QStringLiteral("Der Datenträger ist voll.");

// Name and size of every entry of a folder.
QStringList Listing(const QString& folder)
{
    QStringList entries;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
        entries.append(QStringLiteral("%1:%2").arg(info.fileName()).arg(info.size()));
    return entries;
}

QString InUse(const QString& path)
{
    return QStringLiteral("Die Datenbank %1 wird von einem anderen Programm benutzt.").arg(path);
}

class BusyFileAndFullDiskTest : public DocFixture
{
protected:
    QString Main() const { return File(QStringLiteral("Korvanex.mdb")); }
    QString Temp() const { return File(QStringLiteral("temp.mdb")); }
    QString Old() const { return File(QStringLiteral("old.mdb")); }

    void MakeMainWithRows()
    {
        MakeMain();
        ASSERT_TRUE(AddProbeRows(Main()));
        m_rows = ProbeSummary(Main());
    }

    // The start ends with the one message, and the folder is as it was.
    void ExpectRefusedUnchanged(const QString& message)
    {
        const QStringList before = Listing(Folder());
        const QByteArray main = Bytes(Main());
        const QByteArray temp = Bytes(Temp());
        EXPECT_FALSE(Doc().OnNewDocument());
        EXPECT_EQ(m_messages.Texts(), QStringList{message});
        ASSERT_FALSE(m_messages.Shown().empty());
        EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Stop);
        m_doc.reset();
        EXPECT_EQ(Listing(Folder()), before);
        EXPECT_EQ(Bytes(Main()), main);
        EXPECT_EQ(Bytes(Temp()), temp);
    }

    // A change in the working copy, as a user's edit makes it.
    void AddRow()
    {
        Exec(Doc().GetDb()->m_db.Handle(), "INSERT INTO Probe (x) VALUES (-1)");
        Doc().GetDb()->m_bModified = true;
    }

    // Started and saved once, then changed again: "old.mdb" and the main
    // file hold the states before and after that save.
    void SavedOnceThenChanged(QByteArray& old, QByteArray& main)
    {
        MakeMainWithRows();
        ASSERT_TRUE(Doc().OnNewDocument());
        AddRow();
        ASSERT_TRUE(Doc().SaveDatabase());
        old = Bytes(Old());
        main = Bytes(Main());
        ASSERT_FALSE(old.isEmpty());
        AddRow();
    }

    QString m_rows;
};

TEST_F(BusyFileAndFullDiskTest, AMainFileAnotherProgramWritesIsInUseAndUntouched)
{
    MakeMainWithRows();
    HeldDatabase other;
    ASSERT_TRUE(other.Start(Main(), HeldDatabase::Hold::Writing));
    ASSERT_TRUE(QFile::exists(Main() + QStringLiteral("-journal")));
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        m_messages.Clear();
        ExpectRefusedUnchanged(InUse(Main()));
    }
}

// The program was killed in the middle of its change: its journal is rolled
// back, and the start opens the rows as they were, without a question.
TEST_F(BusyFileAndFullDiskTest, AChangeAKilledProgramLeftInTheMainFileIsRolledBack)
{
    MakeMainWithRows();
    ASSERT_TRUE(LeaveUnfinishedChange(Main()));
    ASSERT_TRUE(Doc().OnNewDocument());
    EXPECT_TRUE(m_messages.Shown().empty());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(QFile::exists(Main() + QStringLiteral("-journal")));
    Doc().GetDb()->Close();
    EXPECT_EQ(ProbeSummary(Temp()), m_rows);
    EXPECT_EQ(ProbeSummary(Main()), m_rows);
}

// Its unsaved work stays where it is: no rescue file, no fresh copy.
TEST_F(BusyFileAndFullDiskTest, AWorkingCopyAnotherProgramHoldsIsInUseAndKept)
{
    MakeMain();
    ASSERT_TRUE(CreateNewDatabase(Temp()));
    ASSERT_TRUE(AddProbeRows(Temp(), 10));
    for (const auto how : {HeldDatabase::Hold::Exclusively, HeldDatabase::Hold::Writing}) {
        SCOPED_TRACE(static_cast<int>(how));
        m_messages.Clear();
        HeldDatabase other;
        ASSERT_TRUE(other.Start(Temp(), how));
        ExpectRefusedUnchanged(InUse(Temp()));
        EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("temp_*")}), QStringList());
    }
}

TEST_F(BusyFileAndFullDiskTest, AWorkingCopyAKilledProgramLeftIsTakenUpRolledBack)
{
    MakeMain();
    ASSERT_TRUE(CreateNewDatabase(Temp()));
    ASSERT_TRUE(AddProbeRows(Temp()));
    const QString rows = ProbeSummary(Temp());
    ASSERT_TRUE(LeaveUnfinishedChange(Temp()));
    ASSERT_TRUE(Doc().OnNewDocument());
    EXPECT_TRUE(m_messages.Shown().empty());
    EXPECT_TRUE(Doc().IsModified());
    Doc().GetDb()->Close();
    EXPECT_EQ(ProbeSummary(Temp()), rows);
    EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("temp_*")}), QStringList());
}

// Another program that writes the main file during the session holds it in
// the middle of its change: the save cannot check it and is refused, naming
// it, and "old.mdb" and the main file stay. Once that program is gone, its
// unfinished change is rolled back and the file is the backup as ever.
TEST_F(BusyFileAndFullDiskTest, AMainFileAnotherProgramWritesIsNotMadeTheBackup)
{
    QByteArray old;
    QByteArray main;
    ASSERT_NO_FATAL_FAILURE(SavedOnceThenChanged(old, main));
    {
        HeldDatabase other;
        ASSERT_TRUE(other.Start(Main(), HeldDatabase::Hold::Writing));
        const QByteArray held = Bytes(Main());
        EXPECT_FALSE(Doc().SaveDatabase());
        EXPECT_EQ(m_messages.Texts(),
                  QStringList{QStringLiteral("Die Datenbank konnte nicht gespeichert werden!\n") + InUse(Main())});
        ASSERT_EQ(m_messages.Shown().size(), 1u);
        EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Stop);
        EXPECT_EQ(Bytes(Old()), old);
        EXPECT_EQ(Bytes(Main()), held);
        EXPECT_TRUE(Doc().IsModified());
    }
    m_messages.Clear();
    ASSERT_TRUE(Doc().SaveDatabase());
    EXPECT_TRUE(m_messages.Shown().empty());
    EXPECT_EQ(Bytes(Old()), main);
    EXPECT_EQ(CountRows(Main(), "Probe"), 5002);
}

TEST_F(BusyFileAndFullDiskTest, AFullDiskAtTheStartIsNamed)
{
    MakeMainWithRows();
    const QStringList before = Listing(Folder());
    {
        FullDisk full(4096);
        EXPECT_FALSE(Doc().OnNewDocument());
    }
    EXPECT_EQ(m_messages.Texts(), QStringList{QStringLiteral("Es konnte keine temporäre Datenbank angelegt werden!\n")
                                              + kDiskFull + QStringLiteral("\nDie Anwendung wird geschlossen !!!")});
    m_doc.reset();
    EXPECT_EQ(Listing(Folder()), before);
}

TEST_F(BusyFileAndFullDiskTest, ASaveThatFailsOnAFullDiskKeepsOldAndMain)
{
    QByteArray old;
    QByteArray main;
    ASSERT_NO_FATAL_FAILURE(SavedOnceThenChanged(old, main));
    {
        FullDisk full(64 * 1024);
        EXPECT_FALSE(Doc().SaveDatabase());
    }
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QStringLiteral("Die Datenbank konnte nicht gespeichert werden!\n") + kDiskFull});
    EXPECT_EQ(Bytes(Old()), old);
    EXPECT_EQ(Bytes(Main()), main);
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("new.mdb"))));
    EXPECT_TRUE(Doc().IsModified());

    // With room again the save goes through, and "old.mdb" is the state
    // before it.
    m_messages.Clear();
    ASSERT_TRUE(Doc().SaveDatabase());
    EXPECT_EQ(Bytes(Old()), main);
    EXPECT_EQ(CountRows(Main(), "Probe"), 5002);
    EXPECT_TRUE(m_messages.Shown().empty());
}

} // namespace
