/*
 * Checks how CDbPfad::ReadFrom takes the database folder from a db-pfad: line of a configuration
 * file, and how it sets m_bWriteError when the folder named is missing. The fixture writes cfg.dat
 * into a temporary folder. The tests compare GetPath and m_bWriteError with the data folder the
 * fixture creates. They also check that reading adds no file there and shows no message.
 */
#include "core/db/CDbPfad.h"

#include "core/model/CDatei.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

class CDbPfadTest : public ::testing::Test
{
protected:
    // Writes cfg.dat with the given lines; "<data>" stands for the data folder.
    QString WriteConfig(const QStringList& lines)
    {
        CDatei config;
        // Each call writes the same cfg.dat, so a later call replaces the earlier file.
        config.SetFileName(m_dir.File(QStringLiteral("cfg.dat")));
        for (QString line : lines)
            config.AddLine(line.replace(QStringLiteral("<data>"), DataFolder()));
        EXPECT_TRUE(config.Save());
        return config.GetFileName();
    }

    QString DataFolder() const { return m_dir.File(QStringLiteral("daten")); }

    QStringList DataFiles() const { return QDir(DataFolder()).entryList(QDir::Files); }

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(DataFolder())); }

    TempDir m_dir;
    ScriptedMessages m_messages;
};

TEST_F(CDbPfadTest, ConfiguredWritableFolder)
{
    // The key must be lower case at the very start of a line; the value is trimmed, one trailing
    // '/' or '\' is dropped, and the first db-pfad: line wins.
    const struct
    {
        QStringList lines;
    } cases[] = {
        {{"db-pfad:<data>"}},
        {{"# Datenbank", "db-pfad:   <data>  "}},
        {{"db-pfad: <data>/"}},
        {{"db-pfad: <data>\\ "}},
        {{"db-pfad: <data>", "db-pfad: /anders"}},
    };
    for (const auto& c : cases) {
        CDbPfad path;
        EXPECT_TRUE(path.ReadFrom(WriteConfig(c.lines))) << c.lines.join(u'|').toStdString();
        EXPECT_EQ(path.GetPath(), DataFolder());
        EXPECT_FALSE(path.m_bWriteError);
    }
    // Reading left no file in the data folder.
    EXPECT_TRUE(DataFiles().isEmpty());
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(CDbPfadTest, NothingConfigured)
{
    // Upper case and an indented key are not the setting. An empty first db-pfad: line counts as
    // the setting, so the valid line after it is not used.
    const struct
    {
        QStringList lines;
    } cases[] = {
        {{}},
        {{"DB-PFAD: <data>"}},
        {{" db-pfad: <data>"}},
        {{"db-pfad:   ", "db-pfad: <data>"}},
        {{"pfad: <data>"}},
    };
    for (const auto& c : cases) {
        CDbPfad path;
        EXPECT_FALSE(path.ReadFrom(WriteConfig(c.lines))) << c.lines.join(u'|').toStdString();
        EXPECT_EQ(path.GetPath(), QString());
        EXPECT_FALSE(path.m_bWriteError);
    }
    CDbPfad missing;
    // A missing file gives false without a write error.
    EXPECT_FALSE(missing.ReadFrom(m_dir.File(QStringLiteral("none.dat"))));
    EXPECT_FALSE(missing.m_bWriteError);
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(CDbPfadTest, OnlyOneTrailingSeparatorIsRemoved)
{
    CDbPfad path;
    // The C++ literal holds two backslashes; only the last one is removed.
    path.ReadFrom(WriteConfig({QStringLiteral("db-pfad: <data>\\\\")}));
    EXPECT_EQ(path.GetPath(), DataFolder() + u'\\');

    // The root folder keeps its separator, so the path still names it.
    path.ReadFrom(WriteConfig({QStringLiteral("db-pfad: /")}));
    EXPECT_EQ(path.GetPath(), QStringLiteral("/"));
}

TEST_F(CDbPfadTest, MissingFolderIsAWriteError)
{
    CDbPfad path;
    // The folder does not exist: the call gives false and sets m_bWriteError, and GetPath still
    // gives the path with its trailing '/' removed.
    EXPECT_FALSE(path.ReadFrom(WriteConfig({QStringLiteral("db-pfad: <data>/fehlt/")})));
    EXPECT_TRUE(path.m_bWriteError);
    EXPECT_EQ(path.GetPath(), DataFolder() + QStringLiteral("/fehlt"));

    // A later read without the setting starts afresh.
    EXPECT_FALSE(path.ReadFrom(WriteConfig({})));
    EXPECT_FALSE(path.m_bWriteError);
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(CDbPfadTest, ARelativeFolderIsTakenFromTheConfigurationFilesFolder)
{
    const QString elsewhere = m_dir.File(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere + QStringLiteral("/daten")));
    const QString current = QDir::currentPath();
    // The working folder has its own daten, so taking the value relative to it would give a
    // different path.
    ASSERT_TRUE(QDir::setCurrent(elsewhere));
    // Each value, once '.' and '..' are resolved, names daten beside cfg.dat.
    for (const char* value : {"db-pfad: daten", "db-pfad: ./daten/", "db-pfad: x/../daten"}) {
        SCOPED_TRACE(value);
        CDbPfad path;
        EXPECT_TRUE(path.ReadFrom(WriteConfig({QString::fromLatin1(value)})));
        EXPECT_EQ(path.GetPath(), DataFolder());
    }
    // Restored for the tests that follow.
    QDir::setCurrent(current);
    EXPECT_TRUE(QDir(elsewhere + QStringLiteral("/daten")).isEmpty());
}

TEST_F(CDbPfadTest, TheUsersFilesStayUntouched)
{
    QFile own(DataFolder() + QStringLiteral("/a.txt"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("Messwerte");
    own.close();

    CDbPfad path;
    EXPECT_TRUE(path.ReadFrom(WriteConfig({QStringLiteral("db-pfad: <data>")})));
    // The data folder still holds only a.txt, with its bytes unchanged.
    EXPECT_EQ(DataFiles(), QStringList{QStringLiteral("a.txt")});
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("Messwerte"));
}

// A site may save cfg.dat as UTF-8 and name a folder with characters
// Windows-1252 lacks: the folder is taken, nothing is refused.
TEST_F(CDbPfadTest, AFolderNamedInUtf8IsTaken)
{
    const QString folder = DataFolder() + QString::fromUtf8("/Łódź ✓");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString config = m_dir.File(QStringLiteral("cfg.dat"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written as UTF-8 with a CR LF line end.
    file.write(QStringLiteral("db-pfad: %1\r\n").arg(folder).toUtf8());
    file.close();
    CDbPfad path;
    EXPECT_TRUE(path.ReadFrom(config));
    EXPECT_EQ(path.GetPath(), folder);
    // Reading leaves the folder empty.
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(CDbPfadTest, ReadLooksBesideTheProgram)
{
    // The test program's folder has no cfg.dat.
    CDbPfad path;
    EXPECT_FALSE(path.Read());
    EXPECT_FALSE(path.m_bWriteError);
}

} // namespace
