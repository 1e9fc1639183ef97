// The database the user has is the one that opens: a folder that cannot be
// written, a damaged, refused or missing main file end the start with a
// message or a question, never with another database in its place, and a
// refused file leaves nothing behind that would block the next start.

#include "DocFixture.h"

#include "gui/app/CWorkingCopy.h"
#include "core/db/DatabaseFileCheck.h"
#include "support/DamagedFiles.h"
#include "support/FixedClock.h"
#include "support/HeldDatabase.h"
#include "support/OldDatabase.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>
#include <unistd.h>

namespace {

const QString kNotOpened = QStringLiteral("Die Datenbank konnte nicht geöffnet werden!\n"
                                          "Die Anwendung wird daher geschlossen!");

QString WriteError(const QString& folder)
{
    return QStringLiteral("Fehler bein schreiben im das Verzeichnis: ") + folder;
}

// Name and size of every entry of a folder.
QStringList Listing(const QString& folder)
{
    QStringList entries;
    for (const QFileInfo& info :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        entries.append(QStringLiteral("%1:%2").arg(info.fileName()).arg(info.size()));
    return entries;
}

// Root writes into read-only folders, so a test of them would pass without
// showing anything.
bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

// Writes `versNr` into the version row; nullptr removes the row.
void SetVersion(const QString& path, const char* versNr)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    Exec(db, versNr ? (QByteArray("UPDATE Version SET VersNr = '") + versNr + "'").constData()
                    : "DELETE FROM Version");
    sqlite3_close(db);
}

// What the check finds in a version row SetVersion wrote (or removed) and no
// program wrote, in parentheses as a message ends with it.
QString VersionFinding(const char* versNr)
{
    return versNr ? QStringLiteral("(Die Versionsangabe \"%1\" ist keine Programmversion.)").arg(QLatin1String(versNr))
                  : QStringLiteral("(Die Versionsangabe fehlt.)");
}

// A database of the program with one marked row, to tell files apart.
void MakeDatabase(const QString& path, int marker)
{
    ASSERT_TRUE(CreateNewDatabase(path));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    Exec(db, QStringLiteral("CREATE TABLE Probe(x INTEGER); INSERT INTO Probe VALUES(%1)").arg(marker).toUtf8());
    sqlite3_close(db);
}

QString Damaged(const QString& path)
{
    return QStringLiteral("Die Datenbankdatei %1 ist beschädigt oder keine Korvanex-Datenbank.").arg(path);
}

class StartUpSafetyTest : public DocFixture
{
protected:
    QString User() const { return m_dir.File(QStringLiteral("user")); }
    QString Main() const { return File(QStringLiteral("Korvanex.mdb")); }
    QString Old() const { return File(QStringLiteral("old.mdb")); }
    QString New() const { return File(QStringLiteral("new.mdb")); }
    QString Temp() const { return File(QStringLiteral("temp.mdb")); }

    void ConfigureFolder(const QString& folder)
    {
        ASSERT_TRUE(WriteFile(Program() + QStringLiteral("/cfg.dat"), "db-pfad: " + QFile::encodeName(folder) + "\r\n"));
    }

    // A folder with the main file (one row in "Probe") and `leftover` as the
    // working copy an earlier run left.
    void LeaveWorkingCopy(const QByteArray& leftover)
    {
        m_doc.reset();
        m_messages.Clear();
        ASSERT_TRUE(QDir(Folder()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(Folder()));
        MakeDatabase(Main(), 7);
        ASSERT_TRUE(WriteFile(Temp(), leftover));
    }
    // Where a leftover set aside at 12.12.2025 17:00 in Berlin goes.
    QString Rescued() const { return File(QStringLiteral("temp_2025-12-12_17-00-00.mdb")); }
    bool StartWhenRescuedIsNamed()
    {
        const FixedClock clock(1765555200); // 12.12.2025 17:00 in Berlin
        return StartAgain();
    }
    // After a start that set the leftover aside: it works on a fresh copy of
    // the main file, and the next start takes that up without a word.
    void ExpectAFreshCopyAndAQuietNextStart()
    {
        Doc().GetDb()->Close();
        EXPECT_EQ(Bytes(Temp()), Bytes(Main()));
        m_messages.Clear();
        ASSERT_TRUE(StartAgain());
        EXPECT_TRUE(m_messages.Shown().empty());
        Doc().GetDb()->Close();
        EXPECT_EQ(CountRows(Temp(), "Probe"), 1);
        EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("temp_*")}, QDir::Files),
                  QStringList{QFileInfo(Rescued()).fileName()});
    }

    // The start ends with exactly these messages, and no database was made
    // or opened anywhere else.
    void ExpectRefused(const QStringList& texts)
    {
        EXPECT_FALSE(Doc().OnNewDocument());
        EXPECT_EQ(m_messages.Texts(), texts);
        EXPECT_FALSE(Doc().GetDb()->IsOpen());
        EXPECT_FALSE(QFileInfo::exists(User()));
    }
};

TEST_F(StartUpSafetyTest, AnExistingFolderThatCannotBeWrittenEndsTheStart)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "running as root, which writes into a folder of mode 0555 anyway; "
                        "AFolderNobodyCanWriteEndsTheStart shows the rule with a folder root cannot write either";
    for (const bool configured : {true, false}) {
        SCOPED_TRACE(configured);
        m_doc.reset();
        m_messages.Clear();
        const QString folder = configured ? m_dir.File(QStringLiteral("shared")) : Folder();
        ASSERT_TRUE(QDir().mkpath(folder));
        MakeDatabase(folder + QStringLiteral("/Korvanex.mdb"), 1);
        if (configured)
            ConfigureFolder(folder);
        const QStringList before = Listing(folder);
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        ExpectRefused({WriteError(folder)});
        EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(Listing(folder), before);
        QFile::remove(Program() + QStringLiteral("/cfg.dat"));
    }
}

// /proc/self is a folder in which no one, not even root, can make a file.
TEST_F(StartUpSafetyTest, AFolderNobodyCanWriteEndsTheStart)
{
    ASSERT_FALSE(QFile(QStringLiteral("/proc/self/korvanex-probe")).open(QIODevice::WriteOnly));
    ConfigureFolder(QStringLiteral("/proc/self"));
    ExpectRefused({WriteError(QStringLiteral("/proc/self"))});

    // "db" beside the program, here a link to such a folder.
    m_doc.reset();
    m_messages.Clear();
    QFile::remove(Program() + QStringLiteral("/cfg.dat"));
    ASSERT_TRUE(QDir(Folder()).removeRecursively());
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self"), Folder()));
    ExpectRefused({WriteError(Folder())});
}

TEST_F(StartUpSafetyTest, ARelativeConfiguredFolderLiesBesideTheProgram)
{
    ASSERT_TRUE(QDir().mkpath(Program() + QStringLiteral("/daten")));
    const QString elsewhere = m_dir.File(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere + QStringLiteral("/daten")));
    ASSERT_TRUE(WriteFile(Program() + QStringLiteral("/cfg.dat"), "db-pfad: daten\r\n"));
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere));
    const bool started = Doc().OnNewDocument();
    QDir::setCurrent(current);
    ASSERT_TRUE(started);
    EXPECT_EQ(Doc().m_strDbFolder, Program() + QStringLiteral("/daten"));
    EXPECT_TRUE(QFile::exists(Program() + QStringLiteral("/daten/Korvanex.mdb")));
    EXPECT_TRUE(QDir(elsewhere + QStringLiteral("/daten")).isEmpty());
}

// A copy this start made and could not open goes again, so the next start
// takes up the repaired main file, not the refused copy.
TEST_F(StartUpSafetyTest, ARefusedMainFileLeavesNothingThatBlocksTheNextStart)
{
    MakeMain();
    SetVersion(Main(), "5.0");
    const QStringList before = Listing(Folder());
    EXPECT_FALSE(Doc().OnNewDocument());
    ASSERT_EQ(m_messages.Texts().size(), 3);
    EXPECT_TRUE(m_messages.Texts()[0].startsWith(QStringLiteral("VERSIONSKONFLIKT !!!")));
    EXPECT_EQ(m_messages.Texts()[1], QStringLiteral("Fehler bei Update!"));
    EXPECT_EQ(m_messages.Texts()[2], kNotOpened);
    m_doc.reset();
    EXPECT_EQ(Listing(Folder()), before);

    // Declining the upgrade of an older main file leaves nothing either.
    m_messages.Clear();
    ASSERT_TRUE(QFile::remove(Main()));
    CreateOldDatabase(Main(), 30);
    m_messages.Answer(MsgAnswer::No);
    EXPECT_FALSE(StartAgain());
    EXPECT_EQ(m_messages.Texts(),
              QStringList({QStringLiteral("Die Datenbank ist veraltet!\nSoll ein Update durchgeführt werden?"),
                           kNotOpened}));
    m_doc.reset();
    EXPECT_FALSE(QFile::exists(Temp()));

    m_messages.Clear();
    ASSERT_TRUE(QFile::remove(Main()));
    MakeDatabase(Main(), 7);
    ASSERT_TRUE(StartAgain());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(m_messages.Shown().empty());
    Doc().GetDb()->Close();
    EXPECT_EQ(CountRows(Temp(), "Probe"), 1);
}

// A main file copied from read-only media is 0444; the copy the program
// writes to must not be.
TEST_F(StartUpSafetyTest, AReadOnlyMainFileGivesAWritableWorkingCopy)
{
    MakeMain();
    ASSERT_TRUE(QFile::setPermissions(Main(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(Doc().OnNewDocument());
    EXPECT_TRUE(QFileInfo(Temp()).permissions() & QFileDevice::WriteOwner);
    WriteSomething();
    EXPECT_TRUE(Doc().SaveDatabase());
    EXPECT_EQ(CountRows(Main(), "Probe"), 1);
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(StartUpSafetyTest, ADamagedMainFileIsNamedAndLeftAsItIs)
{
    MakeDatabase(m_dir.File(QStringLiteral("good.mdb")), 1);
    const QByteArray good = Bytes(m_dir.File(QStringLiteral("good.mdb")));
    QByteArray random(8192, '\0');
    QRandomGenerator generator(42);
    for (char& byte : random)
        byte = static_cast<char>(generator.bounded(256));
    const QString other = m_dir.File(QStringLiteral("other.sqlite"));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(other).constData(), &db), SQLITE_OK);
        Exec(db, "CREATE TABLE Kunden(Name TEXT)");
        sqlite3_close(db);
    }
    // What the engine says of the file follows in a line of its own.
    const struct
    {
        const char* name;
        QByteArray content;
        const char* finding;
    } cases[] = {
        {"random bytes", random, "file is not a database"},
        {"truncated", good.left(good.size() / 2), "database disk image is malformed"},
        {"zero bytes", QByteArray(), ""},
        {"another program's database", Bytes(other), ""},
    };
    for (const auto& c : cases) {
        for (const bool withOld : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1, old.mdb: %2").arg(QLatin1String(c.name)).arg(withOld).toStdString());
            m_doc.reset();
            ASSERT_TRUE(QDir(Folder()).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(Folder()));
            ASSERT_TRUE(WriteFile(Main(), c.content));
            if (withOld) {
                ASSERT_TRUE(WriteFile(Old(), good));
            }
            const QStringList before = Listing(Folder());
            QString expected = Damaged(Main());
            if (withOld)
                expected += QStringLiteral("\nDie vorherige Fassung ist als %1 erhalten.").arg(Old());
            if (*c.finding)
                expected += QStringLiteral("\n(%1)").arg(QLatin1String(c.finding));
            for (int start = 0; start < 3; ++start) {
                m_messages.Clear();
                EXPECT_FALSE(StartAgain());
                EXPECT_EQ(m_messages.Texts(), QStringList{expected});
                ASSERT_FALSE(m_messages.Shown().empty());
                EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
            }
            m_doc.reset();
            EXPECT_EQ(Listing(Folder()), before);
            EXPECT_EQ(Bytes(Main()), c.content);
        }
    }
}

// A sound database of the program with rows beyond its schema pages and
// measurements whose key's index reaches over several pages.
QByteArray SoundDatabase(const QString& path, int rows = 500)
{
    if (!CreateNewDatabase(path) || !AddProbeRows(path, rows) || !AddMeasurementRows(path))
        return {};
    return Bytes(path);
}

QString Kept(const QString& old)
{
    return QStringLiteral("Die vorherige Fassung ist als %1 erhalten.").arg(old);
}

// Whatever part of the main file is damaged, the start names it and the
// backup in German, the engine's words only in a line of their own after
// that, and changes nothing.
TEST_F(StartUpSafetyTest, EveryDamagedPartOfTheMainFileGetsTheDamagedFileMessage)
{
    const QByteArray good = SoundDatabase(m_dir.File(QStringLiteral("good.mdb")));
    ASSERT_FALSE(good.isEmpty());
    for (const DamagedVariant& variant : DamagedVariants(good)) {
        SCOPED_TRACE(variant.name);
        m_doc.reset();
        m_messages.Clear();
        ASSERT_TRUE(QDir(Folder()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(Folder()));
        ASSERT_TRUE(WriteFile(Main(), variant.content));
        ASSERT_TRUE(WriteFile(Old(), good));
        const QStringList before = Listing(Folder());
        EXPECT_FALSE(StartAgain());
        ASSERT_EQ(m_messages.Texts().size(), 1);
        const QStringList lines = m_messages.Texts()[0].split(u'\n');
        ASSERT_EQ(lines.size(), 3) << m_messages.Texts()[0].toStdString();
        EXPECT_EQ(lines[0], Damaged(Main()));
        EXPECT_EQ(lines[1], Kept(Old()));
        EXPECT_TRUE(lines[2].size() > 2 && lines[2].startsWith(u'(') && lines[2].endsWith(u')'));
        EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
        m_doc.reset();
        EXPECT_EQ(Listing(Folder()), before);
        EXPECT_EQ(Bytes(Main()), variant.content);
        EXPECT_EQ(Bytes(Old()), good);
    }
}

// One zeroed page, which the header and the schema do not show: a main file
// with it is named at the start; a working copy that gets it during the
// session (a failing disk) never reaches the main file or "old.mdb",
// however often the user saves.
TEST_F(StartUpSafetyTest, AZeroedPageIsNamedAtTheStartAndNeverSaved)
{
    const QByteArray good = SoundDatabase(m_dir.File(QStringLiteral("good.mdb")));
    const QByteArray older = SoundDatabase(m_dir.File(QStringLiteral("older.mdb")), 400);
    ASSERT_FALSE(good.isEmpty());
    ASSERT_NE(good, older);
    const QByteArray damaged = WithLastPageZeroed(good);
    ASSERT_TRUE(WriteFile(Main(), damaged));
    ASSERT_TRUE(WriteFile(Old(), older));
    EXPECT_FALSE(StartAgain());
    ASSERT_EQ(m_messages.Texts().size(), 1);
    EXPECT_TRUE(m_messages.Texts()[0].startsWith(Damaged(Main()) + u'\n' + Kept(Old()) + QStringLiteral("\n(")))
        << m_messages.Texts()[0].toStdString();
    m_doc.reset();
    EXPECT_EQ(Bytes(Main()), damaged);
    EXPECT_EQ(Bytes(Old()), older);
    EXPECT_FALSE(QFile::exists(Temp()));

    m_messages.Clear();
    ASSERT_TRUE(WriteFile(Main(), good));
    ASSERT_TRUE(StartAgain());
    ASSERT_TRUE(WriteFile(Temp(), damaged));
    Doc().GetDb()->m_bModified = true;
    const QString refused = QString::fromUtf8("Die Datenbank konnte nicht gespeichert werden!\nDie Arbeitskopie %1 ist "
                                              "beschädigt; %2 und %3 bleiben unverändert.\n(")
                                .arg(Temp(), Main(), Old());
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save);
        m_messages.Clear();
        EXPECT_FALSE(Doc().SaveDatabase());
        ASSERT_EQ(m_messages.Texts().size(), 1);
        EXPECT_TRUE(m_messages.Texts()[0].startsWith(refused)) << m_messages.Texts()[0].toStdString();
        EXPECT_GT(m_messages.Texts()[0].size(), refused.size());
        EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Stop);
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_EQ(Bytes(Main()), good);
        EXPECT_EQ(Bytes(Old()), older);
        EXPECT_TRUE(QFile::exists(Temp()));
        EXPECT_FALSE(QFile::exists(New()));
    }
}

// Bytes written over a file in place, as `dd conv=notrunc` writes them, with
// a modification time of their own, so the change shows however soon after
// the start it comes.
void WriteInPlace(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(content), content.size());
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2025, 12, 12), QTime(17, 5)), QFileDevice::FileModificationTime));
}

// Another file renamed over `path`, as a program that writes a file anew does.
void ReplaceFile(const QString& path, const QByteArray& content)
{
    const QString side = path + QStringLiteral(".side");
    ASSERT_TRUE(WriteFile(side, content));
    ASSERT_EQ(std::rename(QFile::encodeName(side).constData(), QFile::encodeName(path).constData()), 0);
}

// A row in a table the sound databases do not have, as a user's edit writes
// it into the working copy.
void SaveMarker(CKorvanexDoc& doc, int marker)
{
    Exec(doc.GetDb()->m_db.Handle(),
         QStringLiteral("CREATE TABLE IF NOT EXISTS Saved(x INTEGER); INSERT INTO Saved VALUES(%1)").arg(marker).toUtf8());
    doc.GetDb()->m_bModified = true;
}

// The main file changed during the session is checked before the save would
// make it "old.mdb": a damaged one keeps its bytes under a dated name of its
// own, "old.mdb" stays byte for byte, the new file takes the main file's
// place and the message names the files; a sound one is the backup as ever.
TEST_F(StartUpSafetyTest, AMainFileDamagedDuringTheSessionNeverBecomesTheBackup)
{
    const QByteArray good = SoundDatabase(m_dir.File(QStringLiteral("good.mdb")));
    const QByteArray older = SoundDatabase(m_dir.File(QStringLiteral("older.mdb")), 400);
    const QByteArray other = SoundDatabase(m_dir.File(QStringLiteral("other.mdb")), 300);
    ASSERT_FALSE(good.isEmpty() || older.isEmpty() || other.isEmpty());
    QByteArray random(8192, '\0');
    QRandomGenerator generator(7);
    for (char& byte : random)
        byte = static_cast<char>(generator.bounded(256));
    const QString kept = File(QStringLiteral("Korvanex_2025-12-12_17-00-00.mdb"));
    const struct
    {
        const char* name;
        QByteArray content;
        bool inPlace;
        bool withOld;
        bool damaged;
    } cases[] = {
        {"a page zeroed in place", WithLastPageZeroed(good), true, true, true},
        {"an index entry changed in place", WithIndexLeafByteChanged(good, "sqlite_autoindex_Messung_1"), true, true,
         true},
        {"replaced by random bytes, no old.mdb", random, false, false, true},
        {"replaced by another sound database", other, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.content, good);
        m_doc.reset();
        m_messages.Clear();
        ASSERT_TRUE(QDir(Folder()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(Folder()));
        ASSERT_TRUE(WriteFile(Main(), good));
        if (c.withOld) {
            ASSERT_TRUE(WriteFile(Old(), older));
        }
        const FixedClock clock(1765555200); // 12.12.2025 17:00 in Berlin
        ASSERT_TRUE(StartAgain());
        SaveMarker(Doc(), 1);
        if (c.inPlace)
            WriteInPlace(Main(), c.content);
        else
            ReplaceFile(Main(), c.content);

        ASSERT_TRUE(Doc().SaveDatabase());
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_EQ(CountRows(Main(), "Saved"), 1);
        if (!c.damaged) {
            EXPECT_TRUE(m_messages.Shown().empty());
            EXPECT_EQ(Bytes(Old()), c.content);
            EXPECT_FALSE(QFile::exists(kept));
            continue;
        }
        EXPECT_EQ(Bytes(kept), c.content);
        if (c.withOld)
            EXPECT_EQ(Bytes(Old()), older);
        else
            EXPECT_FALSE(QFile::exists(Old()));
        ASSERT_EQ(m_messages.Texts().size(), 1);
        QString expected = QString::fromUtf8("Die Datenbankdatei %1 war beschädigt oder keine Korvanex-Datenbank.\n"
                                             "Sie wurde zur Rettung als %2 aufbewahrt")
                               .arg(Main(), kept);
        if (c.withOld)
            expected += QString::fromUtf8("; %1 bleibt unverändert").arg(Old());
        expected += QStringLiteral(".\nDie Daten wurden in %1 gespeichert.\n(").arg(Main());
        const QString shown = m_messages.Texts()[0];
        EXPECT_TRUE(shown.startsWith(expected) && shown.endsWith(u')') && shown.size() > expected.size() + 1)
            << shown.toStdString();
        EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);

        // The file this save wrote is the next one's backup, without a word.
        m_messages.Clear();
        const QByteArray saved = Bytes(Main());
        SaveMarker(Doc(), 2);
        ASSERT_TRUE(Doc().SaveDatabase());
        EXPECT_TRUE(m_messages.Shown().empty());
        EXPECT_EQ(Bytes(Old()), saved);
        EXPECT_EQ(Bytes(kept), c.content);
    }
}

// The file with a column of "Messung" renamed in the schema's text through
// the engine itself: both of the engine's checks still pass it.
QByteArray WithColumnRenamedByTheEngine(const QByteArray& sound, const QString& scratch)
{
    if (!WriteFile(scratch, sound))
        return {};
    sqlite3* db = nullptr;
    const bool renamed =
        sqlite3_open(QFile::encodeName(scratch).constData(), &db) == SQLITE_OK
        && sqlite3_exec(db,
                        "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql=replace(sql,'\"Schicht2\"',"
                        "'\"Schicxt2\"') WHERE name='Messung';",
                        nullptr, nullptr, nullptr)
               == SQLITE_OK;
    sqlite3_close(db);
    return renamed ? Bytes(scratch) : QByteArray();
}

// A working copy a crash left gets the main file's checks before it is taken
// up: one that fails is set aside with the time it was found, the start goes
// on with a fresh copy of the main file, and the next start takes that up
// without a word.
TEST_F(StartUpSafetyTest, ADamagedLeftoverWorkingCopyIsSetAsideAndTheStartGoesOn)
{
    const QByteArray good = SoundDatabase(m_dir.File(QStringLiteral("good.mdb")));
    ASSERT_FALSE(good.isEmpty());
    std::vector<DamagedVariant> leftovers = DamagedVariants(good);
    leftovers.push_back({"a column renamed through the engine",
                         WithColumnRenamedByTheEngine(good, m_dir.File(QStringLiteral("renamed.mdb")))});
    const QString expected = QString::fromUtf8("Die Arbeitskopie %1 konnte nicht geöffnet werden.\nSie wurde zur Rettung "
                                               "als %2 aufbewahrt.\nDie Anwendung arbeitet mit einer neuen Kopie der "
                                               "gespeicherten Datenbank weiter.\n(")
                                 .arg(Temp(), Rescued());
    for (const DamagedVariant& leftover : leftovers) {
        SCOPED_TRACE(leftover.name);
        ASSERT_NE(leftover.content, good);
        ASSERT_FALSE(leftover.content.isEmpty());
        LeaveWorkingCopy(leftover.content);
        ASSERT_TRUE(StartWhenRescuedIsNamed());
        ASSERT_EQ(m_messages.Texts().size(), 1);
        const QString shown = m_messages.Texts()[0];
        EXPECT_TRUE(shown.startsWith(expected) && shown.endsWith(u')') && shown.size() > expected.size() + 1)
            << shown.toStdString();
        EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_EQ(Bytes(Rescued()), leftover.content);
        ExpectAFreshCopyAndAQuietNextStart();
    }
}

// A leftover of an older version passes the checks, for the columns it lacks
// by right; when its upgrade fails it is set aside as a damaged one is. One of
// a newer version is refused as it is and keeps its place for the next start.
TEST_F(StartUpSafetyTest, ALeftoverOfAnotherVersionIsSetAsideOnlyWhenItsUpgradeFails)
{
    CreateOldDatabase(m_dir.File(QStringLiteral("v30.mdb")), 30);
    const QByteArray brokenUpgrade =
        WithColumnRenamedByTheEngine(Bytes(m_dir.File(QStringLiteral("v30.mdb"))), m_dir.File(QStringLiteral("r.mdb")));
    ASSERT_FALSE(brokenUpgrade.isEmpty());
    const QString rescued = File(QStringLiteral("temp_2025-12-12_17-00-00.mdb"));

    MakeDatabase(Main(), 7);
    ASSERT_TRUE(WriteFile(Temp(), brokenUpgrade));
    m_messages.Answer(MsgAnswer::Yes);
    {
        const FixedClock clock(1765555200); // 12.12.2025 17:00 in Berlin
        ASSERT_TRUE(StartAgain());
    }
    ASSERT_FALSE(m_messages.Texts().isEmpty());
    EXPECT_TRUE(m_messages.Texts().contains(QStringLiteral("Fehler bei Update!")));
    EXPECT_EQ(m_messages.Texts().last(),
              QString::fromUtf8("Die Arbeitskopie %1 konnte nicht geöffnet werden.\nSie wurde zur Rettung als %2 "
                                "aufbewahrt.\nDie Anwendung arbeitet mit einer neuen Kopie der gespeicherten "
                                "Datenbank weiter.")
                  .arg(Temp(), rescued));
    EXPECT_FALSE(Doc().IsModified());
    Doc().GetDb()->Close();
    EXPECT_EQ(Bytes(rescued), brokenUpgrade);
    EXPECT_EQ(Bytes(Temp()), Bytes(Main()));

    m_doc.reset();
    m_messages.Clear();
    ASSERT_TRUE(QFile::remove(Temp()));
    ASSERT_TRUE(QFile::copy(Main(), Temp()));
    SetVersion(Temp(), "5.0");
    const QByteArray newer = Bytes(Temp());
    EXPECT_FALSE(StartAgain());
    EXPECT_TRUE(m_messages.Texts().first().startsWith(QStringLiteral("VERSIONSKONFLIKT !!!")));
    m_doc.reset();
    EXPECT_EQ(Bytes(Temp()), newer);
    EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("temp_*")}, QDir::Files),
              QStringList{QFileInfo(rescued).fileName()});
}

// A version text no program wrote (one changed byte of "4.0" makes one),
// or a version table without its row, is damage, not a newer program's file:
// a leftover with it is set aside, with that one message, and the start goes
// on. A newer version keeps its place, and an older one is offered its
// upgrade, as before.
TEST_F(StartUpSafetyTest, ALeftoverWithAVersionNoProgramWroteIsSetAsideAndTheStartGoesOn)
{
    const QString scratch = m_dir.File(QStringLiteral("leftover.mdb"));
    const auto leftoverWithVersion = [&](const char* versNr) {
        QFile::remove(scratch);
        MakeDatabase(scratch, 8);
        SetVersion(scratch, versNr);
        return Bytes(scratch);
    };
    const QString expected = QString::fromUtf8("Die Arbeitskopie %1 konnte nicht geöffnet werden.\nSie wurde zur Rettung "
                                               "als %2 aufbewahrt.\nDie Anwendung arbeitet mit einer neuen Kopie der "
                                               "gespeicherten Datenbank weiter.\n");
    for (const char* versNr : {"4,0", "abc", "", "0.5", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(versNr ? versNr : "no row");
        const QByteArray leftover = leftoverWithVersion(versNr);
        LeaveWorkingCopy(leftover);
        ASSERT_TRUE(StartWhenRescuedIsNamed());
        EXPECT_EQ(m_messages.Texts(), QStringList{expected.arg(Temp(), Rescued()) + VersionFinding(versNr)});
        EXPECT_EQ(Bytes(Rescued()), leftover);
        ExpectAFreshCopyAndAQuietNextStart();
    }

    const struct
    {
        const char* versNr;
        const char* firstMessage;
    } keptInPlace[] = {
        {"5.0", "VERSIONSKONFLIKT !!!"},
        {"2.3", "Die Datenbank ist veraltet!\nSoll ein Update durchgeführt werden?"},
    };
    for (const auto& c : keptInPlace) {
        SCOPED_TRACE(c.versNr);
        const QByteArray leftover = leftoverWithVersion(c.versNr);
        LeaveWorkingCopy(leftover);
        m_messages.Answer(MsgAnswer::No);
        EXPECT_FALSE(StartAgain());
        ASSERT_FALSE(m_messages.Texts().isEmpty());
        EXPECT_TRUE(m_messages.Texts().first().startsWith(QString::fromUtf8(c.firstMessage)))
            << m_messages.Texts().first().toStdString();
        m_doc.reset();
        EXPECT_EQ(Bytes(Temp()), leftover);
        EXPECT_TRUE(QDir(Folder()).entryList({QStringLiteral("temp_*")}, QDir::Files).isEmpty());
    }
}

// The same text, or no row, in the main file is damage too: the start names
// the file and the backup in one message, and changes nothing.
TEST_F(StartUpSafetyTest, AMainFileWithAVersionNoProgramWroteGetsTheDamagedFileMessage)
{
    for (const char* versNr : {"abc", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(versNr ? versNr : "no row");
        m_doc.reset();
        m_messages.Clear();
        ASSERT_TRUE(QDir(Folder()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(Folder()));
        MakeDatabase(Main(), 7);
        MakeDatabase(Old(), 6);
        SetVersion(Main(), versNr);
        const QByteArray main = Bytes(Main());
        const QByteArray old = Bytes(Old());
        const QStringList before = Listing(Folder());
        EXPECT_FALSE(StartAgain());
        EXPECT_EQ(m_messages.Texts(),
                  QStringList{Damaged(Main()) + u'\n' + Kept(Old()) + u'\n' + VersionFinding(versNr)});
        EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
        m_doc.reset();
        EXPECT_EQ(Listing(Folder()), before);
        EXPECT_EQ(Bytes(Main()), main);
        EXPECT_EQ(Bytes(Old()), old);
    }
}

// A "temp.mdb" the engine cannot open as a file keeps its place and ends the
// start, with a message that names it in German before the engine's words.
TEST_F(StartUpSafetyTest, AWorkingCopyThatCannotBeOpenedAsAFileIsNamedInGerman)
{
    MakeMain();
    ASSERT_TRUE(QDir().mkpath(Temp()));
    const QStringList before = Listing(Folder());
    EXPECT_FALSE(StartAgain());
    ASSERT_EQ(m_messages.Texts().size(), 1);
    const QString shown = m_messages.Texts()[0];
    const QString expected = QString::fromUtf8("Die Arbeitskopie %1 konnte nicht geöffnet werden und bleibt "
                                               "unverändert.\nDie Anwendung wird daher geschlossen!\n(")
                                 .arg(Temp());
    EXPECT_TRUE(shown.startsWith(expected) && shown.endsWith(u')') && shown.size() > expected.size() + 1)
        << shown.toStdString();
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Stop);
    m_doc.reset();
    EXPECT_EQ(Listing(Folder()), before);
    EXPECT_TRUE(QFileInfo(Temp()).isDir());

    // The main file as such a folder is named the same way.
    m_messages.Clear();
    ASSERT_TRUE(QDir(Temp()).removeRecursively());
    ASSERT_TRUE(QFile::remove(Main()));
    ASSERT_TRUE(QDir().mkpath(Main()));
    EXPECT_FALSE(StartAgain());
    ASSERT_EQ(m_messages.Texts().size(), 1);
    EXPECT_TRUE(m_messages.Texts()[0].contains(
        QString::fromUtf8("\nDie Datei %1 kann nicht geöffnet werden.\n(").arg(Main())))
        << m_messages.Texts()[0].toStdString();
    m_doc.reset();
    EXPECT_TRUE(QFileInfo(Main()).isDir());
    EXPECT_FALSE(QFileInfo::exists(Temp()));
}

// What a save cut short leaves beside a main file that is whole.
TEST_F(StartUpSafetyTest, ANewFileLeftByASaveCutShortIsRemovedAtTheNextStart)
{
    MakeMain();
    ASSERT_TRUE(WriteFile(New(), "half a database"));
    ASSERT_TRUE(WriteFile(New() + QStringLiteral("-journal"), "its journal"));
    // The main file's second name and the backup being replaced.
    ASSERT_TRUE(WriteFile(Old() + QStringLiteral(".part"), "a name of the main file"));
    ASSERT_TRUE(WriteFile(Old() + QStringLiteral(".prev"), "the backup before"));
    ASSERT_TRUE(Doc().OnNewDocument());
    for (const QString& left : {New(), New() + QStringLiteral("-journal"), Old() + QStringLiteral(".part"),
                                Old() + QStringLiteral(".prev")})
        EXPECT_FALSE(QFile::exists(left)) << left.toStdString();
    EXPECT_TRUE(m_messages.Shown().empty());
}

class MissingMainFileTest : public StartUpSafetyTest
{
protected:
    void SetUp() override
    {
        StartUpSafetyTest::SetUp();
        MakeDatabase(Old(), 1);
        MakeDatabase(m_dir.File(QStringLiteral("saved.mdb")), 2);
        m_saved = Bytes(m_dir.File(QStringLiteral("saved.mdb")));
    }

    // A "new.mdb" of full length whose last pages were never written: its
    // schema reads, only the engine's check of every page finds the damage.
    void WriteTornNewFile()
    {
        ASSERT_TRUE(WriteFile(New(), TornCopy(m_saved)));
        ASSERT_TRUE(DatabaseFileCheck(New()).IsKorvanexDatabase());
        ASSERT_FALSE(DatabaseFileCheck(New()).PassesQuickCheck());
    }

    void Stamp(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2025, 12, 12), QTime(17, 5)), QFileDevice::FileModificationTime));
    }

    QString Question(const QString& found) const
    {
        return QStringLiteral("Die Datenbank %1 fehlt. Gefunden wurde %2 vom 12.12.2025 17:05. Soll diese Datei als "
                              "Datenbank verwendet werden?")
            .arg(Main(), found);
    }

    QByteArray m_saved;
};

TEST_F(MissingMainFileTest, OldFileIsOfferedAndPutInPlaceOnYes)
{
    Stamp(Old());
    const QByteArray old = Bytes(Old());
    m_messages.Answer(MsgAnswer::Yes);
    ASSERT_TRUE(Doc().OnNewDocument());
    EXPECT_EQ(m_messages.Texts(), QStringList{Question(Old())});
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(m_messages.Shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(Bytes(Main()), old);
    EXPECT_FALSE(QFile::exists(Old()));
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(MissingMainFileTest, ACompleteNewFileIsOfferedBeforeTheOldOne)
{
    ASSERT_TRUE(WriteFile(New(), m_saved));
    Stamp(New());
    m_messages.Answer(MsgAnswer::Yes);
    ASSERT_TRUE(Doc().OnNewDocument());
    EXPECT_EQ(m_messages.Texts(), QStringList{Question(New())});
    EXPECT_EQ(Bytes(Main()), m_saved);
    EXPECT_FALSE(QFile::exists(New()));
    EXPECT_EQ(CountRows(Old(), "Probe"), 1);
}

TEST_F(MissingMainFileTest, ATornNewFileMakesTheOldOneTheOffer)
{
    WriteTornNewFile();
    Stamp(Old());
    const QByteArray old = Bytes(Old());
    m_messages.Answer(MsgAnswer::Yes);
    ASSERT_TRUE(Doc().OnNewDocument());
    EXPECT_EQ(m_messages.Texts(), QStringList{Question(Old())});
    EXPECT_EQ(Bytes(Main()), old);
    EXPECT_FALSE(QFile::exists(New()));
}

TEST_F(MissingMainFileTest, NoEndsTheStartAndChangesNothing)
{
    ASSERT_TRUE(WriteFile(New(), m_saved));
    const QStringList before = Listing(Folder());
    m_messages.Answer(MsgAnswer::No);
    EXPECT_FALSE(Doc().OnNewDocument());
    EXPECT_EQ(m_messages.Texts().size(), 1);
    m_doc.reset();
    EXPECT_EQ(Listing(Folder()), before);
}

TEST_F(MissingMainFileTest, ATornNewFileAloneIsNamedAsDamaged)
{
    ASSERT_TRUE(QFile::remove(Old()));
    WriteTornNewFile();
    const QStringList before = Listing(Folder());
    EXPECT_FALSE(Doc().OnNewDocument());
    EXPECT_EQ(m_messages.Texts(), QStringList{Damaged(New())});
    m_doc.reset();
    EXPECT_EQ(Listing(Folder()), before);
}

} // namespace
