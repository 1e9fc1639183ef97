/*
 * Tests CFileDialogImport, a dialog around an inner QFileDialog named "files" with a "Datei-Info"
 * preview button. It has two modes: Archiv picks one .edx file and checks it when Importieren is
 * pressed, setting m_bDateiOK; Nivellement picks several .d66 files and takes them unchecked, with
 * m_bD66 set. While a ScriptedImportDialog exists, DoModal takes its answer in place of the
 * user's, and the check is still applied. The last test checks that each mode, and the MIT dialog
 * as well, opens in the folder of its last accepted file.
 */
#include "gui/exchange/CFileDialogImport.h"
#include "ScriptedImportDialog.h"

#include "core/platform/FileFolders.h"
#include "core/platform/Settings.h"
#include "gui/exchange/CFileDialogImportMIT.h"

#include "support/TempDir.h"
#include "support/TestFiles.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QPushButton* AcceptButton(CFileDialogImport& dialog)
{
    auto* box = dialog.findChild<QFileDialog*>("files")->findChild<QDialogButtonBox*>();
    // The Open-role button of the inner box is the accept button; null is returned when there is
    // no box.
    return box ? box->button(QDialogButtonBox::Open) : nullptr;
}

// Shows the dialog on `path`, as the user would after picking the file.
void ShowOn(CFileDialogImport& dialog, const QString& path)
{
    dialog.show();
    dialog.SelectFile(path);
    // Lets the queued signals from the selection be handled before the test goes on.
    QCoreApplication::processEvents();
}

class CFileDialogImportTest : public ::testing::Test
{
protected:
    TempDir m_dir;
    // The good file starts with a version line; the bad one has none and only a two-field project
    // line.
    QString m_good = WriteLines(m_dir, "gut.edx",
                                {"[Version: Korvanex 2.6.18]", "[**BEGIN BAUMASSNAHME**]",
                                 "Ortsumgehung;Land;;Bau AG;;;;;;Notiz;;;;;;;;;;"});
    QString m_bad = WriteLines(m_dir, "falsch.edx", {"[**BEGIN BAUMASSNAHME**]", "a;b"});
};

TEST_F(CFileDialogImportTest, ArchiveModeTextsAndButtons)
{
    CFileDialogImport dialog(CFileDialogImport::Mode::Archiv);
    auto* files = dialog.findChild<QFileDialog*>("files");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Baumaßnahme importieren"));
    EXPECT_EQ(files->nameFilters(),
              QStringList({QStringLiteral("Importdatei (*.edx)"), QStringLiteral("Alle Dateien (*)")}));
    EXPECT_EQ(files->defaultSuffix(), QStringLiteral("edx"));
    EXPECT_EQ(files->fileMode(), QFileDialog::ExistingFile);
    ASSERT_NE(AcceptButton(dialog), nullptr);
    EXPECT_EQ(AcceptButton(dialog)->text(), QStringLiteral("Importieren"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("dateiInfo")->text(), QStringLiteral("Datei-Info"));
    auto* preview = dialog.findChild<QPlainTextEdit*>("vorschau");
    EXPECT_TRUE(preview->isReadOnly());
    EXPECT_EQ(preview->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_FALSE(dialog.m_bDateiOK);
    EXPECT_FALSE(dialog.m_bD66);
}

TEST_F(CFileDialogImportTest, PreviewOfAnAcceptedAndARefusedFile)
{
    CFileDialogImport dialog(CFileDialogImport::Mode::Archiv);
    ShowOn(dialog, m_good);
    QTest::mouseClick(dialog.findChild<QPushButton*>("dateiInfo"), Qt::LeftButton);
    // Name, AG, AN and Bemerkungen come from fields 0, 1, 3 and 9 of the project line. The stored
    // text has CRLF line ends, while the pane's plain text has plain newlines.
    EXPECT_EQ(dialog.m_strVorschau,
              QStringLiteral("Name: Ortsumgehung\r\nAG: Land\r\nAN: Bau AG\r\n\r\nBemerkungen:\r\nNotiz"));
    EXPECT_EQ(dialog.findChild<QPlainTextEdit*>("vorschau")->toPlainText(),
              QStringLiteral("Name: Ortsumgehung\nAG: Land\nAN: Bau AG\n\nBemerkungen:\nNotiz"));

    dialog.SelectFile(m_bad);
    QTest::mouseClick(dialog.findChild<QPushButton*>("dateiInfo"), Qt::LeftButton);
    EXPECT_TRUE(dialog.m_strVorschau.startsWith(QStringLiteral("F A L S C H E    D A T E I  ! ! !")));
}

TEST_F(CFileDialogImportTest, ImportierenChecksTheChosenFile)
{
    struct Case
    {
        QString path;
        bool ok;
    };
    // Both files are accepted and only m_bDateiOK tells them apart, so callers must test it.
    for (const Case& c : {Case{m_good, true}, Case{m_bad, false}}) {
        CFileDialogImport dialog(CFileDialogImport::Mode::Archiv);
        ShowOn(dialog, c.path);
        QTest::mouseClick(AcceptButton(dialog), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.GetPathName(), c.path);
        EXPECT_EQ(dialog.m_bDateiOK, c.ok) << c.path.toStdString();
    }
}

TEST_F(CFileDialogImportTest, EscapeCancels)
{
    CFileDialogImport dialog(CFileDialogImport::Mode::Archiv);
    ShowOn(dialog, m_good);
    QTest::keyClick(dialog.findChild<QFileDialog*>("files"), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    // Escape leaves neither a valid flag nor a path.
    EXPECT_FALSE(dialog.m_bDateiOK);
    EXPECT_TRUE(dialog.GetPathName().isEmpty());
}

TEST_F(CFileDialogImportTest, LevellingModeTakesSeveralFilesUnchecked)
{
    const QString first = WriteLines(m_dir, "a.d66", {"1", "2", "3", "4"});
    const QString second = WriteLines(m_dir, "b.d66", {"x"});
    CFileDialogImport dialog(CFileDialogImport::Mode::Nivellement);
    auto* files = dialog.findChild<QFileDialog*>("files");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nivellement importieren"));
    EXPECT_EQ(files->nameFilters(),
              QStringList({QStringLiteral("Importdatei (*.d66)"), QStringLiteral("Alle Dateien (*)")}));
    EXPECT_EQ(files->fileMode(), QFileDialog::ExistingFiles);
    EXPECT_TRUE(dialog.m_bD66);

    ShowOn(dialog, first);
    QTest::mouseClick(dialog.findChild<QPushButton*>("dateiInfo"), Qt::LeftButton);
    // Of the four lines, the preview shows the first three after a "Dateiinhalt:" header.
    EXPECT_EQ(dialog.m_strVorschau, QStringLiteral("Dateiinhalt:\r\n1\r\n2\r\n3\r\n"));

    ScriptedImportDialog script;
    const QStringList chosen{first, second, m_bad};
    // The refused archive file is included to show that this mode does no format check.
    script.Answer(chosen);
    ASSERT_TRUE(dialog.DoModal());
    EXPECT_EQ(dialog.GetPathNames(), chosen);
    EXPECT_TRUE(dialog.m_bDateiOK) << "levelling files are not checked";
}

TEST_F(CFileDialogImportTest, ScriptAnswersWithTheCheckApplied)
{
    ScriptedImportDialog script;
    CFileDialogImport dialog(CFileDialogImport::Mode::Archiv);
    // A script with no answer counts as Cancel.
    EXPECT_FALSE(dialog.DoModal()) << "no answer is Cancel";
    script.Answer(m_bad);
    ASSERT_TRUE(dialog.DoModal());
    EXPECT_FALSE(dialog.m_bDateiOK);
    script.Answer(m_good);
    ASSERT_TRUE(dialog.DoModal());
    EXPECT_TRUE(dialog.m_bDateiOK);
    // Each of the three DoModal calls asked the script once.
    EXPECT_EQ(script.titles.size(), 3);
}

} // namespace

namespace {

// Each import dialog opens in the folder of the last file of its kind, at
// first in the user's documents folder.
TEST(ImportFolderTest, EachImportDialogOpensInTheFolderOfItsKindUsedLast)
{
    // Cleared so that the first folder is the default one and not a leftover from earlier runs.
    OpenSettings()->clear();
    const auto folderOf = [](CFileDialogImport::Mode mode) {
        CFileDialogImport dialog(mode);
        return dialog.findChild<QFileDialog*>("files")->directory().absolutePath();
    };
    const QString first = LastFolderFor(FileKind::Archiv);
    EXPECT_EQ(folderOf(CFileDialogImport::Mode::Archiv), first);

    TempDir archive;
    ScriptedImportDialog script;
    script.Answer(archive.File(QStringLiteral("Strassenbau.edx")));
    // The answered file is never created; its folder is remembered all the same.
    CFileDialogImport(CFileDialogImport::Mode::Archiv).DoModal();
    EXPECT_EQ(folderOf(CFileDialogImport::Mode::Archiv), archive.Path());
    EXPECT_EQ(folderOf(CFileDialogImport::Mode::Nivellement), first) << "levelling files keep their own";
    // Cancelled: the folder stays.
    CFileDialogImport(CFileDialogImport::Mode::Archiv).DoModal();
    EXPECT_EQ(folderOf(CFileDialogImport::Mode::Archiv), archive.Path());

    TempDir device;
    const QString mit = WriteLines(device, "messung.mit", {"1;01.06.2023;08:00;A:0 km100 m;41;;D;L;x"});
    {
        CFileDialogImportMIT dialog;
        dialog.FileDialog()->selectFile(mit);
        static_cast<QDialog*>(dialog.FileDialog())->accept(); // "Importieren"
    }
    EXPECT_EQ(CFileDialogImportMIT().FileDialog()->directory().absolutePath(), device.Path());
    // Cleared again so other tests start from the default folders.
    OpenSettings()->clear();
}

} // namespace
