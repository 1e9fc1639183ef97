/*
 * Tests CLetterheadTable, which reads letterhead presets from Briefkopf.txt in a folder and makes
 * one of them current. The current row is the one whose code the Letterhead/Code setting names, or
 * else the first valid row. Rows with too few fields or unusable sizes are skipped, and at most 99
 * rows are kept. Both sizes are 18 before any row is read.
 */
#include "core/model/CLetterheadTable.h"

#include "core/model/CDatei.h"
#include "core/platform/Settings.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class CLetterheadTableTest : public ::testing::Test
{
protected:
    // Removes the setting group after each test, so a code chosen in one test cannot pick the row
    // in the next.
    void TearDown() override { OpenSettings()->remove(QStringLiteral("Letterhead")); }

    // Saves the rows through CDatei, so the file is Windows-1252 with CR LF, as CDatei writes it.
    void Write(const QStringList& rows)
    {
        CDatei file;
        file.SetFileName(m_dir.File(QStringLiteral("Briefkopf.txt")));
        for (const QString& row : rows)
            file.AddLine(row);
        ASSERT_TRUE(file.Save());
    }

    TempDir m_dir;
    CLetterheadTable m_table;
};

} // namespace

TEST_F(CLetterheadTableTest, EmptyUntilRead)
{
    EXPECT_EQ(m_table.GetSize1(), 18);
    EXPECT_EQ(m_table.GetSize2(), 18);
    EXPECT_TRUE(m_table.GetLine1().isEmpty());
    EXPECT_TRUE(m_table.GetFont().isEmpty());
    m_table.Load(m_dir.Path()); // no file
    EXPECT_TRUE(m_table.GetPresets().isEmpty());
    EXPECT_EQ(m_table.GetSize1(), 18);
    EXPECT_TRUE(m_table.GetLine2().isEmpty());
}

TEST_F(CLetterheadTableTest, FirstValidRowIsCurrentWithoutASetting)
{
    Write({QStringLiteral("A;only five;fields;10;10"),
           QStringLiteral("B;size zero;x;0;10;Arial"),
           QStringLiteral("C;size 100;x;12;100;Arial"),
           QStringLiteral("D;no number;x;zwölf;12;Arial"),
           QString::fromUtf8("LV; Prüflabor Süd ;;24;8; Times New Roman "),
           QStringLiteral("E;Second;Line;10;9;Arial")});
    // Only LV and E are valid: the others have five fields, a size of 0 or 100, or a size that is
    // no number. The font is trimmed, but the first line keeps its spaces, and an empty second
    // line is allowed.
    m_table.Load(m_dir.Path());
    EXPECT_EQ(m_table.GetPresets().size(), 2);
    EXPECT_EQ(m_table.GetCode(), QStringLiteral("LV"));
    EXPECT_EQ(m_table.GetLine1(), QString::fromUtf8(" Prüflabor Süd "));
    EXPECT_EQ(m_table.GetLine2(), QString());
    EXPECT_EQ(m_table.GetSize1(), 24);
    EXPECT_EQ(m_table.GetSize2(), 8);
    EXPECT_EQ(m_table.GetFont(), QStringLiteral("Times New Roman"));
}

TEST_F(CLetterheadTableTest, TheSettingNamesTheCurrentRow)
{
    Write({QStringLiteral("A;First;1;10;10;Arial"), QStringLiteral("B;Second;2;11;12;Courier New")});
    OpenSettings()->setValue(QStringLiteral("Letterhead/Code"), QStringLiteral("B"));
    m_table.Load(m_dir.Path());
    EXPECT_EQ(m_table.GetLine1(), QStringLiteral("Second"));
    EXPECT_EQ(m_table.GetSize2(), 12);
    // A code that no row has falls back to the first row.
    OpenSettings()->setValue(QStringLiteral("Letterhead/Code"), QStringLiteral("Z"));
    m_table.Load(m_dir.Path());
    EXPECT_EQ(m_table.GetLine1(), QStringLiteral("First"));
}

TEST_F(CLetterheadTableTest, ReadsWindows1252AndKeepsAtMost99Rows)
{
    QStringList rows;
    for (int i = 0; i < 120; ++i)
        rows.append(QStringLiteral("K%1;Zeile;;10;10;Arial").arg(i));
    Write(rows);
    m_table.Load(m_dir.Path());
    EXPECT_EQ(m_table.GetPresets().size(), 99);

    QFile raw(m_dir.File(QStringLiteral("Briefkopf.txt")));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    // These bytes are written directly, not through CDatei, so the table itself must read
    // Windows-1252.
    raw.write("X;Stra\xDF" "e und Br\xFC" "cke;;14;10;Arial\r\n");
    raw.close();
    m_table.Load(m_dir.Path());
    EXPECT_EQ(m_table.GetPresets().size(), 1);
    EXPECT_EQ(m_table.GetLine1(), QString::fromUtf8("Straße und Brücke"));
}
