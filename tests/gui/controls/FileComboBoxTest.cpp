/*
 * Tests CFileComboBox and CFileComboBoxEx, combo boxes whose entries are kept in one named section
 * of a text file, between "[**BEGIN name**]" and "[**END name**]" lines with CRLF endings. Each
 * test writes the file into a temporary directory, opens a box on it and compares the exact bytes
 * written back, with lines outside the section left in place. ScriptedMessages records message
 * boxes instead of showing them, so tests can check which error texts appeared, and FileSizeLimit
 * caps file size to make a write fail.
 */
#include "gui/controls/CFileComboBox.h"
#include "gui/controls/CFileComboBoxEx.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // A failed open yields a marker instead of an empty array, so a missing file never equals
    // expected empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList Entries(const QComboBox& combo)
{
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i)
        entries << combo.itemText(i);
    return entries;
}

class FileComboBoxTest : public ::testing::Test
{
protected:
    QString Path() const { return m_dir.File(QStringLiteral("liste.txt")); }

    TempDir m_dir;
    ScriptedMessages m_messages;
};

// The section name used by every test; it must match the marker lines written into each file.
const QString kOrte = QStringLiteral("ORTE");

} // namespace

TEST_F(FileComboBoxTest, AddedEntriesComeBackOnReload)
{
    WriteBytes(Path(), "vorher\r\n[**BEGIN ORTE**]\r\nKassel\r\n[**END ORTE**]\r\nnachher\r\n");
    CFileComboBox combo;
    ASSERT_TRUE(combo.Open(Path(), kOrte));
    // Entries are compared ignoring case and surrounding spaces: "KASSEL" repeats "Kassel" and "
    // gießen" is found. The new line goes just before the END marker as given, trailing space
    // included, with ß as the single byte shown below, and is read back trimmed.
    EXPECT_TRUE(combo.AddEntry(QStringLiteral("Gießen ")));
    EXPECT_FALSE(combo.AddEntry(QStringLiteral("KASSEL")));
    EXPECT_TRUE(combo.Contains(QStringLiteral(" gießen")));
    EXPECT_EQ(ReadBytes(Path()),
              QByteArray("vorher\r\n[**BEGIN ORTE**]\r\nKassel\r\nGie\xdf" "en \r\n[**END ORTE**]\r\nnachher\r\n"));

    CFileComboBox again;
    ASSERT_TRUE(again.Open(Path(), kOrte));
    EXPECT_EQ(Entries(again), (QStringList{QStringLiteral("Kassel"), QStringLiteral("Gießen")}));
    // Loading again shows the file's entries, not twice.
    ASSERT_TRUE(again.LoadEntries());
    EXPECT_EQ(again.count(), 2);
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(FileComboBoxTest, LoadingStopsAtADuplicateKeepingTheEarlierEntries)
{
    WriteBytes(Path(), "[**BEGIN ORTE**]\r\nKassel\r\nFulda\r\nkassel\r\nBebra\r\n[**END ORTE**]\r\n");
    CFileComboBox combo;
    // Open fails at the first duplicate, "kassel" after "Kassel", keeps the entries read before
    // it, never loads Bebra, and shows one message with the stop icon.
    EXPECT_FALSE(combo.Open(Path(), kOrte));
    EXPECT_EQ(Entries(combo), (QStringList{QStringLiteral("Kassel"), QStringLiteral("Fulda")}));
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0], QStringLiteral("Fehler beim Einlesen der ListBox-Einträge"));
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Stop);
}

TEST_F(FileComboBoxTest, MissingSectionAndUnreadableFile)
{
    WriteBytes(Path(), "[**BEGIN ANDERE**]\r\nx\r\n[**END ANDERE**]\r\n");
    CFileComboBox combo;
    EXPECT_TRUE(combo.Open(Path(), kOrte));
    // A file without the section still opens, leaving one empty entry, while a missing file fails
    // Open without any message.
    EXPECT_EQ(Entries(combo), QStringList{QString()});

    CFileComboBox missing;
    EXPECT_FALSE(missing.Open(m_dir.File(QStringLiteral("fehlt.txt")), kOrte));
    EXPECT_EQ(missing.count(), 0);
    EXPECT_TRUE(m_messages.Shown().empty());
    // The first entry makes the file.
    EXPECT_TRUE(missing.AddEntry(QStringLiteral("Kassel")));
    EXPECT_EQ(ReadBytes(m_dir.File(QStringLiteral("fehlt.txt"))),
              QByteArray("[**BEGIN ORTE**]\r\nKassel\r\n[**END ORTE**]\r\n"));
}

TEST_F(FileComboBoxTest, AFailedWriteLeavesTheFileWhole)
{
    const QByteArray before = "[**BEGIN ORTE**]\r\nKassel\r\n[**END ORTE**]\r\n";
    WriteBytes(Path(), before);
    CFileComboBox combo;
    ASSERT_TRUE(combo.Open(Path(), kOrte));
    {
        // The limit equals the current file size, so writing a 200-character entry fails; the
        // limit ends with its scope before the file is read back, showing the old bytes survive.
        FileSizeLimit full(static_cast<rlim_t>(before.size()));
        EXPECT_FALSE(combo.AddEntry(QString(200, u'x')));
    }
    EXPECT_EQ(ReadBytes(Path()), before);
}

TEST_F(FileComboBoxTest, AFullBoxRefusesWithTheAddMessage)
{
    CFileComboBox combo;
    // addItem bypasses AddToList and fills the one-slot box. AddToList returns -1 when full and -3
    // for a duplicate (" A " matches "a"), and a failing AddEntry shows the add-error message.
    combo.setMaxCount(1);
    combo.addItem(QStringLiteral("a"));
    EXPECT_EQ(combo.AddToList(QStringLiteral("b")), -1);
    EXPECT_FALSE(combo.AddEntry(QStringLiteral("b")));
    EXPECT_EQ(m_messages.Texts(), QStringList{QStringLiteral("Fehler beim Hinzufügen der ListBox-Einträge")});
    EXPECT_EQ(combo.AddToList(QStringLiteral(" A ")), -3);
}

TEST_F(FileComboBoxTest, ExEntriesWithValuesAndReplacedLines)
{
    // Lines hold text;value. The Kassel line lies outside the section, so it is not listed, yet
    // GetValueOfText still finds its value below.
    WriteBytes(Path(), "Kassel;aus anderer Liste\r\n[**BEGIN ORTE**]\r\nFulda;36\r\n[**END ORTE**]\r\n");
    CFileComboBoxEx combo;
    ASSERT_TRUE(combo.Open(Path(), kOrte));
    EXPECT_EQ(Entries(combo), QStringList{QStringLiteral("Fulda")});
    // With the last argument false, a case-insensitive duplicate is refused; with true, the
    // existing line is replaced by the new value. New entries go to the top of the section, so the
    // file lists Eschwege, Bebra, then Fulda.
    EXPECT_TRUE(combo.AddEntryValue(QStringLiteral("Bebra"), QStringLiteral("1"), false));
    EXPECT_FALSE(combo.AddEntryValue(QStringLiteral("bebra"), QStringLiteral("2"), false));
    EXPECT_TRUE(combo.AddEntryValue(QStringLiteral("Bebra"), QStringLiteral("2"), true));
    EXPECT_TRUE(combo.AddEntryValue(QStringLiteral("Bebra"), QStringLiteral("3"), true));
    EXPECT_TRUE(combo.AddEntry(QStringList{QStringLiteral("Eschwege"), QStringLiteral("5"), QStringLiteral("x")}, false));
    EXPECT_EQ(ReadBytes(Path()), QByteArray("Kassel;aus anderer Liste\r\n[**BEGIN ORTE**]\r\nEschwege;5;x\r\n"
                                            "Bebra;3\r\nFulda;36\r\n[**END ORTE**]\r\n"));

    CFileComboBoxEx again;
    ASSERT_TRUE(again.Open(Path(), kOrte));
    EXPECT_TRUE(m_messages.Shown().empty());
    EXPECT_EQ(Entries(again), (QStringList{QStringLiteral("Eschwege"), QStringLiteral("Bebra"), QStringLiteral("Fulda")}));
    // GetValue takes a list index, FindValue returns the index holding a value or -1, and GetLine
    // finds "Esch" as the start of Eschwege's whole line.
    EXPECT_EQ(again.GetValue(1), QStringLiteral("3"));
    EXPECT_EQ(again.FindValue(QStringLiteral("36")), 2);
    EXPECT_EQ(again.FindValue(QStringLiteral("9")), -1);
    // Values come from the whole file, other sections included.
    EXPECT_EQ(again.GetValueOfText(QStringLiteral("Kassel")), QStringLiteral("aus anderer Liste"));
    EXPECT_EQ(again.GetLine(QStringLiteral("Esch")), QStringLiteral("Eschwege;5;x"));
}
