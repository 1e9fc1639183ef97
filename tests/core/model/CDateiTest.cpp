/*
 * Tests CDatei, a list of text lines held in memory that is loaded from and saved to disk. Loading
 * splits at line feeds, drops one carriage return before each, and reads each file as either UTF-8
 * or Windows-1252. Saving writes Windows-1252 with CR LF; it either replaces the file whole or
 * fails and leaves the old file as it was. A walk over the lines starts with GetFirstLine and goes
 * on with GetNextLine or GetLineStartingWith, and inserting or removing lines keeps the walk on
 * its line. The helpers write and read raw bytes in a temporary folder.
 */
#include "core/model/CDatei.h"

#include "core/model/ExeDir.h"
#include "core/model/Windows1252.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace {

// Reads the whole file back as raw bytes, so saved encoding and line ends can be compared byte for
// byte.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Writes the bytes unchanged, so a test can hand the loader exact encodings and line ends, or put
// an old file in place before a save.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A line of a walk and the flag it came with.
using WalkStep = std::pair<QString, bool>;

// Builds an expected walk step from an ASCII literal, for comparison with First or Next.
WalkStep Step(const char* line, bool flag)
{
    return {QString::fromLatin1(line), flag};
}

// GetFirstLine sets its flag only when there is no line at all; for a list of one line the flag
// stays false.
WalkStep First(CDatei& file)
{
    bool noLine = false;
    QString line = file.GetFirstLine(noLine);
    return {line, noLine};
}

// GetNextLine sets its flag when the returned line is the last one or when nothing is left. After
// A, B, C, the step that returns C already carries true.
WalkStep Next(CDatei& file)
{
    bool last = false;
    QString line = file.GetNextLine(last);
    return {line, last};
}

class CDateiTest : public ::testing::Test
{
protected:
    // Writes the bytes to in.txt, loads them through a fresh CDatei and returns its lines; a
    // failed load also fails the calling test.
    QStringList LoadBytes(const QByteArray& bytes)
    {
        const QString path = m_dir.File(QStringLiteral("in.txt"));
        WriteBytes(path, bytes);
        CDatei file;
        EXPECT_TRUE(file.LoadFile(path));
        return file.Lines();
    }

    // Three lines A, B, C built in memory with no file behind them, for the walk tests.
    CDatei ThreeLines()
    {
        CDatei file;
        for (const char* line : {"A", "B", "C"})
            file.AddLine(QString::fromLatin1(line));
        return file;
    }

    TempDir m_dir;
};

TEST_F(CDateiTest, LoadSplitsAtLineFeedAndDropsOneCarriageReturn)
{
    // Trailing empty lines vanish, but empty lines between others stay. Only the carriage return
    // right before a line feed is dropped, so A\r\r\n keeps one. The last case holds bytes that
    // are not UTF-8, so that file is read as Windows-1252.
    const struct
    {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"A\r\nB\r\n", {"A", "B"}},
        {"A\nB", {"A", "B"}},
        {"A\r\n\r\nB\r\n\r\n\r\n", {"A", "", "B"}},
        {"\r\n\n\r\n", {}},
        {"", {}},
        {"A\r\r\nB", {"A\r", "B"}},
        {"x;\xe4\x80\r\n", {QStringLiteral("x;\u00e4\u20ac")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadBytes(c.bytes), c.lines) << c.bytes.toStdString();
}

TEST_F(CDateiTest, LoadReadsAFileSavedAsUtf8AsSuch)
{
    const struct
    {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        // Well-formed UTF-8 beyond ASCII, with or without the byte-order mark.
        {"Stra\xc3\x9f" "e;S\xc3\xbc" "d\r\n2 \xe2\x82\xac", {QStringLiteral("Straße;Süd"), QStringLiteral("2 €")}},
        {"\xef\xbb\xbf" "A\r\nB", {"A", "B"}},
        {"\xef\xbb\xbf", {}},
        // Windows-1252: an umlaut's byte is no UTF-8 sequence, and one such
        // byte anywhere makes the whole file Windows-1252.
        {"Stra\xdf" "e", {QStringLiteral("Straße")}},
        {"S\xc3\xbc" "d\nStra\xdf" "e", {QStringLiteral("SÃ¼d"), QStringLiteral("Straße")}},
        // Overlong forms and surrogates are no UTF-8.
        {"\xc0\xaf", {QStringLiteral("À¯")}},
        {"\xed\xa0\x80", {QStringLiteral("í\u00a0€")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadBytes(c.bytes), c.lines) << c.bytes.toStdString();
}

TEST_F(CDateiTest, SaveWritesCrLfWindows1252AndLoadsBack)
{
    const QString path = m_dir.File(QStringLiteral("out.txt"));
    CDatei out;
    out.SetFileName(path);
    out.AddLine(QStringLiteral("Stra\u00dfe"));
    out.AddLine(QStringLiteral("2 \u20ac"));
    ASSERT_TRUE(out.Save());
    // Every line, the last one included, ends in CR LF, and each character is one Windows-1252
    // byte.
    EXPECT_EQ(ReadBytes(path), QByteArray("Stra\xdf" "e\r\n2 \x80\r\n"));

    // Loading the saved bytes gives the same lines back, so save and load round-trip for text that
    // Windows-1252 can hold.
    CDatei in;
    ASSERT_TRUE(in.LoadFile(path));
    EXPECT_EQ(in.Lines(), out.Lines());
}

// Lines are copied as ASCII up to their first other character, in chunks
// of 16; from there on the codec writes them. Every place of that character
// around the chunks' edges gives the codec's bytes.
TEST_F(CDateiTest, SaveWritesEveryCharacterAsTheCodecDoesWhereverItStands)
{
    const QString path = m_dir.File(QStringLiteral("mixed.txt"));
    CDatei out;
    out.SetFileName(path);
    QByteArray expected;
    const QString others[] = {QStringLiteral("\u00e4"), QStringLiteral("\u20ac"), QStringLiteral("\u201e"),
                              QString(QChar(0x81))};
    for (const QString& other : others) {
        // Places 15, 16 and 17, and 31, 32 and 33, put the character just before, on and just
        // after a 16-character chunk edge. Place 40 puts it in a third chunk, after 32 ASCII
        // characters.
        for (const int place : {0, 1, 15, 16, 17, 31, 32, 33, 40}) {
            const QString line = QString(place, QLatin1Char('a')) + other + QStringLiteral("b;c.d");
            out.AddLine(line);
            expected += ToWindows1252(line) + "\r\n";
        }
    }
    // An empty line and a 40-character ASCII line cover lines with no other character at all; 40
    // is two full chunks and 8 more.
    out.AddLine(QString());
    out.AddLine(QString(40, QLatin1Char('x')));
    expected += "\r\n" + QByteArray(40, 'x') + "\r\n";
    ASSERT_TRUE(out.Save());
    EXPECT_EQ(ReadBytes(path), expected);
}

// A character the encoding lacks, wherever it stands around the chunks'
// edges, is never written as "?": the save fails and the old file stays.
TEST_F(CDateiTest, SaveRefusesACharacterTheEncodingLacksWhereverItStands)
{
    const QString path = m_dir.File(QStringLiteral("alt.txt"));
    const QString others[] = {QStringLiteral("\u0141"), QStringLiteral("\u0416"),
                              QString::fromUtf8("\xF0\x9F\x98\x80"), QString(QChar(0xDC00))};
    for (const QString& other : others) {
        for (const int place : {0, 1, 15, 16, 17, 31, 32, 33, 40}) {
            // The old content is written afresh for each case, so every failed save is checked
            // against the same known file.
            WriteBytes(path, "alt\r\n");
            CDatei out;
            out.SetFileName(path);
            // This first line can be encoded, so the failure can only come from the second line.
            out.AddLine(QStringLiteral("vorher \u00e4"));
            out.AddLine(QString(place, QLatin1Char('a')) + other + QStringLiteral("b;c.d"));
            EXPECT_FALSE(out.Save()) << other.toStdString() << " at " << place;
            EXPECT_EQ(ReadBytes(path), QByteArray("alt\r\n")) << other.toStdString() << " at " << place;
        }
    }
    // Only the old file remains in the folder, so a failed save leaves no other file behind.
    EXPECT_EQ(QDir(m_dir.Path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.txt")});
}

TEST_F(CDateiTest, SaveOfManyBlocksWritesEveryLineInOrder)
{
    const QString path = m_dir.File(QStringLiteral("long.txt"));
    CDatei out;
    out.SetFileName(path);
    QByteArray expected;
    // 40000 lines of about a dozen bytes each make a file of roughly half a megabyte, and every
    // line must come out in order.
    for (int i = 0; i < 40000; ++i) {
        out.AddLine(QStringLiteral("Zeile %1 \u00fc").arg(i));
        expected += "Zeile " + QByteArray::number(i) + " \xfc\r\n";
    }
    ASSERT_TRUE(out.Save());
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(CDateiTest, FailedSaveLeavesTheOldFileWhole)
{
    const QString path = m_dir.File(QStringLiteral("keep.txt"));
    WriteBytes(path, "old\r\n");
    CDatei file;
    // With a folder that does not exist the save fails, and keep.txt at the real path is not
    // touched.
    file.SetFileName(m_dir.File(QStringLiteral("missing/folder/keep.txt")));
    file.AddLine(QStringLiteral("new"));
    EXPECT_FALSE(file.Save());

    // A full disk, as a file size limit: the write breaks off in the final
    // flush (small file), half way (large file) or in a block written before
    // the end (a file larger than the writer's block).
    for (const int length : {5000, 20000, 600000}) {
        // RemoveAll clears the previous pass's line, so each save writes just one line of the
        // given length.
        file.RemoveAll();
        file.SetFileName(path);
        file.AddLine(QString(length, u'x'));
        {
            FileSizeLimit limit(4096);
            EXPECT_FALSE(file.Save()) << length;
        }
        EXPECT_EQ(ReadBytes(path), QByteArray("old\r\n")) << length;
    }
    // No file but the old one remains, even after a write that broke off.
    EXPECT_EQ(QDir(m_dir.Path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.txt")});
}

TEST_F(CDateiTest, MissingFileLoadsNothing)
{
    CDatei file;
    file.AddLine(QStringLiteral("stale"));
    // A failed load still drops the lines that were there before it.
    EXPECT_FALSE(file.LoadFile(m_dir.File(QStringLiteral("none.txt"))));
    EXPECT_TRUE(file.Lines().isEmpty());
    // Exists gives false for a missing path; Load then has nothing to read and fails.
    EXPECT_FALSE(file.Exists(m_dir.File(QStringLiteral("none.txt"))));
    EXPECT_FALSE(file.Load());

    // A folder is no file.
    EXPECT_FALSE(file.Exists(m_dir.Path()));
    EXPECT_FALSE(file.Load());
    EXPECT_TRUE(file.Lines().isEmpty());
}

TEST_F(CDateiTest, ExistsNamesTheFile)
{
    const QString path = m_dir.File(QStringLiteral("there.txt"));
    WriteBytes(path, "x\n");
    CDatei file;
    // Exists also keeps the path as the file's name, so Load with no argument then reads that
    // file.
    EXPECT_TRUE(file.Exists(path));
    EXPECT_TRUE(file.Load());
    EXPECT_EQ(file.Lines(), QStringList{QStringLiteral("x")});
}

TEST_F(CDateiTest, WalkThroughTheLines)
{
    CDatei file = ThreeLines();
    EXPECT_EQ(First(file), Step("A", false));
    EXPECT_EQ(Next(file), Step("B", false));
    EXPECT_EQ(Next(file), Step("C", true));
    // Walking past the end keeps giving an empty line with the flag set.
    EXPECT_EQ(Next(file), Step("", true));
}

TEST_F(CDateiTest, WalkOfOneLineAndOfNone)
{
    CDatei one;
    one.AddLine(QStringLiteral("only"));
    EXPECT_EQ(First(one), Step("only", false));
    EXPECT_EQ(Next(one), Step("", true));

    CDatei none;
    // With no lines, the very first step already gives an empty line and true.
    EXPECT_EQ(First(none), Step("", true));
    EXPECT_EQ(Next(none), Step("", true));
}

TEST_F(CDateiTest, GetLineStartingWithContinuesBehindTheLine)
{
    CDatei file = ThreeLines();
    // The search moves the walk behind the line it found, so Next then gives C.
    EXPECT_EQ(file.GetLineStartingWith(QStringLiteral("B")), QStringLiteral("B"));
    EXPECT_EQ(Next(file), Step("C", true));

    EXPECT_EQ(file.GetLineStartingWith(QStringLiteral("C")), QStringLiteral("C"));
    EXPECT_EQ(Next(file), Step("", true));

    // The search starts again from the top, even after the walk has reached the end.
    EXPECT_EQ(file.GetLineStartingWith(QStringLiteral("A")), QStringLiteral("A"));
    // Prefixes match with case, so a lowercase a finds nothing and gives an empty string; the walk
    // then stands at the end.
    EXPECT_EQ(file.GetLineStartingWith(QStringLiteral("a")), QString());
    EXPECT_EQ(Next(file), Step("", true));
}

TEST(CDatei, InsertedAndRemovedLinesKeepTheWalkOnItsLine)
{
    CDatei file;
    for (const char* line : {"a", "b", "c"})
        file.AddLine(QString::fromLatin1(line));
    bool flag = false;
    file.GetFirstLine(flag); // the walk stands on "b"
    file.InsertLineAt(0, QStringLiteral("x"));
    file.RemoveLineAt(3);
    // An index past the end removes nothing, as the list below shows.
    file.RemoveLineAt(7);
    EXPECT_EQ(file.Lines(), (QStringList{"x", "a", "b"}));
    // The walk moved along with the inserted line and still stands on b, which is now the last
    // line, hence the flag.
    EXPECT_EQ(file.GetNextLine(flag), QStringLiteral("b"));
    EXPECT_TRUE(flag);
    file.GetFirstLine(flag);
    file.RemoveLineAt(1); // the line the walk stood on: it goes on with the next
    EXPECT_EQ(file.GetNextLine(flag), QStringLiteral("b"));
}

TEST_F(CDateiTest, GetValueGivesTheRestBehindTheKey)
{
    CDatei file;
    file.AddLine(QStringLiteral(" db-pfad: /falsch"));
    file.AddLine(QStringLiteral("db-pfad: D:\\Daten"));
    file.AddLine(QStringLiteral("db-pfad: /zweite"));
    // The key must begin the line, so the indented first line is passed over. The first match
    // wins, and the text after the key comes back with its leading space.
    EXPECT_EQ(file.GetValue(QStringLiteral("db-pfad:")), QStringLiteral(" D:\\Daten"));
    // Keys are matched with case, so the uppercase key finds nothing.
    EXPECT_EQ(file.GetValue(QStringLiteral("DB-PFAD:")), QString());
}

TEST_F(CDateiTest, DeleteRemovesTheFileOrSaysWhy)
{
    // Catches the messages that Delete shows, so the test can check their text and icon.
    ScriptedMessages messages;
    const QString path = m_dir.File(QStringLiteral("gone.txt"));
    WriteBytes(path, "x");
    CDatei file;
    file.SetFileName(path);
    EXPECT_TRUE(file.Delete());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(messages.Shown().empty());

    // The file is already gone, so the second delete fails and shows exactly one stop message.
    EXPECT_FALSE(file.Delete());
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, QStringLiteral("Datei kann nicht gelöscht werden!"));
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Stop);
}

TEST(GetExeDir, IsTheProgramFolderWithSeparator)
{
    const QString dir = GetExeDir();
    ASSERT_FALSE(dir.isEmpty());
    // The folder ends in a forward slash, so a file name can be appended to it directly.
    EXPECT_TRUE(dir.endsWith(u'/'));
    EXPECT_TRUE(QDir(dir).exists());
    EXPECT_EQ(QDir(dir), QDir(QCoreApplication::applicationDirPath()));
}

} // namespace
