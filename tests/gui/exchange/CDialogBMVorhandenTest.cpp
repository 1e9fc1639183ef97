/*
 * Tests the name-conflict dialog shown when an imported project's name already exists, the rename
 * dialog it opens, and the AskNewName step of CArchivImportDialogs. The conflict dialog's
 * m_nResult holds the choice, as these tests check it: -1 for none, 0 for rename, 1 for replace
 * and 2 for cancelling the import. m_strNeuerName carries the name in and the new name out. Modal
 * sub-dialogs are driven by WhenRenameShown, which queues work that runs inside their nested event
 * loop. ScriptedMessages answers and records the message boxes.
 */
#include "gui/exchange/CArchivImportDialogs.h"
#include "gui/exchange/CDialogBMUmbenennen.h"
#include "gui/exchange/CDialogBMVorhanden.h"

#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kName = QStringLiteral("Straßenbau Süd");

QPushButton* Button(QWidget& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(name);
}

// Runs `step` on the rename dialog once it is shown modally.
void WhenRenameShown(std::function<void(CDialogBMUmbenennen&)> step)
{
    // A zero-delay timer fires only once an event loop runs, here the rename dialog's modal loop,
    // so this must be queued before the click or key that opens the dialog.
    QTimer::singleShot(0, [step] {
        // The modal widget is looked up when the timer fires, so it is the rename dialog opened by
        // the action that followed the queueing.
        auto* rename = qobject_cast<CDialogBMUmbenennen*>(QApplication::activeModalWidget());
        ASSERT_NE(rename, nullptr);
        step(*rename);
    });
}

void TypeNewName(CDialogBMUmbenennen& rename, const QString& name)
{
    auto* edit = rename.findChild<QLineEdit*>("neu");
    // QTest types ASCII only; the umlauts go in as typed text.
    edit->selectAll();
    // insert replaces the selection, so the field then holds exactly `name`, an empty one
    // included.
    edit->insert(name);
    // Return triggers the dialog's accept path, where the typed name is checked.
    QTest::keyClick(edit, Qt::Key_Return);
}

class CDialogBMVorhandenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before show, so the dialog starts from this name and the tests can check that it
        // stays unchanged.
        m_dialog.m_strNeuerName = kName;
        m_dialog.show();
    }

    ScriptedMessages m_messages;
    CDialogBMVorhanden m_dialog;
};

TEST_F(CDialogBMVorhandenTest, ShowsItsTextsWithRenameAsDefault)
{
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Namenskonflikt bei Import"));
    QStringList texts;
    for (const QLabel* label : m_dialog.findChildren<QLabel*>())
        texts.append(label->text());
    // The labels are compared in the order findChildren returns them.
    EXPECT_EQ(texts, QStringList({
                         "Eine vorhandene Baumaßnahme hat den gleichen Namen wie die Baumaßnahme, die "
                         "importiert werden soll.",
                         "Es gibt mehrere Möglichkeiten diesen Konflikt aufzulösen:",
                         "- Die zu importierende Baumaßnahme wird umbenannt.",
                         "- Die vorhandene Baumaßnahme wird durch die Import-Baumaßnahme ersetzt.",
                         " (VORSICHT: Die vorhandene Baumaßnahme wird dabei kompett gelöscht!)",
                         "- Der Import wird abgebrochen.",
                         "Wie soll verfahren werden?",
                     }));
    EXPECT_EQ(Button(m_dialog, "umbenennen")->text(), QStringLiteral("Import umbenennen"));
    EXPECT_EQ(Button(m_dialog, "ersetzen")->text(), QStringLiteral("Baumaßnahme ersetzen"));
    EXPECT_EQ(Button(m_dialog, "abbrechen")->text(), QStringLiteral("Import abbrechen"));
    EXPECT_TRUE(Button(m_dialog, "umbenennen")->isDefault());
    // -1 means that no choice has been made yet.
    EXPECT_EQ(m_dialog.m_nResult, -1);
}

TEST_F(CDialogBMVorhandenTest, EscapeGivesNoAnswer)
{
    // Escape rejects without choosing, so the code and the name stay as SetUp left them.
    QTest::keyClick(&m_dialog, Qt::Key_Escape);
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
    EXPECT_EQ(m_dialog.m_nResult, -1);
    EXPECT_EQ(m_dialog.m_strNeuerName, kName);
}

TEST_F(CDialogBMVorhandenTest, CancelImportByKeyboard)
{
    Button(m_dialog, "abbrechen")->setFocus();
    // Space on the focused button clicks it. Cancelling the import still ends with Accepted and
    // code 2, so callers must read m_nResult, not the QDialog result.
    QTest::keyClick(Button(m_dialog, "abbrechen"), Qt::Key_Space);
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog.m_nResult, 2);
}

TEST_F(CDialogBMVorhandenTest, ReplaceOnlyAfterTheWarning)
{
    const QString warning = QStringLiteral("V O R S I C H T   ! ! !\n\n"
                                           "Vor dem Import der neuen Baumaßnahme wird die vorhandene\n"
                                           "Baumaßnahme komplett aus der Datenbank gelöscht!\n"
                                           "Alle Daten der vorhandenen Baumaßnahme gehen dabei verloren!\n\n"
                                           "Sind sie damit einverstanden?\n");
    // The scripted answer is given to the next message box, which is the replace warning.
    m_messages.Answer(MsgAnswer::No);
    QTest::mouseClick(Button(m_dialog, "ersetzen"), Qt::LeftButton);
    EXPECT_TRUE(m_dialog.isVisible()) << "No keeps the dialog open";
    EXPECT_EQ(m_dialog.m_nResult, -1);
    m_messages.Answer(MsgAnswer::Yes);
    QTest::mouseClick(Button(m_dialog, "ersetzen"), Qt::LeftButton);
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.m_nResult, 1);
    // Each of the two clicks showed one warning; only the first is inspected here.
    ASSERT_EQ(m_messages.Shown().size(), 2u);
    EXPECT_EQ(m_messages.Shown()[0].text, warning);
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(m_messages.Shown()[0].buttons, MsgButtons::YesNo);
}

TEST_F(CDialogBMVorhandenTest, RenameByEnterTakesTheTypedName)
{
    WhenRenameShown([](CDialogBMUmbenennen& rename) {
        EXPECT_EQ(rename.windowTitle(), QStringLiteral("Baumaßnahme umbenennen"));
        EXPECT_EQ(rename.findChild<QLineEdit*>("alt")->text(), kName);
        EXPECT_TRUE(rename.findChild<QLineEdit*>("alt")->isReadOnly());
        EXPECT_EQ(rename.findChild<QLineEdit*>("neu")->text(), kName);
        TypeNewName(rename, QStringLiteral("Straßenbau Süd 2"));
    });
    // Return presses the default rename button, which opens the rename dialog; the queued step
    // then types the new name and confirms it there.
    QTest::keyClick(&m_dialog, Qt::Key_Return); // the default button
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog.m_nResult, 0);
    EXPECT_EQ(m_dialog.m_strNeuerName, QStringLiteral("Straßenbau Süd 2"));
}

TEST_F(CDialogBMVorhandenTest, RenameRefusesTheSameNameAndEscapeReturns)
{
    WhenRenameShown([this](CDialogBMUmbenennen& rename) {
        TypeNewName(rename, kName);
        // Checked from inside the rename dialog's modal loop, while the refused dialog is still
        // up.
        EXPECT_TRUE(rename.isVisible()) << "the same name is refused";
        EXPECT_EQ(m_messages.Texts(),
                  QStringList({"Der Name der zu importierenden Baumaßnahme muss sich\n"
                               "vom Namen der vorhandenen Baumaßnahme unterscheiden!"}));
        EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::None);
        QTest::keyClick(&rename, Qt::Key_Escape);
    });
    // The click opens the rename dialog, whose queued step has its name refused and then leaves
    // with Escape.
    QTest::mouseClick(Button(m_dialog, "umbenennen"), Qt::LeftButton);
    // Escaping from the rename dialog returns to the conflict dialog without a choice.
    EXPECT_TRUE(m_dialog.isVisible()) << "Cancel in the rename keeps the conflict open";
    EXPECT_EQ(m_dialog.m_nResult, -1);
    EXPECT_EQ(m_dialog.m_strNeuerName, kName);
}

TEST(CDialogBMUmbenennenTest, AnotherLetterCaseIsAnotherName)
{
    ScriptedMessages messages;
    CDialogBMUmbenennen rename;
    rename.m_strAlt = kName;
    rename.m_strNeu = kName;
    rename.show();
    // Only the letter case differs from the old name, and the name is accepted, so the comparison
    // is case-sensitive.
    TypeNewName(rename, kName.toUpper());
    EXPECT_EQ(rename.result(), QDialog::Accepted);
    EXPECT_EQ(rename.m_strNeu, kName.toUpper());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST(CDialogBMUmbenennenTest, AnEmptyNameIsRefusedAsTheProjectDialogRefusesIt)
{
    // A name of blanks only is no name either.
    for (const QString& name : {QString(), QStringLiteral("   "), QStringLiteral(" \t\u00a0")}) {
        // A fresh message recorder and dialog for each case keep the Texts check to this case's
        // message alone.
        ScriptedMessages messages;
        CDialogBMUmbenennen rename;
        rename.m_strAlt = kName;
        rename.m_strNeu = kName;
        rename.show();
        TypeNewName(rename, name);
        EXPECT_TRUE(rename.isVisible()) << '"' << name.toStdString() << '"';
        EXPECT_EQ(messages.Texts(), QStringList({"Sie müssen der Baumaßnahme einen Namen geben!"}));
        // An empty name gets an exclamation icon, while a repeated name gets none.
        EXPECT_EQ(messages.Shown().at(0).icon, MsgIcon::Exclamation);
    }
}

TEST(CArchivImportDialogsTest, AProjectWithoutANameGetsOneInTheRenameStep)
{
    ScriptedMessages messages;
    // Built without a parent widget, so the rename dialog has no owner window here.
    CArchivImportDialogs dialogs(nullptr);
    WhenRenameShown([](CDialogBMUmbenennen& rename) {
        // Both fields start empty when the project has no name, and no message is shown for that.
        EXPECT_EQ(rename.findChild<QLineEdit*>("alt")->text(), QString());
        EXPECT_EQ(rename.findChild<QLineEdit*>("neu")->text(), QString());
        TypeNewName(rename, QStringLiteral("Neu"));
    });
    QString name;
    EXPECT_TRUE(dialogs.AskNewName(name));
    EXPECT_EQ(name, QStringLiteral("Neu"));
    WhenRenameShown([](CDialogBMUmbenennen& rename) { QTest::keyClick(&rename, Qt::Key_Escape); });
    QString cancelled;
    // Escape in the rename dialog makes AskNewName return false.
    EXPECT_FALSE(dialogs.AskNewName(cancelled));
    EXPECT_TRUE(messages.Shown().empty());
}

} // namespace
