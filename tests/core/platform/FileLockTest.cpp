/*
 * Checks that FileLock admits one holder at a time, that the lock file exists only while it is
 * held and is removed by Unlock, that a file left behind by a holder that has ended does not block
 * a new lock, and that a path in a missing folder gives Failed.
 */
#include "core/platform/FileLock.h"

#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(FileLock, OneHolderAtATimeAndTheFileGoesWithTheLock)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("Korvanex.lock"));
    FileLock first(path);
    ASSERT_EQ(first.TryLock(), FileLock::Result::Locked);
    EXPECT_TRUE(QFile::exists(path));
    FileLock second(path);
    // A second lock on the same path while the first holds it gets HeldElsewhere and stays
    // unlocked.
    EXPECT_EQ(second.TryLock(), FileLock::Result::HeldElsewhere);
    EXPECT_FALSE(second.IsLocked());
    first.Unlock();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(second.TryLock(), FileLock::Result::Locked);
}

TEST(FileLock, AFileLeftByAnEndedHolderDoesNotBlock)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("Korvanex.lock"));
    QFile left(path);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    // The content is written the way a holder that has ended would leave it, so TryLock has to
    // take the file over rather than refuse it.
    left.write("2147483646\nkorvanex\nhost\n");
    left.close();
    FileLock lock(path);
    EXPECT_EQ(lock.TryLock(), FileLock::Result::Locked);
}

TEST(FileLock, AFolderThatIsNotThereFails)
{
    TempDir dir;
    FileLock lock(dir.File(QStringLiteral("missing/Korvanex.lock")));
    EXPECT_EQ(lock.TryLock(), FileLock::Result::Failed);
}
