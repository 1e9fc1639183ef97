/*
 * Checks the seams through which the core reaches the desktop: opening links, choosing files and
 * the clipboard. RecordedLinks and ScriptedFiles, created in each test, record what the code asks
 * for and answer from a script. Without them, links stay closed, every file choice comes back
 * empty and clipboard text stays in memory.
 */
#include "core/platform/Clipboard.h"
#include "core/platform/FileChooser.h"
#include "core/platform/LinkOpener.h"
#include "support/RecordedLinks.h"
#include "support/ScriptedFiles.h"

#include <gtest/gtest.h>

TEST(LinkSeam, OnlyWebAndMailLinksAreOpened)
{
    struct Case
    {
        const char* target;
        const char* opened; // empty: refused
    };
    const Case cases[] = {
        {"http://www.lorvent.de", "http://www.lorvent.de"},
        {"https://lorvent.de/korvanex", "https://lorvent.de/korvanex"},
        {"www.lorvent.de", "http://www.lorvent.de"},
        {"mailto:info@lorvent.de", "mailto:info@lorvent.de"},
        {"file:///etc/passwd", ""},
        {"/bin/sh", ""},
        {"C:\\Windows\\notepad.exe", ""},
        {"javascript:alert(1)", ""},
        {"mailto:", ""},
        {"http://", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        // A fresh RecordedLinks for each case keeps the links opened in one case apart from the
        // others.
        RecordedLinks links;
        const bool opened = OpenLink(QString::fromUtf8(c.target));
        EXPECT_EQ(opened, *c.opened != '\0') << c.target;
        const QStringList expected = *c.opened ? QStringList{QString::fromUtf8(c.opened)} : QStringList();
        EXPECT_EQ(links.Opened(), expected) << c.target;
    }
}

TEST(LinkSeam, WithoutOpenerNothingOpens)
{
    EXPECT_FALSE(OpenLink(QStringLiteral("https://lorvent.de")));
}

// Answers are given out in order, and a request with no answer left gets an empty result; all
// three calls are recorded with their titles.
TEST(FileSeam, ScriptAnswersInOrderAndRecordsRequests)
{
    ScriptedFiles files;
    files.Answer(QStringLiteral("/tmp/a.edx"));
    files.Answer(QString());
    FileRequest request;
    request.title = QStringLiteral("Export");
    EXPECT_EQ(ChooseSaveFile(request), QStringLiteral("/tmp/a.edx"));
    EXPECT_EQ(ChooseOpenFile(request), QString());
    EXPECT_TRUE(ChooseOpenFiles(request).isEmpty());
    ASSERT_EQ(files.Requests().size(), 3u);
    EXPECT_EQ(files.Requests()[0].title, QStringLiteral("Export"));
}

TEST(FileSeam, WithoutChooserEveryRequestIsCancelled)
{
    EXPECT_TRUE(ChooseOpenFile({}).isEmpty());
    EXPECT_TRUE(ChooseSaveFile({}).isEmpty());
}

TEST(ClipboardSeam, WithoutDesktopTheTextIsKeptInMemory)
{
    SetClipboardText(QStringLiteral("1\t2\r\n"));
    EXPECT_EQ(ClipboardText(), QStringLiteral("1\t2\r\n"));
}
