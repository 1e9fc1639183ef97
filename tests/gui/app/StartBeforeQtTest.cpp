// The start's files are taken before Qt is set up, and what that finds is
// told only once the message boxes can be shown: the locks and the working
// copy come first, the messages and questions after, in their order, and a
// second start hands over to the running copy without setting Qt up.

#include "AppFixture.h"

#include "core/platform/FileLock.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

class StartBeforeQtTest : public AppFixture
{
protected:
    // The first half of a start, as main runs it before QApplication.
    bool StartEarly(std::unique_ptr<CKorvanexApp>& app)
    {
        // Places the program, user and runtime folders in the test's temporary folder and replaces
        // any app already held in `app`.
        app = std::make_unique<CKorvanexApp>(
            CKorvanexDoc::Folders{m_dir.File(QStringLiteral("prog")), m_dir.File(QStringLiteral("user"))},
            m_dir.File(QStringLiteral("run")));
        return app->StartBeforeQt();
    }
    // Stores into m_app so the fixture's checks look at this app.
    bool StartEarly() { return StartEarly(m_app); }
};

TEST_F(StartBeforeQtTest, TheLocksAndTheWorkingCopyComeFirstAndTheWindowAfter)
{
    // After the early half only the runtime lock is held: no message, no main frame, and a fresh
    // FileLock on it reports HeldElsewhere.
    ASSERT_TRUE(StartEarly());
    EXPECT_TRUE(m_messages.Shown().empty());
    EXPECT_EQ(m_app->GetMainFrame(), nullptr);
    EXPECT_EQ(FileLock(m_dir.File(QStringLiteral("run/Korvanex Class.lock"))).TryLock(),
              FileLock::Result::HeldElsewhere);

    // InitInstance does the rest: it takes the database folder's lock, shows the frame, opens the
    // database and makes temp.mdb unmodified.
    ASSERT_TRUE(m_app->InitInstance());
    EXPECT_TRUE(m_messages.Shown().empty());
    EXPECT_EQ(FileLock(DbFile(QStringLiteral("Korvanex.lock"))).TryLock(), FileLock::Result::HeldElsewhere);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_TRUE(Db().IsOpen());
    EXPECT_TRUE(QFile::exists(DbFile(QStringLiteral("temp.mdb"))));
    EXPECT_FALSE(m_app->GetDocument()->IsModified());
}

TEST_F(StartBeforeQtTest, AHeldFolderIsToldOnlyOnceTheBoxesCanBeShown)
{
    // Taking Korvanex.lock first makes the folder held; the early half still succeeds quietly, and
    // only InitInstance reports it with one Stop message, no frame and no working copy.
    FileLock other(DbFile(QStringLiteral("Korvanex.lock")));
    ASSERT_EQ(other.TryLock(), FileLock::Result::Locked);
    ASSERT_TRUE(StartEarly());
    EXPECT_TRUE(m_messages.Shown().empty());

    EXPECT_FALSE(m_app->InitInstance());
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_TRUE(m_messages.Shown()[0].text.contains(QStringLiteral("greift zurzeit ein anderer Benutzer zu")));
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Stop);
    EXPECT_EQ(m_app->GetMainFrame(), nullptr);
    EXPECT_FALSE(QFile::exists(DbFile(QStringLiteral("temp.mdb"))));
}

TEST_F(StartBeforeQtTest, AMissingMainFileIsOfferedOnlyOnceTheBoxesCanBeShown)
{
    // Renames the main file away; the early half makes neither the main file nor a working copy.
    ASSERT_TRUE(QFile::rename(DbFile(QStringLiteral("Korvanex.mdb")), DbFile(QStringLiteral("old.mdb"))));
    ASSERT_TRUE(StartEarly());
    EXPECT_TRUE(m_messages.Shown().empty());
    EXPECT_FALSE(QFile::exists(DbFile(QStringLiteral("Korvanex.mdb"))));
    EXPECT_FALSE(QFile::exists(DbFile(QStringLiteral("temp.mdb"))));

    // The answer is queued before InitInstance so its YesNo question gets Yes and a main file is
    // put in place.
    m_messages.Answer(MsgAnswer::Yes);
    ASSERT_TRUE(m_app->InitInstance());
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_EQ(m_messages.Shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(QFile::exists(DbFile(QStringLiteral("Korvanex.mdb"))));
    EXPECT_TRUE(Db().IsOpen());
}

TEST_F(StartBeforeQtTest, ASecondStartHandsOverBeforeQtAndTouchesNothing)
{
    ASSERT_TRUE(Start());
    QSignalSpy activations(&m_app->GetSingleInstance(), &CSingleInstance::ActivationRequested);
    // The working copy's bytes, or empty if unreadable, to show the second start leaves them as
    // they are.
    const QByteArray workingCopy = [&] {
        QFile file(DbFile(QStringLiteral("temp.mdb")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    std::unique_ptr<CKorvanexApp> second;
    // The second copy's early start fails and hands over to the first; its InitInstance and its
    // destruction show nothing and keep the first database open.
    EXPECT_FALSE(StartEarly(second));
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations.count() >= 1; }, 5000));
    EXPECT_TRUE(m_messages.Shown().empty());
    EXPECT_FALSE(second->InitInstance());
    second.reset();
    EXPECT_TRUE(m_messages.Shown().empty());
    QFile file(DbFile(QStringLiteral("temp.mdb")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), workingCopy);
    EXPECT_TRUE(Db().IsOpen());
}

} // namespace
