/*
 * Checks that DeliverGuarded returns its handler's result and turns a DaoException from the
 * handler into one message box and false. The message box replaces the exception.
 */
#include "gui/app/CGuardedApplication.h"
#include "core/platform/DaoException.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

TEST(GuardedApplication, DatabaseErrorIsShownAndNotPassedOn)
{
    ScriptedMessages messages;
    bool result = true;
    EXPECT_NO_THROW(result = CGuardedApplication::DeliverGuarded([]() -> bool {
        // The text shown is a line chosen for this error, followed by the exception's code, source
        // and description in one line.
        throw DaoException(11, QStringLiteral("SQLite"), QStringLiteral("database disk image is malformed"));
    }));
    EXPECT_FALSE(result);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts().front(),
              QStringLiteral("Die Datenbankdatei ist beschädigt.\nDAO error 11, SOURCE = SQLite, DESCR = database disk image is malformed"));
}

TEST(GuardedApplication, NormalDeliveryPassesTheResult)
{
    ScriptedMessages messages;
    EXPECT_TRUE(CGuardedApplication::DeliverGuarded([] { return true; }));
    EXPECT_TRUE(messages.Shown().empty());
}
