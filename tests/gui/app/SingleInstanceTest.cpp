/*
 * Checks that CSingleInstance lets one copy per runtime folder run: the first Create takes the
 * lock and gets the class name "Korvanex Class", a later Create in the same folder fails and
 * signals the running copy once, and the lock is freed when the holder is destroyed. Stray text on
 * the socket and files left behind by a dead copy are checked too.
 */
#include "gui/app/CSingleInstance.h"
#include "support/TempDir.h"

#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>
#include <gtest/gtest.h>

TEST(SingleInstance, SecondStartEndsAndFirstGetsOneActivation)
{
    TempDir runtime;
    CSingleInstance first(runtime.Path());
    ASSERT_TRUE(first.Create(QStringLiteral("Korvanex")));
    EXPECT_EQ(first.GetClassName(), QStringLiteral("Korvanex Class"));
    QSignalSpy activations(&first, &CSingleInstance::ActivationRequested);

    CSingleInstance second(runtime.Path());
    EXPECT_FALSE(second.Create(QStringLiteral("Korvanex")));

    // Waits up to 5000 ms for the handover; the extra 50 ms then gives a second, late activation
    // time to show in the count.
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations.count() >= 1; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(activations.count(), 1);
}

TEST(SingleInstance, LockIsFreedWhenTheFirstCopyEnds)
{
    TempDir runtime;
    {
        CSingleInstance first(runtime.Path());
        ASSERT_TRUE(first.Create(QStringLiteral("Korvanex")));
    }
    CSingleInstance next(runtime.Path());
    EXPECT_TRUE(next.Create(QStringLiteral("Korvanex")));
}

TEST(SingleInstance, OtherTextOnTheSocketActivatesNothing)
{
    TempDir runtime;
    CSingleInstance first(runtime.Path());
    ASSERT_TRUE(first.Create(QStringLiteral("Korvanex")));
    QSignalSpy activations(&first, &CSingleInstance::ActivationRequested);

    // The socket file's name is the class name plus ".socket" in the runtime folder; a line other
    // than the handover must be ignored.
    ASSERT_TRUE(LocalServer::Send(runtime.File(QStringLiteral("Korvanex Class.socket")),
                                  "KORVANEX-SOMETHING-ELSE\n", 1000));
    QTest::qWait(100);
    EXPECT_EQ(activations.count(), 0);
}

TEST(SingleInstance, FilesLeftByADeadCopyDoNotBlockTheStart)
{
    TempDir runtime;
    // An empty socket file and a lock file naming this host are written before any copy runs, as a
    // copy that died without cleaning up would leave them.
    QFile socket(runtime.File(QStringLiteral("Korvanex Class.socket")));
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();
    QFile lock(runtime.File(QStringLiteral("Korvanex Class.lock")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("2147483646\nkorvanex\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    CSingleInstance first(runtime.Path());
    ASSERT_TRUE(first.Create(QStringLiteral("Korvanex")));
    QSignalSpy activations(&first, &CSingleInstance::ActivationRequested);
    CSingleInstance second(runtime.Path());
    // The second start must still meet the first copy through the files it made anew, not through
    // the stale ones.
    EXPECT_FALSE(second.Create(QStringLiteral("Korvanex")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations.count() == 1; }, 5000));
}
