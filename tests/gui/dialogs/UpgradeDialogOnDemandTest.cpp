/*
 * Checks that UpgradeDialogOnDemand creates an update dialog only when an opened database needs an
 * upgrade. A current database leaves Made() null. An old one creates the dialog, which is answered
 * with "yes", shows the progress and is hidden again.
 */
#include "gui/dialogs/UpgradeDialogOnDemand.h"

#include "core/db/CDb.h"
#include "core/db/upgrade/NewDatabase.h"
#include "gui/dialogs/CDialogUpdate.h"
#include "support/OldDatabase.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(UpgradeDialogOnDemand, MakesTheDialogOnlyForADatabaseThatNeedsAnUpgrade)
{
    TempDir dir;
    ScriptedMessages messages;
    UpgradeDialogOnDemand upgrade;

    const QString current = dir.File("current.mdb");
    ASSERT_TRUE(CreateNewDatabase(current));
    CDb currentDb;
    EXPECT_TRUE(currentDb.Open(current));
    // A database already at the current version creates no dialog.
    EXPECT_EQ(upgrade.Made(), nullptr);

    const QString old = dir.File("old.mdb");
    CreateOldDatabase(old, 37);
    // The dialog does not exist yet when the timer is set, so the click finds it as the active
    // modal widget.
    QTimer::singleShot(0, [] {
        QTest::mouseClick(QApplication::activeModalWidget()->findChild<QPushButton*>("yes"), Qt::LeftButton);
    });
    CDb oldDb;
    EXPECT_TRUE(oldDb.Open(old));
    ASSERT_NE(upgrade.Made(), nullptr);
    EXPECT_EQ(upgrade.Made()->findChild<QLabel*>("line2")->text(), "Update auf Version 4.0 vom 09.09.2020");
    // The dialog stays reachable through Made() after the upgrade, though no longer shown.
    EXPECT_FALSE(upgrade.Made()->isVisible());
    EXPECT_TRUE(messages.Texts().isEmpty());
}
