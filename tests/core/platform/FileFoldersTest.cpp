// The folder each kind of exchange file is chosen in, kept in the settings,
// and the status bar seam.

#include "core/platform/FileFolders.h"
#include "core/platform/Settings.h"
#include "core/platform/StatusText.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// The folder expected the first time: the user's documents folder if it exists, otherwise the home
// folder.
QString Documents()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

class FileFoldersTest : public ::testing::Test
{
protected:
    // The settings are cleared before and after each test, so a folder remembered in one test does
    // not reach another test or later runs.
    void SetUp() override { OpenSettings()->clear(); }
    void TearDown() override { OpenSettings()->clear(); }
};

TEST_F(FileFoldersTest, TheFirstTimeEveryKindOpensInTheDocumentsFolder)
{
    for (const FileKind kind : {FileKind::Csv, FileKind::Archiv, FileKind::Geraet, FileKind::Nivellement})
        EXPECT_EQ(LastFolderFor(kind), Documents());
}

TEST_F(FileFoldersTest, EachKindKeepsTheFolderOfItsLastFile)
{
    TempDir archive;
    TempDir device;
    RememberFolderOf(FileKind::Archiv, archive.File(QStringLiteral("Strassenbau.edx")));
    RememberFolderOf(FileKind::Geraet, device.File(QStringLiteral("messung.mit")));
    // Remembering a file keeps its folder, not the file itself.
    EXPECT_EQ(LastFolderFor(FileKind::Archiv), archive.Path());
    EXPECT_EQ(LastFolderFor(FileKind::Geraet), device.Path());
    EXPECT_EQ(LastFolderFor(FileKind::Csv), Documents()) << "another kind keeps its own";
    // A cancelled choice keeps the folder.
    RememberFolderOf(FileKind::Archiv, QString());
    EXPECT_EQ(LastFolderFor(FileKind::Archiv), archive.Path());
    // Kept in the settings, so the next start finds it.
    EXPECT_EQ(OpenSettings()->value(QStringLiteral("Ordner/Archiv")).toString(), archive.Path());
}

TEST_F(FileFoldersTest, AFolderThatIsGoneGivesTheDocumentsFolder)
{
    QString gone;
    {
        TempDir folder;
        gone = folder.File(QStringLiteral("a.csv"));
        RememberFolderOf(FileKind::Csv, gone);
    }
    // Once the TempDir is destroyed, its remembered folder no longer exists, and LastFolderFor
    // falls back to the documents folder.
    EXPECT_EQ(LastFolderFor(FileKind::Csv), Documents());
}

TEST(StatusTextTest, TextsGoToTheInstalledSinkOnly)
{
    // Texts shown before a sink is installed, or after it is reset with an empty function, are
    // dropped; only the one in between arrives.
    ShowStatusText(QStringLiteral("ohne Empfänger"));
    QStringList shown;
    SetStatusSink([&](const QString& text) { shown << text; });
    ShowStatusText(QStringLiteral("a.edx: 1 Bauleistung importiert"));
    SetStatusSink({});
    ShowStatusText(QStringLiteral("danach"));
    EXPECT_EQ(shown, QStringList{QStringLiteral("a.edx: 1 Bauleistung importiert")});
}

} // namespace
