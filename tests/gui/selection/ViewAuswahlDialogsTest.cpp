/*
 * Drives the project and work-item dialogs the selection view opens, and the data sheet's print
 * preview. WhenShown hands a shown dialog of a given type to a handler, and the test then clicks
 * the view's button that opens it. The handler fills fields or presses buttons as a user would.
 * Handlers registered inside handlers catch dialogs opened from a dialog, such as the preview and
 * the dialog that follows it. The helpers below take widgets by object name and end each modal
 * dialog, so a failed step does not block the test.
 */
#include "ViewAuswahlFixture.h"

#include "gui/controls/JComboBox.h"
#include "gui/controls/ListBM.h"
#include "gui/workitem/CDialogBauleistung.h"
#include "gui/dialogs/CDialogBaumassnahme.h"
#include "support/ModalDialogs.h"
#include "support/PdfTools.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {
using ViewAuswahlDialogsTest = ViewAuswahlFixture;

// Chooses the entry of a dialog's combo box as the user does.
void Choose(QDialog& dialog, const char* combo, const QString& text)
{
    // Looks the combo box up by object name.
    auto* box = dialog.findChild<QComboBox*>(QString::fromLatin1(combo));
    ASSERT_NE(box, nullptr) << combo;
    // findText matches the whole text, case-sensitively.
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt emits only on user interaction; handlers
    // tied to that signal need it emitted here.
    emit box->activated(index);
}

// Clicks a dialog's button; a dialog that stays open (a refused entry) is
// closed, so the test goes on.
void ClickAndClose(QDialog& dialog, const char* button)
{
    auto* push = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(push, nullptr) << button;
    // A refused entry leaves the dialog visible; rejecting it then ends its modal loop so the test
    // is not stuck.
    push->click();
    if (dialog.isVisible()) {
        ADD_FAILURE() << "the dialog stayed open";

        dialog.reject();
    }
}

// Types into a dialog's field and leaves it, as the user does.
void Type(QDialog& dialog, const char* edit, const QString& text)
{
    auto* line = dialog.findChild<QLineEdit*>(QString::fromLatin1(edit));
    ASSERT_NE(line, nullptr) << edit;
    line->setFocus(Qt::TabFocusReason);
    // Selects the old content so typing replaces it.
    line->selectAll();
    QTest::keyClicks(line, text);
    // Tab leaves the field, so handlers that react to leaving it run.
    QTest::keyClick(line, Qt::Key_Tab);
}

// Chooses the first entry of a dialog's combo box that is not blank.
void ChooseFirst(QDialog& dialog, const char* combo)
{
    auto* box = dialog.findChild<QComboBox*>(QString::fromLatin1(combo));
    ASSERT_NE(box, nullptr) << combo;
    for (int index = 0; index < box->count(); ++index)
        if (!box->itemText(index).isEmpty()) {
            box->setCurrentIndex(index);
            emit box->activated(index);
            return;
        }
    // Reached when the box is empty or holds only blank entries.
    ADD_FAILURE() << combo << " has no entry";
}

// Polls up to 200 times at 10 ms, about two seconds, processing events meanwhile; it returns
// silently on timeout and leaves the verdict to the caller's expectations.
void WaitFor(const std::function<bool()>& done)
{
    for (int i = 0; i < 200 && !done(); ++i)
        QTest::qWait(10);
}

} // namespace

TEST_F(ViewAuswahlDialogsTest, NewProjectBecomesTheCurrentOne)
{
    StartWith(kProjekt, kOhneName, kBlatt[0]);
    QString title;
    WhenShown<CDialogBaumassnahme>([&](CDialogBaumassnahme& dialog) {
        title = dialog.windowTitle();
        dialog.findChild<QLineEdit*>(QStringLiteral("editName"))->setText(QString::fromUtf8("Neubau Süd"));
        Choose(dialog, "comboAN", QStringLiteral("Asphaltbau Rhein GmbH"));
        Choose(dialog, "comboAG", QString::fromUtf8("Stadt Köln"));
        dialog.accept();
    });
    Click(View().Form().m_pNeuBaumassnahme);
    EXPECT_EQ(title, QString::fromUtf8("Neue Baumaßnahme"));
    // The fixture's two projects plus the new one, which gets ID 2.
    EXPECT_EQ(View().Form().m_pListBM->GetItemCount(), 3);
    EXPECT_EQ(CurrentBM(), 2);
    // A new project has no work items, so nothing below it is current and the combo is empty.
    EXPECT_EQ(CurrentBL(), -1);
    EXPECT_EQ(CurrentAB(), -1);
    EXPECT_EQ(View().Form().m_pListBM->GetSelectedId(), 2);
    // Client line before contractor line, each ending in \r\n.
    EXPECT_EQ(View().GetInfoBaumassnahme(), QString::fromUtf8("AG: Stadt Köln\r\nAN: Asphaltbau Rhein GmbH\r\n"));
    EXPECT_EQ(View().Form().m_pComboBauleistung->count(), 0);
}

TEST_F(ViewAuswahlDialogsTest, NewWorkItemKeepsTheInfoOfTheChosenProject)
{
    // No project current when the list was filled: the one the user then
    // chooses keeps its info text once the new work item is stored.
    StartWith(-1, -1, -1);
    // Chosen by a click on its row, as a user would.
    ClickProject(kProjekt2);
    WhenShown<CDialogBauleistung>([](CDialogBauleistung& dialog) {
        Type(dialog, "editName", QStringLiteral("Los 2"));
        ChooseFirst(dialog, "comboLZA");
        Type(dialog, "editAnfang", QStringLiteral("1"));
        Type(dialog, "editEnde", QStringLiteral("2"));
        ChooseFirst(dialog, "comboDS");
        Type(dialog, "editSollDS", QStringLiteral("4"));
        // If the dialog refuses the entries, ClickAndClose records a failure and rejects it.
        ClickAndClose(dialog, "ok");
    });
    Click(View().Form().m_pNeuBauleistung);
    // Any message here would be a refused entry or an error.
    EXPECT_TRUE(m_messages.Texts().isEmpty()) << m_messages.Texts().join('|').toStdString();
    EXPECT_EQ(CurrentBM(), kProjekt2);
    EXPECT_EQ(View().Form().m_pComboBauleistung->currentText(), QStringLiteral("Los 2"));
    EXPECT_EQ(View().GetInfoBaumassnahme(), QString::fromUtf8("AG: Stadt Köln\r\nAN: Asphaltbau Rhein GmbH\r\n"));
    // The same info shown in the text field has \n line ends where the stored text has \r\n.
    EXPECT_EQ(View().Form().m_pInfoBaumassnahme->toPlainText(),
              QString::fromUtf8("AG: Stadt Köln\nAN: Asphaltbau Rhein GmbH\n"));
}

TEST_F(ViewAuswahlDialogsTest, DoubleClickOnAProjectEditsIt)
{
    StartWith(kProjekt, kLos1, -1);
    QString title;
    WhenShown<CDialogBaumassnahme>([&](CDialogBaumassnahme& dialog) {
        title = dialog.windowTitle();
        dialog.findChild<QLineEdit*>(QStringLiteral("editName"))->setText(QStringLiteral("Ortsumgehung Nord"));
        dialog.accept();
    });
    ListBM* list = View().Form().m_pListBM;
    // The centre of the selected row's name cell.
    const QPoint row = list->visualRect(list->model()->index(list->GetSelectedIndex(), 1)).center();
    // A single click first, as a user's double click begins with one.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
    EXPECT_EQ(title, QString::fromUtf8("Baumaßnahme bearbeiten"));
    EXPECT_EQ(list->model()->index(list->GetSelectedIndex(), 1).data().toString(), QStringLiteral("Ortsumgehung Nord"));
    EXPECT_EQ(CurrentBM(), kProjekt);
    // Editing keeps both the project and the work item current.
    EXPECT_EQ(CurrentBL(), kLos1);
}

TEST_F(ViewAuswahlDialogsTest, DataSheetPreviewClosedBringsTheDialogBackOnce)
{
    StartWith(kProjekt, kOhneName, kBlatt[0]);
    QStringList shown;
    WhenShown<CDialogBauleistung>([&](CDialogBauleistung& dialog) {
        shown << dialog.windowTitle();
        // Registered from the dialog's handler, so it catches the preview the dialog's button
        // opens.
        WhenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog& preview) {
            shown << QStringLiteral("Vorschau");
            // The view is in print mode 1 while the preview is up.
            EXPECT_EQ(View().GetDruckModus(), 1);
            // Catches the dialog brought back after the preview and rejects it; a second return
            // would find no handler.
            WhenShown<CDialogBauleistung>([&](CDialogBauleistung& again) {
                shown << again.windowTitle();
                again.reject();
            });
            preview.reject();
        });
        // The dialog must be closed after the click, since the preview takes its place.
        ClickAndClose(dialog, "buttonDruckvorschau");
    });
    Click(View().Form().m_pBearbeitenBauleistung);
    // The preview and the returned dialog come after Click returns, so the test waits for three
    // entries.
    WaitFor([&] { return shown.size() >= 3; });
    // The extra wait lets a fourth, duplicate dialog show up in the list.
    QTest::qWait(50);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Bauleistung bearbeiten"), QStringLiteral("Vorschau"),
                                  QStringLiteral("Bauleistung bearbeiten")}));
    // Print mode is back to 0 once the chain ends.
    EXPECT_EQ(View().GetDruckModus(), 0);
    EXPECT_EQ(CurrentBL(), kOhneName);
}

TEST_F(ViewAuswahlDialogsTest, DataSheetPrintedFromThePreviewEndsThere)
{
    StartWith(kProjekt, kOhneName, -1);
    TempDir out;
    const QString pdf = out.File(QStringLiteral("Bauleistung.pdf"));
    QPrinter& printer = m_app->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The application's printer writes a PDF into the temporary directory.
    printer.setOutputFileName(pdf);
    int dialogs = 0;
    WhenShown<CDialogBauleistung>([&](CDialogBauleistung& dialog) {
        ++dialogs;
        WhenShown<QPrintPreviewDialog>([](QPrintPreviewDialog& preview) {
            // The print dialog opened from the preview is accepted as it stands.
            WhenShown<QPrintDialog>([](QPrintDialog& print) { print.accept(); });
            TriggerPreviewPrint(preview);
        });
        ClickAndClose(dialog, "buttonDruckvorschau");
    });
    Click(View().Form().m_pBearbeitenBauleistung);
    // Lets the events after printing run before counting dialogs.
    QTest::qWait(100);
    // Printing from the preview does not bring the dialog back.
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_EQ(View().GetDruckModus(), 0);
}

TEST_F(ViewAuswahlDialogsTest, CancelledWorkItemDialogKeepsTheObjects)
{
    StartWith(kProjekt, kOhneName, -1);
    WhenShown<CDialogBauleistung>([](CDialogBauleistung& dialog) { dialog.reject(); });
    Click(View().Form().m_pBearbeitenBauleistung);
    // The dialog drops CDb's object list; the view reads it again.
    EXPECT_EQ(Db().GetObjektCount(), 1);
    EXPECT_EQ(CurrentBL(), kOhneName);
}
