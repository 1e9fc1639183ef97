/*
 * Tests closing the main window of the started program: the save question, what each answer does
 * to the main file and the working copy "temp.mdb", and what is reported when saving or deleting
 * fails. Each test starts from SetUp, which starts the program and fails the test at once if that
 * start fails. The file's helpers read state only from disk: whether the working copy still
 * exists, and the Probe row count in "Korvanex.mdb".
 */
#include "AppFixture.h"

#include <QFile>

#include <cerrno>
#include <cstring>

namespace {

class SaveCloseTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
    }
    bool TempExists() const { return QFile::exists(DbFile(QStringLiteral("temp.mdb"))); }
    int SavedProbes() const { return CountRows(DbFile(QStringLiteral("Korvanex.mdb")), "Probe"); }
};

// The question is compared character for character, including the umlaut, so it must match the
// text the program shows.
const QString kQuestion = QString::fromUtf8("Änderungen speichern?");

} // namespace

TEST_F(SaveCloseTest, UnmodifiedClosesWithoutQuestionAndRemovesTheWorkingCopy)
{
    EXPECT_TRUE(Frame().close());
    EXPECT_TRUE(m_messages.Shown().empty());
    EXPECT_FALSE(TempExists());
    EXPECT_FALSE(QFile::exists(DbFile(QStringLiteral("Korvanex.lock"))));
}

struct AnswerCase
{
    MsgAnswer answer;
    bool closed;
    int savedProbes; // -1: the main file has no such table
};

class SaveCloseAnswerTest : public SaveCloseTest, public ::testing::WithParamInterface<AnswerCase>
{
};

TEST_P(SaveCloseAnswerTest, AnswerToTheQuestionDecides)
{
    const AnswerCase c = GetParam();
    // Yes saves one Probe row into the main file and closes; No closes and leaves the main file
    // without the table; Cancel keeps the window, the working copy and the modified flag.
    WriteSomething();
    m_messages.Answer(c.answer);
    EXPECT_EQ(Frame().close(), c.closed);
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_EQ(m_messages.Shown()[0].text, kQuestion);
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(m_messages.Shown()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(TempExists(), !c.closed);
    EXPECT_EQ(SavedProbes(), c.savedProbes);
    if (!c.closed) {
        EXPECT_TRUE(Db().m_bModified);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveCloseAnswerTest,
                         ::testing::Values(AnswerCase{MsgAnswer::Yes, true, 1},
                                           AnswerCase{MsgAnswer::No, true, -1},
                                           AnswerCase{MsgAnswer::Cancel, false, -1}));

TEST_F(SaveCloseTest, YesWithAFailingSaveKeepsTheProgramOpen)
{
    // A non-empty folder named "new.mdb" makes the save fail with EISDIR, so the second message
    // ends with that error's system text.
    ASSERT_TRUE(QDir().mkpath(DbFile(QStringLiteral("new.mdb/inside"))));
    WriteSomething();
    m_messages.Answer(MsgAnswer::Yes);
    EXPECT_FALSE(Frame().close());
    EXPECT_EQ(m_messages.Texts(),
              QStringList({kQuestion, QStringLiteral("Die Datenbank konnte nicht gespeichert werden!\n")
                                          + QString::fromLocal8Bit(std::strerror(EISDIR))}));
    EXPECT_TRUE(Db().m_bModified);
    EXPECT_TRUE(Db().IsOpen());
    EXPECT_TRUE(TempExists());
}

TEST_F(SaveCloseTest, ClosingFromAnotherViewLeadsBackToTheSelection)
{
    // From views 3 and 4, close only returns to view 1, so no question is asked yet and the
    // working copy stays.
    for (int view : {3, 4}) {
        m_app->SwitchView(view);
        WriteSomething();
        EXPECT_FALSE(Frame().close());
        EXPECT_EQ(Frame().GetViewType(), 1);
        EXPECT_TRUE(m_messages.Shown().empty());
        EXPECT_TRUE(TempExists());
    }
}

TEST_F(SaveCloseTest, WorkingCopyThatCannotBeDeletedIsReported)
{
    // The working copy replaced by a folder with content cannot be deleted.
    Db().Close();
    ASSERT_TRUE(QFile::remove(DbFile(QStringLiteral("temp.mdb"))));
    ASSERT_TRUE(QDir().mkpath(DbFile(QStringLiteral("temp.mdb/inside"))));
    // The failed delete is only reported; the window still closes.
    EXPECT_TRUE(Frame().close());
    EXPECT_EQ(m_messages.Texts(), QStringList({QStringLiteral("Datei ") + DbFile(QStringLiteral("temp.mdb"))
                                               + QString::fromUtf8(" konnte nicht gelöscht werden!")}));
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
}

TEST_F(SaveCloseTest, PlacementIsStoredOnClose)
{
    Frame().setGeometry(QRect(QPoint(20, 30), QSize(800, 600)));
    ASSERT_TRUE(Frame().close());
    // Stored as left, top, right and bottom, four digits each: 20+800=820, 30+600=630.
    EXPECT_EQ(OpenSettings()->value(QStringLiteral("Window size/Rect")).toString(),
              QStringLiteral("0020 0030 0820 0630"));
}
