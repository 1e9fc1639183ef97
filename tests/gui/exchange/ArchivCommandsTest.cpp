/*
 * Drives the archive import and export commands through scripted dialogs. ScriptedImportDialog
 * registers itself as the import dialog's script for as long as it lives, returns one fixed path,
 * and records each dialog title and whether a wait cursor was set while it answered. The first
 * test imports a fixture and exports it again through ScriptedFiles. The second feeds a refused
 * file and checks the message and that no project was stored.
 */
#include "gui/exchange/ArchivCommands.h"

#include "core/exchange/ExchangeFixture.h"
#include "gui/exchange/CFileDialogImport.h"
#include "support/ScriptedFiles.h"

#include <QApplication>

namespace {

// Answers the import dialog with one file and notes the cursor it saw.
struct ScriptedImportDialog : CFileDialogImport::Script
{
    // Registering here and clearing in the destructor ties the script to this object's scope, so a
    // test must create it before calling the command.
    ScriptedImportDialog() { CFileDialogImport::SetScript(this); }
    ~ScriptedImportDialog() override { CFileDialogImport::SetScript(nullptr); }
    QStringList Answer(const CFileDialogImport& dialog) override
    {
        titles.append(dialog.GetTitle());
        // Sampled while the dialog is answering, so it shows whether the command had already set a
        // cursor; it starts true so that a dialog never shown fails the check.
        cursorShown = QApplication::overrideCursor() != nullptr;
        return {path};
    }
    QString path;
    QStringList titles;
    bool cursorShown = true;
};

using ArchivCommandsTest = ExchangeFixture;

TEST_F(ArchivCommandsTest, ImportAndExportThroughTheDesktopDialogs)
{
    ScriptedImportDialog dialog;
    dialog.path = TestDataPath(QStringLiteral("exchange/Fixture.edx"));
    ASSERT_EQ(ImportBaumassnahme(m_db), 0);
    EXPECT_EQ(dialog.titles, QStringList({"Baumaßnahme importieren"}));
    EXPECT_FALSE(dialog.cursorShown) << "no wait cursor over the dialog";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Count(QStringLiteral("Messung")), 4);
    EXPECT_TRUE(m_messages.Shown().empty());

    // Cleared before exporting, so the later check shows that the export itself does not set the
    // flag.
    m_db.m_bModified = false;
    ScriptedFiles files;
    const QString path = m_dir.File(QStringLiteral("export.edx"));
    files.Answer(path);
    EXPECT_TRUE(ExportBaumassnahme(m_db, 0));
    // A byte-for-byte match means the fixture comes out of import and export unchanged.
    EXPECT_EQ(ReadBytes(path), ReadBytes(dialog.path));
    EXPECT_FALSE(m_db.m_bModified);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ArchivCommandsTest, RefusedFileIsReported)
{
    ScriptedImportDialog dialog;
    dialog.path = TestDataPath(QStringLiteral("exchange/broken/ProjektZeile21Felder.edx"));
    // A refused file gives -1, where the successful import above gives 0.
    EXPECT_EQ(ImportBaumassnahme(m_db), -1);
    EXPECT_EQ(m_messages.Texts(), QStringList({"Die ausgewählte Datei ist keine Korvanex-Exportdatei\n"
                                               "und kann daher nicht importiert werden!"}));
    EXPECT_EQ(Count(QStringLiteral("Baumassnahme")), 0);
}

} // namespace
