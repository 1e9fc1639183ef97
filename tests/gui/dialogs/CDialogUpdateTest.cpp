/*
 * Tests the database update dialog on its own and as CDb::Open uses it. Each test answers the
 * modal question from a zero-delay timer, because AskForUpgrade does not return until the question
 * is answered. The tests check the answer that comes back and which labels, buttons and cursor
 * show during the question, the upgrade and after it. The last test lets an old database's upgrade
 * run through a dialog that is never handed to the database.
 */
#include "gui/dialogs/CDialogUpdate.h"

#include "core/db/CDb.h"
#include "support/OldDatabase.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Clicks the named button of the dialog once it is shown modally.
void ClickWhenShown(CDialogUpdate& dialog, const char* button)
{
    // A zero timeout fires only once control reaches an event loop, which here is the one
    // AskForUpgrade runs. Clicking directly would come before the question is shown.
    QTimer::singleShot(0, &dialog, [&dialog, button] {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    });
}

// Reads the text of the label with that object name. A name with no matching label gives a null
// pointer.
QString Text(CDialogUpdate& dialog, const char* label)
{
    return dialog.findChild<QLabel*>(label)->text();
}

TEST(CDialogUpdateTest, AsksWithItsTwoLinesAndAnswersNo)
{
    CDialogUpdate dialog;
    ClickWhenShown(dialog, "no");
    EXPECT_FALSE(dialog.AskForUpgrade());
    EXPECT_EQ(Text(dialog, "line1"), "Die Datenbank ist veraltet!");
    EXPECT_EQ(Text(dialog, "line3"), "Soll ein Update durchgeführt werden?");
    // While the question is asked, only line1 and line3 carry text. line2 is kept for the
    // progress.
    EXPECT_TRUE(dialog.findChild<QLabel*>("line2")->isHidden());
}

TEST(CDialogUpdateTest, ReturnAnswersWithTheDefaultButtonYes)
{
    CDialogUpdate dialog;
    QTimer::singleShot(0, &dialog, [&dialog] {
        QTest::keyClick(&dialog, Qt::Key_Return);
        // Without a default button Return does nothing: end the question.
        if (dialog.isVisible())
            dialog.reject();
    });
    // The timer rejects whenever Return leaves the dialog open. So true can only come from Return
    // reaching "yes" as the default button.
    EXPECT_TRUE(dialog.AskForUpgrade());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("yes")->isDefault());
}

TEST(CDialogUpdateTest, ShowsTheProgressInsteadOfTheButtons)
{
    CDialogUpdate dialog;
    ClickWhenShown(dialog, "yes");
    ASSERT_TRUE(dialog.AskForUpgrade());
    // UpgradeStarted keeps the dialog shown but swaps the question and buttons for the progress
    // lines.
    dialog.UpgradeStarted();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("yes")->isHidden());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("no")->isHidden());
    EXPECT_TRUE(dialog.findChild<QLabel*>("line1")->isHidden());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    dialog.ShowProgress("Update auf Version 2.2 vom 04.11.2013");
    EXPECT_EQ(Text(dialog, "line2"), "Update auf Version 2.2 vom 04.11.2013");
    EXPECT_EQ(Text(dialog, "line3"), "Update läuft. Bitte etwas Geduld...");
    dialog.UpgradeEnded();
    EXPECT_FALSE(dialog.isVisible());
    // overrideCursor returns null only when no override cursor is left, so UpgradeEnded has to
    // undo the wait cursor UpgradeStarted set.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(CDialogUpdateTest, OpeningAnOldDatabaseRunsTheUpgradeThroughTheDialog)
{
    TempDir dir;
    const QString path = dir.File("temp.mdb");
    CreateOldDatabase(path, 37);
    ScriptedMessages messages;
    CDialogUpdate dialog;
    ClickWhenShown(dialog, "yes");
    CDb db;
    // db is never given the dialog, yet the line2 check below shows that Open reported its
    // progress on this instance.
    EXPECT_TRUE(db.Open(path));
    EXPECT_TRUE(db.m_bModified);
    EXPECT_EQ(Text(dialog, "line2"), "Update auf Version 4.0 vom 09.09.2020");
    EXPECT_FALSE(dialog.isVisible());
    // No message box may appear during an upgrade the user agreed to.
    EXPECT_TRUE(messages.Texts().isEmpty());
}

} // namespace
