/*
 * Checks the seams for message boxes and the clock. ShowMessage goes to the installed
 * ScriptedMessages sink, which gives scripted answers and records text, caption and icon. Without
 * a sink, each kind of button set gets a default answer at once. On a thread that holds a
 * HeldMessages::Holding, messages are kept with their icon and caption and are answered at once;
 * ShowHeld later passes them to the sink in order, and only once. Messages from threads without a
 * Holding go straight to the sink in the meantime. FixedClock fixes CurrentTime for as long as it
 * lives.
 */
#include "core/platform/Clock.h"
#include "core/platform/HeldMessages.h"
#include "core/platform/MessageBox.h"
#include "support/FixedClock.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

#include <thread>

TEST(MessageSeam, ScriptAnswersAndRecords)
{
    ScriptedMessages messages;
    // Only one answer is scripted; the second, unscripted YesNo question gets No.
    messages.Answer(MsgAnswer::Yes);
    EXPECT_EQ(ShowMessage(QStringLiteral("Frage?"), MsgIcon::Question, MsgButtons::YesNoCancel),
              MsgAnswer::Yes);
    EXPECT_EQ(ShowMessage(QStringLiteral("Noch eine?"), MsgIcon::Question, MsgButtons::YesNo),
              MsgAnswer::No);
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text, QStringLiteral("Frage?"));
    // A caption is recorded even though ShowMessage was given none.
    EXPECT_EQ(messages.Shown()[0].caption, QStringLiteral("Korvanex"));
    EXPECT_EQ(messages.Shown()[1].icon, MsgIcon::Question);
}

TEST(MessageSeam, WithoutSinkTheDefaultAnswerComesAtOnce)
{
    // With no sink, YesNoCancel gets Cancel and the plain call gets Ok.
    EXPECT_EQ(ShowMessage(QStringLiteral("x"), MsgIcon::Question, MsgButtons::YesNoCancel),
              MsgAnswer::Cancel);
    EXPECT_EQ(ShowMessage(QStringLiteral("x")), MsgAnswer::Ok);
}

// Messages of work done before any box can be shown come later, in their
// order, with their captions; other threads' messages go to the installed
// sink meanwhile.
TEST(MessageSeam, HeldMessagesAreShownLaterInTheirOrder)
{
    ScriptedMessages messages;
    HeldMessages held;
    std::thread([&held] {
        const HeldMessages::Holding holding(held);
        EXPECT_EQ(ShowMessage(QStringLiteral("Erste"), MsgIcon::Stop), MsgAnswer::Ok);
        EXPECT_EQ(ShowMessageCaption(QStringLiteral("Zweite"), QStringLiteral("Titel"), MsgIcon::Exclamation),
                  MsgAnswer::Ok);
    }).join();
    {
        const HeldMessages::Holding holding(held);
        // A held YesNo question gets No at once, since no user can answer it yet.
        EXPECT_EQ(ShowMessage(QStringLiteral("Dritte?"), MsgIcon::Question, MsgButtons::YesNo), MsgAnswer::No);
    }
    // This thread holds nothing, so its message reaches the sink at once while the others stay
    // held.
    std::thread([] { ShowMessage(QStringLiteral("Anderswo")); }).join();
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Anderswo")});

    messages.Clear();
    held.ShowHeld();
    EXPECT_EQ(messages.Texts(),
              (QStringList{QStringLiteral("Erste"), QStringLiteral("Zweite"), QStringLiteral("Dritte?")}));
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Stop);
    EXPECT_EQ(messages.Shown()[1].caption, QStringLiteral("Titel"));
    // The first ShowHeld emptied the held list, so a second call shows nothing more.
    held.ShowHeld();
    EXPECT_EQ(messages.Shown().size(), 3u);
}

TEST(ClockSeam, FixedClockOverridesNow)
{
    {
        FixedClock clock(946681200);
        EXPECT_EQ(CurrentTime(), 946681200);
    }
    // Once the fixed clock is destroyed, CurrentTime reads the real time again.
    EXPECT_GT(CurrentTime(), 1600000000);
}
