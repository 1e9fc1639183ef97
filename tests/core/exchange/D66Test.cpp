/*
 * Checks how levelling lines are read. ParseD66Int turns one field into an integer,
 * IsD66SignInFront checks where a sign sits, and ParseD66Fields cuts a line at fixed columns.
 * d66Liste is tested on top of these: it takes points from single lines, refuses whole files,
 * sorts and groups points in Evaluate, and reads files from disk. Every test line is built with
 * D66Zeile, so its columns match what the reader expects.
 */
#include "core/exchange/D66Felder.h"
#include "core/exchange/d66Liste.h"

#include "D66Lines.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Every digit counts, in order, wherever it sits, so points, commas and inner blanks vanish ("1 2
// 3" gives 123, "1,5" gives 15). A minus anywhere makes the value negative, so "3.5-" gives -35. A
// field without digits gives 0. Values past int range stop at 2147483647 or -2147483647, so the
// negative limit is not INT_MIN.
TEST(D66Test, FieldValueIsTheDigitsInOrder)
{
    struct Case
    {
        const char* field;
        int value;
    };
    const Case cases[] = {
        {"1234.567", 1234567}, {"-3.500", -3500},  {"1,5", 15},         {"  1234.567", 1234567},
        {"3.5-", -35},         {"", 0},            {"   ", 0},         {"abc", 0},
        {"-", 0},              {"1 2 3", 123},     {"0.050", 50},       {"+7", 7},
        {"99999999999", 2147483647}, {"-99999999999", -2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseD66Int(QString::fromLatin1(c.field)), c.value) << c.field;
}

// A sign is accepted only before the first digit. A second sign ("+-1") or a sign after a digit ("
// 1 +2", "3.5-") fails. Empty text and a lone "-" pass because no digit comes before the sign.
// This is the check that catches the "3.5-" form, which ParseD66Int would otherwise read as -35.
TEST(D66Test, SignOnlyBeforeTheDigits)
{
    for (const char* field : {"+19.913", " -3.500", "- 1.5", "10.300", "", "-", "  +0"})
        EXPECT_TRUE(IsD66SignInFront(QString::fromLatin1(field))) << field;
    for (const char* field : {"3.5-", "1-2", "+-1", "--1", "10.3+", " 1 +2"})
        EXPECT_FALSE(IsD66SignInFront(QString::fromLatin1(field))) << field;
}

TEST(D66Test, LineIsCutAtTheFixedColumnsUntilOnlyBlanksFollow)
{
    D66Felder felder;
    // D66Zeile writes 7 columns of type, 2 of code, 9 of station and 2 blanks, then 8 plus 7
    // columns per point. Field 3 is therefore the two blanks, positions are fields 4, 6 and 8, and
    // heights are fields 5, 7 and 9, which gives 10 fields for three points.
    const QString drei = D66Zeile(90, 1234567, {{-3500, 10300}, {0, 10310}, {3500, 10290}});
    EXPECT_EQ(ParseD66Fields(drei, felder), 10);
    EXPECT_EQ(felder[0], QStringLiteral("     66"));
    EXPECT_EQ(felder[1], QStringLiteral("90"));
    EXPECT_EQ(felder[2], QStringLiteral(" 1234.567"));
    EXPECT_EQ(felder[4], QStringLiteral("  -3.500"));
    EXPECT_EQ(felder[9], QStringLiteral(" 10.290"));
    EXPECT_TRUE(felder[10].isEmpty());

    // Blanks and a tab after the last height do not open another field.
    EXPECT_EQ(ParseD66Fields(drei + QStringLiteral("      \t "), felder), 10) << "trailing blanks";
    // An empty line and a bare type field both count as one field.
    EXPECT_EQ(ParseD66Fields(QString(), felder), 1);
    EXPECT_EQ(ParseD66Fields(QStringLiteral("     66"), felder), 1);
    EXPECT_EQ(ParseD66Fields(QStringLiteral("     6690"), felder), 2);
    // This 20-character line ends in the blank field 3, and only blanks follow, so the count stops
    // at 3.
    EXPECT_EQ(ParseD66Fields(D66Zeile(90, 5000, {}), felder), 3) << "nothing from column 18 on";
    EXPECT_EQ(ParseD66Fields(D66Zeile(90, 5000, {{0, 1000}}) + QStringLiteral("x"), felder), 7);
    EXPECT_EQ(felder[6], QStringLiteral("x")) << "a short last field";
    const QString lang = D66Zeile(90, 5000, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}});
    // Seven points would need 4 + 14 = 18 fields, but the count stops at 16, which is four leading
    // fields and six pairs.
    EXPECT_EQ(ParseD66Fields(lang, felder), 16) << "at most 16 fields";
}

class D66ListeTest : public ::testing::Test
{
protected:
    d66Liste m_liste;
};

TEST_F(D66ListeTest, UsedLinesNeedTypeCodeAndAHeight)
{
    // Each position with its height becomes one point that carries the line's code and station.
    m_liste.AddLine(D66Zeile(90, 500000, {{-3500, 10300}, {0, 10310}, {3500, 10290}}));
    EXPECT_EQ(m_liste.GetSize(), 3) << "a line ending after height 3 gives three points";
    m_liste.AddLine(D66Zeile(91, 500000, {{0, 1}}));               // not a level code
    m_liste.AddLine(D66Zeile(90, 500000, {{0, 1}}, 67));           // not type 66
    m_liste.AddLine(D66Zeile(90, 500000, {}));                     // nothing from column 28 on
    m_liste.AddLine(D66Zeile(0, 500000, {{0, 1}}));                // code 0: level not used
    m_liste.AddLine(QStringLiteral("kein Nivellement"));
    EXPECT_EQ(m_liste.GetSize(), 3);
    // The third position, at 2000 mm, has no height after it, so this line adds 2 points and the
    // total goes from 3 to 5.
    m_liste.AddLine(D66Zeile(80, 600000, {{0, 7}, {1000, 9}}) + D66Metres(2000, 8));
    ASSERT_EQ(m_liste.GetSize(), 5) << "a position without its height gives no point";
    EXPECT_EQ(m_liste.GetAt(3), (d66Element{80, 600000, 0, 7}));
    EXPECT_EQ(m_liste.GetAt(4), (d66Element{80, 600000, 1000, 9}));
}

TEST_F(D66ListeTest, FileWithASignAfterItsDigitsIsRefusedWhole)
{
    const QString gut = D66Zeile(90, 500000, {{0, 10333}});
    QString verkehrt = D66Zeile(80, 500000, {{0, 10220}, {1000, 10200}});
    // The replacement keeps the 7-column width but moves the minus behind the digits.
    verkehrt.replace(QStringLiteral(" 10.200"), QStringLiteral("10.200-"));
    QString feld;
    EXPECT_FALSE(m_liste.AddLine(verkehrt, &feld));
    EXPECT_EQ(feld, QStringLiteral("10.200-"));
    // The bad field is found before any point of the line is stored.
    EXPECT_TRUE(m_liste.IsEmpty()) << "not even the line's first point";

    TempDir dir;
    const QString path = dir.File(QStringLiteral("vorzeichen.d66"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((gut + QStringLiteral("\r\n") + verkehrt + QStringLiteral("\r\n")).toLatin1());
    file.close();
    // Each refused file is listed by name with the 1-based line number and the offending field.
    // Reading then goes on with the next file.
    const d66Liste::Lesung lesung = m_liste.ReadFiles({path, TestDataPath(QStringLiteral("exchange/d66_strecke.d66"))});
    EXPECT_EQ(lesung.vorzeichen, QStringList({QStringLiteral("vorzeichen.d66 (Zeile 2: \"10.200-\")")}));
    EXPECT_TRUE(lesung.ohneDaten.isEmpty());
    // The good line of the refused file (height 10333) is missing too, so the whole file is
    // dropped, not just the part from its bad line on.
    for (const d66Element& punkt : m_liste.Punkte())
        EXPECT_NE(punkt.m_nHoehe, 10333) << "nothing of the refused file";
    EXPECT_GT(m_liste.GetSize(), 0) << "the other file is read";
}

TEST_F(D66ListeTest, EvaluateSortsAndFindsRangeColumnsAndStatistics)
{
    m_liste.AddLine(D66Zeile(80, 700000, {{3500, 10220}, {-3500, 10200}}));
    m_liste.AddLine(D66Zeile(90, 700000, {{-3500, 10240}, {3500, 10260}}));
    m_liste.AddLine(D66Zeile(90, 500000, {{0, 10300}}));
    // Points are ordered by station and then by position. At equal station and position, the
    // code-90 point comes before the code-80 point, even though the code-80 line was added first.
    m_liste.Evaluate();
    ASSERT_EQ(m_liste.GetSize(), 5);
    EXPECT_EQ(m_liste.GetAt(0), (d66Element{90, 500000, 0, 10300}));
    EXPECT_EQ(m_liste.GetAt(1), (d66Element{90, 700000, -3500, 10240}));
    EXPECT_EQ(m_liste.GetAt(2), (d66Element{80, 700000, -3500, 10200}));
    EXPECT_EQ(m_liste.GetAt(3), (d66Element{90, 700000, 3500, 10260}));
    EXPECT_EQ(m_liste.GetAt(4), (d66Element{80, 700000, 3500, 10220}));
    EXPECT_EQ(m_liste.m_nStationMin, 500000);
    EXPECT_EQ(m_liste.m_nStationMax, 700000);
    // Columns are the distinct positions in ascending order, each with its point count. Column
    // slots that are not in use hold kLageFrei.
    ASSERT_EQ(m_liste.m_nSpalten, 3);
    EXPECT_EQ(m_liste.m_Spalten[0].m_nLage, -3500);
    EXPECT_EQ(m_liste.m_Spalten[0].m_nAnzahl, 2);
    EXPECT_EQ(m_liste.m_Spalten[1].m_nLage, 0);
    EXPECT_EQ(m_liste.m_Spalten[2].m_nLage, 3500);
    EXPECT_EQ(m_liste.m_Spalten[3].m_nLage, d66Liste::kLageFrei);
    // GetColumnIndex returns -1 for a position that has no column.
    EXPECT_EQ(m_liste.GetColumnIndex(3500), 2);
    EXPECT_EQ(m_liste.GetColumnIndex(1), -1);
    // Row 4 is the surface course (90), row 3 the binder course (80).
    EXPECT_EQ(m_liste.m_Statistik[4][0].m_nAnzahl, 1);
    // m_Statistik is indexed by row, then by column. A filled entry also keeps the code and
    // position it counts.
    EXPECT_EQ(m_liste.m_Statistik[4][1].m_nAnzahl, 1);
    EXPECT_EQ(m_liste.m_Statistik[3][1].m_nAnzahl, 0);
    EXPECT_EQ(m_liste.m_Statistik[3][2].m_nAnzahl, 1);
    EXPECT_EQ(m_liste.m_Statistik[3][2].m_nCode, 80);
    EXPECT_EQ(m_liste.m_Statistik[3][2].m_nLage, 3500);
    EXPECT_EQ(m_liste.m_Statistik[0][0].m_nAnzahl, 0);
}

TEST_F(D66ListeTest, SeventhPositionGetsNoColumn)
{
    std::vector<D66Punkt> sechs;
    for (int i = 0; i < 6; ++i)
        sechs.push_back({i * 1000, 10000});
    // This line fills all six columns, at positions 0 to 5000.
    m_liste.AddLine(D66Zeile(90, 100000, sechs));
    m_liste.AddLine(D66Zeile(90, 200000, {{-500, 10000}}));
    m_liste.Evaluate();
    EXPECT_EQ(m_liste.m_nSpalten, 6);
    EXPECT_EQ(m_liste.GetColumnIndex(-500), -1) << "met seventh in the sorted order";
    EXPECT_EQ(m_liste.m_Spalten[5].m_nLage, 5000);
}

TEST_F(D66ListeTest, CodeZeroLevelsCountNothingAndResetKeepsTheCodes)
{
    // After the code for OKTragschicht2 is set to 0, the code-70 line gives no point and only the
    // 90 line is kept.
    m_liste.m_nEbenenCode.Set(CEbenenCodes::OKTragschicht2, 0);
    m_liste.AddLine(D66Zeile(70, 100000, {{0, 1}}));
    m_liste.AddLine(D66Zeile(90, 100000, {{0, 1}}));
    m_liste.Evaluate();
    EXPECT_EQ(m_liste.GetSize(), 1);
    EXPECT_EQ(m_liste.m_Statistik[CEbenenCodes::OKTragschicht2][0].m_nAnzahl, 0);
    EXPECT_EQ(m_liste.m_Statistik[CEbenenCodes::OKTragschicht1][0].m_nAnzahl, 0);
    // Reset clears the points, columns, station range and statistics, but the level codes stay:
    // both the changed one and Zielhoehe's 99.
    m_liste.Reset();
    EXPECT_TRUE(m_liste.IsEmpty());
    EXPECT_EQ(m_liste.m_nSpalten, 0);
    EXPECT_EQ(m_liste.m_nStationMax, 0);
    EXPECT_EQ(m_liste.m_Statistik[CEbenenCodes::OKDeckschicht][0].m_nAnzahl, 0);
    EXPECT_EQ(m_liste.m_nEbenenCode.Get(CEbenenCodes::OKTragschicht2), 0);
    EXPECT_EQ(m_liste.m_nEbenenCode.Get(CEbenenCodes::Zielhoehe), 99);
}

TEST_F(D66ListeTest, FilesAreReadLineByLine)
{
    EXPECT_EQ(m_liste.ReadFile(TestDataPath(QStringLiteral("exchange/d66_strecke.d66"))),
              d66Liste::Gelesen::Ja);
    const int punkte = m_liste.GetSize();
    EXPECT_GT(punkte, 0);
    EXPECT_EQ(m_liste.ReadFile(TestDataPath(QStringLiteral("exchange/fehlt.d66"))),
              d66Liste::Gelesen::NichtLesbar);
    // A file with shifted columns still reads as Ja. Its lines simply fail the line checks and add
    // nothing.
    EXPECT_EQ(m_liste.ReadFile(TestDataPath(QStringLiteral("exchange/broken/d66_feste_spalten_verrutscht.d66"))),
              d66Liste::Gelesen::Ja);
    EXPECT_EQ(m_liste.GetSize(), punkte) << "shifted columns give no used line";

    TempDir dir;
    QFile file(dir.File(QStringLiteral("gross.d66")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // resize makes a file one byte over kMaxBytes without writing any content. It is refused on
    // size alone and adds no points.
    ASSERT_TRUE(file.resize(d66Liste::kMaxBytes + 1));
    file.close();
    EXPECT_EQ(m_liste.ReadFile(file.fileName()), d66Liste::Gelesen::ZuGross);
    EXPECT_EQ(m_liste.GetSize(), punkte);
}

} // namespace
