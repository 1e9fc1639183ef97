/*
 * Tests which of the selection view's commands are enabled for a selection, and exporting and
 * importing a project through those commands. Each test starts the application through the
 * fixture's StartWith with the selection to restore. It then triggers QActions looked up in the
 * frame's command table and reads the outcome from the status bar label, the project list and the
 * database. File choices are scripted: ScriptedFiles answers the export with its target file. An
 * ImportFile object answers the import dialog for as long as it lives.
 */
#include "ViewAuswahlFixture.h"

#include "gui/app/CCommandActions.h"
#include "gui/controls/JComboBox.h"
#include "gui/controls/ListBM.h"
#include "gui/exchange/CFileDialogImport.h"
#include "support/ScriptedFiles.h"
#include "support/TempDir.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Extends the shared selection fixture with command lookup by id and the status bar's text.
class ViewAuswahlCommandsTest : public ViewAuswahlFixture
{
protected:
    // Goes through the frame's command table, so a test triggers the same QAction a menu or
    // shortcut would.
    QAction* Action(CommandId id) { return Frame().Commands().Action(id); }
    // What the status bar says.
    QString Status() { return Frame().findChild<QLabel*>(QStringLiteral("statusText"))->text(); }
};

// Answers the archive import's file dialog with one file.
struct ImportFile : CFileDialogImport::Script
{
    // Registers itself as CFileDialogImport's script and unregisters on destruction, so only
    // imports triggered while the local object lives get its answer.
    explicit ImportFile(QString file) : path(std::move(file)) { CFileDialogImport::SetScript(this); }
    ~ImportFile() override { CFileDialogImport::SetScript(nullptr); }
    // Returns the one path whatever dialog asks.
    QStringList Answer(const CFileDialogImport&) override { return {path}; }
    QString path;
};

} // namespace

TEST_F(ViewAuswahlCommandsTest, EnableStatesFollowTheSelection)
{
    // The project with its unnamed work item, no sheet chosen.
    StartWith(kProjekt, kOhneName, -1);
    // Work item "" has the scheme "li ; re".
    EXPECT_TRUE(Action(CommandId::ExportBaumassnahme)->isEnabled());
    // Import is enabled in both selections this test checks, with and without a project.
    EXPECT_TRUE(Action(CommandId::ImportBaumassnahme)->isEnabled());
    EXPECT_TRUE(Action(CommandId::ImportNivellement)->isEnabled());
    EXPECT_TRUE(Action(CommandId::ShowAuswertung)->isEnabled());

    // "Los 1" has five positions, more than a levelling file gives.
    View().Form().m_pComboBauleistung->setFocus();
    // Down in the focused combo moves to the next work item; the assert makes sure that is Los 1
    // before the enable state is judged.
    QTest::keyClick(View().Form().m_pComboBauleistung, Qt::Key_Down);
    ASSERT_EQ(CurrentBL(), kLos1);
    EXPECT_FALSE(Action(CommandId::ImportNivellement)->isEnabled());

    // Without a chosen project nothing is exported and nothing levelled.
    View().Form().m_pListBM->SelectItem(-1);
    // Clearing the list's selection is enough to disable the export, without restarting.
    EXPECT_FALSE(Action(CommandId::ExportBaumassnahme)->isEnabled());
    // Destroys the running application so StartWith can start a new one with nothing selected.
    m_app.reset();
    StartWith(-1, -1, -1);
    EXPECT_FALSE(Action(CommandId::ExportBaumassnahme)->isEnabled());
    EXPECT_FALSE(Action(CommandId::ImportNivellement)->isEnabled());
    EXPECT_TRUE(Action(CommandId::ImportBaumassnahme)->isEnabled());
    EXPECT_TRUE(Action(CommandId::ShowAuswertung)->isEnabled());
}

TEST_F(ViewAuswahlCommandsTest, AnExportedProjectComesBackByImport)
{
    StartWith(kProjekt2, kProfil, -1);
    TempDir out;
    const QString file = out.File(QStringLiteral("Brueckenbau.edx"));
    ScriptedFiles files;
    files.Answer(file);
    // "Bereit" beforehand shows the later status text comes from the export.
    EXPECT_EQ(Status(), QStringLiteral("Bereit"));
    Action(CommandId::ExportBaumassnahme)->trigger();
    ASSERT_TRUE(QFile::exists(file));
    // Project kProjekt2 holds one work item, kProfil, with one sheet of two measurements in the
    // fixture, hence 1, 1 and 2.
    EXPECT_EQ(Status(), QString::fromUtf8("Brueckenbau.edx: 1 Bauleistung, 1 Aufmaßblatt, 2 Messwerte exportiert"));

    // Pre-answers the delete confirmation with Yes.
    m_messages.Answer(MsgAnswer::Yes);
    QTest::mouseClick(View().Form().m_pLoeschenBaumassnahme, Qt::LeftButton);
    // One of the fixture's two projects is left.
    ASSERT_EQ(View().Form().m_pListBM->GetItemCount(), 1);

    // Kept until the test ends, so the import triggered next reads this file.
    const ImportFile dialog(file);
    Action(CommandId::ImportBaumassnahme)->trigger();
    ListBM* list = View().Form().m_pListBM;
    ASSERT_EQ(list->GetItemCount(), 2);
    QStringList names;
    for (int row = 0; row < list->GetItemCount(); ++row)
        names << list->model()->index(row, 1).data().toString();
    EXPECT_TRUE(names.contains(QString::fromUtf8("Brückenbau")));
    // Ten equals the fixture's count: eight measurements on kOhneName's four sheets plus two on
    // kBlattProfil.
    EXPECT_EQ(Count(QStringLiteral("Messung")), 10);
    EXPECT_EQ(Status(), QString::fromUtf8("Brueckenbau.edx: 1 Bauleistung, 1 Aufmaßblatt, 2 Messwerte importiert"));
}

TEST_F(ViewAuswahlCommandsTest, AnImportedProjectBecomesTheCurrentOne)
{
    // A sheet is chosen at start so the test can show the import clears it.
    StartWith(kProjekt, kOhneName, kBlatt[0]);
    const ImportFile dialog(TestDataPath(QStringLiteral("exchange/Fixture.edx")));
    Action(CommandId::ImportBaumassnahme)->trigger();
    ASSERT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join('|').toStdString();
    // The fixture uses project IDs 0 and 1, so the imported project is expected at 2.
    const int imported = 2;
    EXPECT_EQ(CurrentBM(), imported);
    EXPECT_EQ(View().Form().m_pListBM->GetSelectedId(), imported);
    // The stored info text ends its lines with \r\n.
    EXPECT_TRUE(View().GetInfoBaumassnahme().startsWith(QString::fromUtf8("AG: Straßenbauamt Süd\r\n")))
        << View().GetInfoBaumassnahme().toStdString();
    // Its first work item, with that one's sheet.
    EXPECT_EQ(ComboTexts().size(), 2);
    EXPECT_EQ(View().Form().m_pComboBauleistung->currentIndex(), 0);
    EXPECT_EQ(CurrentBL(), View().Form().m_pComboBauleistung->GetCurSelData());
    EXPECT_EQ(View().GetAnzahlAufmassblaetter(), 1);
    // Its sheet is counted but none becomes current.
    EXPECT_EQ(CurrentAB(), -1);
    // The import marks the database as changed.
    EXPECT_TRUE(Db().m_bModified);
}

TEST_F(ViewAuswahlCommandsTest, AFailedImportKeepsTheSelection)
{
    StartWith(kProjekt2, kProfil, kBlattProfil);
    // A broken exchange file, so the import fails.
    const ImportFile dialog(TestDataPath(QStringLiteral("exchange/broken/ProjektZeile21Felder.edx")));
    Action(CommandId::ImportBaumassnahme)->trigger();
    // Exactly one message, the import's error.
    EXPECT_EQ(m_messages.Shown().size(), 1U);
    EXPECT_EQ(Status(), QStringLiteral("Bereit")) << "nothing was imported";
    // Project, work item and sheet are all those restored at start.
    EXPECT_EQ(CurrentBM(), kProjekt2);
    EXPECT_EQ(CurrentBL(), kProfil);
    EXPECT_EQ(CurrentAB(), kBlattProfil);
    EXPECT_EQ(View().Form().m_pListBM->GetSelectedId(), kProjekt2);
}
