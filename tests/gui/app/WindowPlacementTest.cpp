/*
 * Checks how the main frame's placement survives between runs. A rectangle is written as text of
 * four numbers and read back. The normal rectangle is stored with icon and max flags in the
 * settings group "Window size". A CPersistentFrame takes back, on its first ActivateFrame, the
 * rectangle, maximised state and bar visibility it stored. Each fixture test starts from emptied
 * settings; with nothing stored, or with a rectangle that fits no screen, the frame opens at the
 * default rectangle, 10,10 with 490 x 390.
 */
#include "gui/app/CPersistentFrame.h"
#include "gui/app/WindowPlacement.h"
#include "core/platform/Settings.h"

#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// One rectangle and the exact text it is written as.
struct RectCase
{
    QRect rect;
    const char* text;
};

class WindowPlacementTest : public ::testing::Test
{
protected:
    // Clearing here keeps a placement stored by one test from being loaded by the next, which the
    // first-start test relies on.
    void SetUp() override { OpenSettings()->clear(); }
};

} // namespace

TEST(WindowPlacementText, FormatsAndReadsBackWhatFitsFourPlaces)
{
    // The text holds left, top, left plus width and top plus height, each padded with zeros to
    // four places, with a minus sign taking one of them: 10 + 490 gives 0500, -8 + 1296 gives
    // 1288, and -8 is written -008.
    const RectCase cases[] = {
        {QRect(QPoint(10, 10), QSize(490, 390)), "0010 0010 0500 0400"},
        {QRect(QPoint(-8, -8), QSize(1296, 1000)), "-008 -008 1288 0992"},
        {QRect(QPoint(0, 0), QSize(9999, 1)), "0000 0000 9999 0001"},
    };
    for (const RectCase& c : cases) {
        EXPECT_EQ(FormatPlacementRect(c.rect), QString::fromLatin1(c.text));
        EXPECT_EQ(ParsePlacementRect(QString::fromLatin1(c.text)), c.rect) << c.text;
    }
}

TEST(WindowPlacementText, LongerValuesShiftTheReadingPositions)
{
    // A left of -10000 needs six places, so the text grows past four per field while reading keeps
    // its fixed positions.
    const QString text = FormatPlacementRect(QRect(QPoint(-10000, 10), QSize(10500, 390)));
    EXPECT_EQ(text, QStringLiteral("-10000 0010 0500 0400"));
    const QRect read = ParsePlacementRect(text);
    EXPECT_EQ(read.x(), -10000);
    // The top is read from "0 0010", the last digit of the left.
    EXPECT_EQ(read.y(), 0);
}

TEST_F(WindowPlacementTest, FirstStartUsesTheDefaultRectangle)
{
    auto settings = OpenSettings();
    const WindowPlacement placement = WindowPlacement::Load(*settings);
    EXPECT_EQ(placement.normal, QRect(QPoint(10, 10), QSize(490, 390)));
    // Nothing is in the settings yet, so the loaded placement is marked as not stored.
    EXPECT_FALSE(placement.stored);
    EXPECT_FALSE(placement.icon);
    EXPECT_FALSE(placement.max);
}

TEST_F(WindowPlacementTest, SettingsHoldTheKeysAndFormats)
{
    WindowPlacement placement;
    placement.normal = QRect(QPoint(-8, 20), QSize(600, 400));
    placement.max = true;
    {
        auto settings = OpenSettings();
        // Storing goes through its own settings object, which the block ends before a new one
        // reads the values back.
        placement.Store(*settings);
    }
    auto settings = OpenSettings();
    // -8 + 600 gives 592 and 20 + 400 gives 420; the flags are written as the integers 0 and 1.
    EXPECT_EQ(settings->value(QStringLiteral("Window size/Rect")).toString(), QStringLiteral("-008 0020 0592 0420"));
    EXPECT_EQ(settings->value(QStringLiteral("Window size/icon")).toInt(), 0);
    EXPECT_EQ(settings->value(QStringLiteral("Window size/max")).toInt(), 1);
    const WindowPlacement read = WindowPlacement::Load(*settings);
    EXPECT_EQ(read.normal, placement.normal);
    EXPECT_TRUE(read.stored);
    EXPECT_TRUE(read.max);
}

TEST_F(WindowPlacementTest, FrameRestoresWhatItStoredOnTheFirstActivation)
{
    const QRect where(QPoint(40, 30), QSize(700, 500));
    {
        CPersistentFrame frame;
        // Both frames give their toolbar the same object name, so the second frame's bar matches
        // the one whose state was stored.
        frame.addToolBar(QStringLiteral("Leiste"))->setObjectName(QStringLiteral("Leiste"));
        frame.statusBar();
        frame.ActivateFrame();
        // With empty settings the first activation puts the frame at the default rectangle.
        EXPECT_EQ(frame.geometry(), QRect(QPoint(10, 10), QSize(490, 390)));
        frame.setGeometry(where);
        // The status bar is hidden before storing so the second frame can show that its visibility
        // comes back.
        frame.statusBar()->hide();
        frame.StorePlacement();
    }
    CPersistentFrame frame;
    frame.addToolBar(QStringLiteral("Leiste"))->setObjectName(QStringLiteral("Leiste"));
    frame.ActivateFrame();
    EXPECT_EQ(frame.geometry(), where);
    EXPECT_TRUE(frame.statusBar()->isHidden());
    EXPECT_FALSE(frame.isMaximized());
}

TEST_F(WindowPlacementTest, MaximisedWindowComesBackMaximisedWithItsNormalRectangle)
{
    const QRect where(QPoint(50, 60), QSize(640, 480));
    {
        CPersistentFrame frame;
        frame.ActivateFrame();
        frame.setGeometry(where);
        frame.showMaximized();
        // The short wait lets the maximise take effect before the placement is stored.
        QTest::qWait(10);
        frame.StorePlacement();
    }
    auto settings = OpenSettings();
    EXPECT_EQ(settings->value(QStringLiteral("Window size/max")).toInt(), 1);
    // While maximised, the stored rectangle is still the normal one set before, not the maximised
    // geometry.
    EXPECT_EQ(settings->value(QStringLiteral("Window size/Rect")).toString(), FormatPlacementRect(where));
    CPersistentFrame frame;
    frame.ActivateFrame();
    EXPECT_TRUE(frame.isMaximized());
    // Leaving the maximised state must land on the stored normal rectangle.
    frame.showNormal();
    QTest::qWait(10);
    EXPECT_EQ(frame.geometry(), where);
}

TEST_F(WindowPlacementTest, RectangleOnNoScreenOpensAtTheDefault)
{
    // The first text places the window far beyond the screens; the second has right and bottom
    // before left and top; both fall back to the default.
    for (const char* stored : {"9000 9000 9500 9400", "0500 0400 0010 0010"}) {
        OpenSettings()->setValue(QStringLiteral("Window size/Rect"), QString::fromLatin1(stored));
        CPersistentFrame frame;
        frame.ActivateFrame();
        EXPECT_EQ(frame.geometry(), WindowPlacement::DefaultRect()) << stored;
    }
}
