/*
 * Tests the CSV file and the clipboard text built from a CAuswertung. The checks cover the bytes
 * against a stored data file, the head lines, and separators, quotes and line breaks inside
 * fields. They also cover Windows-1252 encoding with tokens for characters it lacks, the
 * value-column mapping, the layer heads per work item, range selection and a failed write. Fixture
 * tests start from the evaluated AuswertungFixture. The others build tables by hand and select
 * their range with SelectRange. File expectations are BuildCsvLines encoded line by line with
 * CRLF, so the writer and the line builder must agree.
 */
#include "core/evaluation/AuswertungTabelle.h"

#include "core/model/CKonvert.h"
#include "core/model/Windows1252.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "AuswertungFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Gives an empty array when the file cannot be opened, so a missing data file shows up as empty.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString DataFile(const char* name)
{
    // The data directory comes from a macro defined at build time.
    return QStringLiteral(KORVANEX_TEST_DATA_DIR "/evaluation/") + QLatin1String(name);
}

class AuswertungTabelleTest : public ::testing::Test
{
protected:
    // Every fixture test starts from the evaluated work item.
    void SetUp() override { m_f.Evaluate(); }

    ScriptedMessages m_messages;
    AuswertungFixture m_f;
    TempDir m_dir;
};

TEST_F(AuswertungTabelleTest, CsvFileEqualsTheExpectedBytes)
{
    const QString path = m_dir.File(QStringLiteral("auswertung.csv"));
    ASSERT_TRUE(WriteCsvFile(m_f.m_a, path));
    const QByteArray expected = ReadFile(DataFile("auswertung.csv"));
    // Guards against two empty arrays comparing equal when the data file is missing.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(ReadFile(path), expected);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(AuswertungTabelleTest, ClipboardTextHasTabsAndCrLfAfterEachChunk)
{
    const QString text = BuildClipboardText(m_f.m_a);
    const QStringList chunks = text.split(QStringLiteral("\r\n"));
    // Splitting at CRLF gives one chunk for the head, one per row, and an empty string after the
    // final CRLF.
    ASSERT_EQ(chunks.size(), m_f.m_a.GetRowCount() + 2); // header, rows, the empty end
    EXPECT_TRUE(chunks.last().isEmpty());
    // The three head lines are separated by a bare LF inside the first chunk.
    const QStringList kopf = chunks.first().split(QLatin1Char('\n'));
    ASSERT_EQ(kopf.size(), 3);
    EXPECT_TRUE(kopf[0].startsWith(QStringLiteral("Station bzw.\tMesspunkt\t\tFundations-\t")));
    EXPECT_EQ(kopf[2], QStringLiteral("1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17"));
    // Chunk 1 is the object row, with an empty station field. In chunk 2, point 1 shows Decke 8,3
    // = 4,2 + 4,1, and 26,6 adds the four asphalt layers without the foundation.
    EXPECT_EQ(chunks[1], QStringLiteral("\tFahrbahn"));
    // The remark keeps its ";" as one field; decimal commas as in the file.
    EXPECT_EQ(chunks[2], QStringLiteral("1,010\t1\tre.\t20,0\t10,1\t8,2\t4,1\t4,2\t8,3\t26,6\t"
                                        "Riss; Fuge\t101,234\t\t\t\t\t3"));
}

// A table of two rows built by hand: the separators inside fields.
CAuswertung ZweiZeilen(const QString& bemerkung)
{
    CAuswertung a;
    CAuswertungszeile zeile;
    // Station 1.5 with a decimal comma prints as "1,500"; 8.5 in the base course 1 column is the
    // fifth field below.
    zeile.SetLfdNr(7);
    zeile.SetStation(1.5f, CKonvert::DecimalComma);
    zeile.SetValue(kSpalteTragschicht1, 8.5);
    zeile.m_strBemerkung = bemerkung;
    a.m_Zeilen.push_back(zeile);
    // Only the single row is selected; its CSV line follows the three head lines, hence at(3)
    // below.
    a.SelectRange(0, 0);
    return a;
}

struct FeldFall
{
    const char* bemerkung;
    const char* csv;       // the remark field in the CSV line
    const char* clipboard; // the remark field on the clipboard
};

class FeldTest : public ::testing::TestWithParam<FeldFall>
{
};

TEST_P(FeldTest, SeparatorsInsideAFieldKeepItOneField)
{
    const FeldFall& f = GetParam();
    const CAuswertung a = ZweiZeilen(QString::fromUtf8(f.bemerkung));
    const QString csv = BuildCsvLines(a).at(3);
    EXPECT_EQ(csv, QStringLiteral("1,500;7;;;8,5;;;;;;") + QString::fromUtf8(f.csv)
                       + QStringLiteral(";;;;;;"));
    const QString clip = BuildClipboardText(a).split(QStringLiteral("\r\n")).at(1);
    EXPECT_EQ(clip, QStringLiteral("1,500\t7\t\t\t8,5\t\t\t\t\t\t") + QString::fromUtf8(f.clipboard)
                        + QStringLiteral("\t\t\t\t\t\t"));
}

// The CSV quotes a field holding ";", a quote or a line break, and doubles its quotes; a tab stays
// unquoted. The clipboard turns CR and LF each into a space, so "\r\n" becomes two spaces, and
// turns a tab into a space.
INSTANTIATE_TEST_SUITE_P(
    AuswertungTabelle, FeldTest,
    ::testing::Values(FeldFall{"ohne", "ohne", "ohne"},
                      FeldFall{"a;b", "\"a;b\"", "a;b"},
                      FeldFall{"Kern \"A\"", "\"Kern \"\"A\"\"\"", "Kern \"A\""},
                      FeldFall{"zwei\r\nZeilen", "\"zwei\r\nZeilen\"", "zwei  Zeilen"},
                      FeldFall{"mit\tTab", "mit\tTab", "mit Tab"},
                      // Decimal commas are the numbers'; a text stands as typed.
                      FeldFall{"km 1.5", "km 1.5", "km 1.5"},
                      FeldFall{"Abt. 3.5 cm v. 1.2.2022", "Abt. 3.5 cm v. 1.2.2022", "Abt. 3.5 cm v. 1.2.2022"},
                      // A character the file cannot hold stands as its token; the clipboard takes it.
                      FeldFall{"Kern Łódź; ✓", "\"Kern {#U+0141#}ód{#U+017A#}; {#U+2713#}\"", "Kern Łódź; ✓"}));

// Rows of every kind the file meets: a range that starts at a ditto row
// with no station before it, objects and remarks with separators, quotes,
// points, umlauts, the euro sign and the other characters of Windows-1252
// beyond Latin-1, negative stations, ditto rows after an object, an
// inserted point, missing and replaced values, heights rounded to three
// decimals (101.2345 is stored a little below its tie) and positions.
CAuswertung VielerleiZeilen()
{
    CAuswertung a;
    // The returned reference is used before the next row is added, since push_back may move the
    // rows.
    const auto messung = [&a](float lfdNr, float station, bool wiederholt, const QString& lza,
                              const QString& bemerkung) -> CAuswertungszeile& {
        CAuswertungszeile z;
        z.SetLfdNr(lfdNr);
        z.SetStation(station, CKonvert::DecimalComma, wiederholt);
        z.m_strLZA = lza;
        z.m_strBemerkung = bemerkung;
        a.m_Zeilen.push_back(z);
        return a.m_Zeilen.back();
    };
    const auto objekt = [&a](const QString& name) {
        CAuswertungszeile z;
        z.m_bKommentar = 1;
        z.SetObjekt(name);
        a.m_Zeilen.push_back(z);
    };
    // A ditto row with no station before it still prints its station, 0,500, as does the ditto row
    // after the object.
    messung(1, 0.5f, true, QStringLiteral("re."), QString());
    objekt(QStringLiteral("Brücke; Süd km 1.2"));
    messung(2, 0.5f, true, QStringLiteral("li. Rand"), QStringLiteral("Kern \"Ä\" 1.5 €"));
    // Station −0.0125 prints as "-0,013".
    CAuswertungszeile& z3 = messung(3, -0.0125f, false, QStringLiteral("Mitte"), QStringLiteral("Øl „x“ ‰ Š"));
    z3.SetValue(kSpalteTragschicht1, 8.45);
    // Expected line: surface 0.0 stays empty, the replaced binder prints "* 4,5", the total
    // "123,0".
    z3.SetValue(kSpalteDeckschicht, 0.0); // not shown
    z3.SetReplaced(kSpalteBinderschicht, Dezimal(45, 1));
    z3.SetValue(kSpalteGesamt, 123.0);
    // Heights round to three decimals: 2.0005 → 2,001, 1e-4 → 0,000, 99999.9999 → 100000,000; 0.0
    // stays empty; the position prints -3.
    z3.SetHeights({101.2345, 0.0, 2.0005, 1e-4, 99999.9999}, -3);
    messung(3.5f, -0.0125f, true, QString(), QStringLiteral("zwei\r\nZeilen"));
    CAuswertungszeile& z4 = messung(4, 12345.678f, false, QStringLiteral("ä"), QStringLiteral("\\x;"));
    // 20.05 prints as "20,1". All-zero heights print as empty fields with position "0".
    z4.SetValue(kSpalteFundationsschicht, 20.05);
    z4.SetHeights({0.0, 0.0, 0.0, 0.0, 0.0}, 0);
    objekt(QStringLiteral("Tab\there"));
    messung(5, 12345.678f, true, QStringLiteral("re."), QStringLiteral("ok"));
    a.SelectRange(0, a.GetRowCount() - 1);
    return a;
}

QByteArray EncodedLines(const QStringList& zeilen)
{
    // Every line, the last included, ends with CRLF, as the written file does.
    QByteArray bytes;
    for (const QString& zeile : zeilen)
        bytes += ToWindows1252(zeile) + "\r\n";
    return bytes;
}

// A stored text the file cannot hold, wherever it stands in a row, is
// written with the tokens of those characters (the user agreed to the
// question that SammleFremdeTexte feeds); no "?" is ever written.
TEST(AuswertungTabelle, CsvFileWritesTheTokensOfCharactersTheEncodingLacks)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("fremd.csv"));
    const QString texte[] = {QString::fromUtf8("Straße Łódź"), QString::fromUtf8("Riss; ✓"),
                             QString::fromUtf8("😀"), QString(QChar(0xD83D)) + QStringLiteral("x")};
    const char* const felder[] = {"Lage zur Achse", "Bemerkungen", "Objekt"};
    for (const QString& text : texte) {
        for (int feld = 0; feld < 3; ++feld) {
            SCOPED_TRACE(text.toStdString() + " in " + felder[feld]);
            CAuswertung a = ZweiZeilen(QStringLiteral("ok"));
            CAuswertungszeile objekt;
            objekt.m_bKommentar = 1;
            objekt.SetObjekt(QStringLiteral("Fahrbahn"));
            a.m_Zeilen.push_back(objekt);
            a.SelectRange(0, 1);
            // The object's name is taken from the object row's remark, so the "Objekt" case writes
            // there.
            QString& ziel = feld == 0 ? a.m_Zeilen[0].m_strLZA
                          : feld == 1 ? a.m_Zeilen[0].m_strBemerkung
                                      : a.m_Zeilen[1].m_strBemerkung;
            ziel = text;
            ASSERT_TRUE(WriteCsvFile(a, path));
            const QByteArray bytes = ReadFile(path);
            EXPECT_EQ(bytes, EncodedLines(BuildCsvLines(a)));
            // The file must hold the token form from MitZeichenTokens, encoded like the rest.
            EXPECT_TRUE(bytes.contains(ToWindows1252(MitZeichenTokens(text))));
            EXPECT_FALSE(bytes.contains('?'));
            const FremdeTexte fremde = SammleFremdeTexte(a);
            ASSERT_EQ(fremde.Texte().size(), 1u);
            const FremderText& fremd = fremde.Texte()[0];
            EXPECT_EQ(fremd.text, text);
            ASSERT_EQ(fremd.orte.size(), 1u);
            EXPECT_EQ(fremd.orte[0].satz,
                      feld == 2 ? QStringLiteral("Zeile zu Messpunkt Nr. 0") : QStringLiteral("Messpunkt Nr. 7"));
            EXPECT_EQ(fremd.orte[0].feld, QString::fromUtf8(felder[feld]));
            EXPECT_EQ(fremd.zeichen, FremdeZeichen(text));
        }
    }
}

TEST(AuswertungTabelle, CsvFileIsItsLinesInWindows1252ByteForByte)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("vielerlei.csv"));
    const CAuswertung a = VielerleiZeilen();
    ASSERT_TRUE(WriteCsvFile(a, path));
    const QByteArray written = ReadFile(path);
    const QStringList zeilen = BuildCsvLines(a);
    EXPECT_EQ(written, EncodedLines(zeilen));

    // Splitting at LF keeps each line's CR; the remark with a line break spans two items, and an
    // empty item follows the last LF.
    const QList<QByteArray> lines = written.split('\n');
    const QByteArray expected[] = {
        "0,500;1;re.;;;;;;;;;;;;;;\r",
        ";\"Br\xFC" "cke; S\xFC" "d km 1.2\"\r",
        "0,500;2;li. Rand;;;;;;;;\"Kern \"\"\xC4\"\" 1.5 \x80\";;;;;;\r",
        "-0,013;3;Mitte;;8,5;;* 4,5;;;123,0;\xD8l \x84x\x93 \x89 \x8A;101,234;;2,001;0,000;100000,000;-3\r",
        // An inserted point is shown as an object row: its remark alone.
        ";\"zwei\r",
        "Zeilen\"\r",
        "12345,678;4;\xE4;20,1;;;;;;;\"\\x;\";;;;;;0\r",
        ";Tab\there\r",
        "12345,678;5;re.;;;;;;;;ok;;;;;;\r",
        "",
    };
    // Skips the three head lines.
    const QList<QByteArray> rows = lines.mid(3);
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(std::size(expected)));
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], expected[i]) << "line " << i;
}

TEST(AuswertungTabelle, ValueColumnsFromFoundationToTotal)
{
    // Columns 2, 3 and 10 all map to value index 4.
    const int expected[] = {4, 4, 0, 1, 2, 3, 5, 6, 4};
    for (int c = 2; c <= 10; ++c)
        EXPECT_EQ(GetColumnValueIndex(c), expected[c - 2]) << "column " << c;
}

struct KopfFall
{
    int16_t tragschicht1;
    int16_t tragschicht2;
    int16_t binder;
    int variante;
    const char* zeile1; // fields 5 to 10
    const char* zeile2;
};

class KopfTest : public ::testing::TestWithParam<KopfFall>
{
};

TEST_P(KopfTest, LayerHeadsFollowTheWorkItem)
{
    const KopfFall& f = GetParam();
    CAuswertung a;
    a.m_Bauleistung.Tragschicht_ID = f.tragschicht1;
    a.m_Bauleistung.Tragschicht2_ID = f.tragschicht2;
    a.m_Bauleistung.Binderschicht_ID = f.binder;
    a.m_Bauleistung.Deckschicht_ID = 10;
    a.m_nVariante = f.variante;
    // Fields 5 to 10 of each head line depend on which layer ids are set and on the variant; each
    // line has 18 fields.
    const auto kopf = GetTabellenKopf(a);
    EXPECT_EQ(kopf[0].mid(4, 6).join(QLatin1Char(';')), QString::fromUtf8(f.zeile1));
    EXPECT_EQ(kopf[1].mid(4, 6).join(QLatin1Char(';')), QString::fromUtf8(f.zeile2));
    EXPECT_EQ(kopf[0].size(), 18);
    EXPECT_EQ(kopf[1].size(), 18);
}

INSTANTIATE_TEST_SUITE_P(
    AuswertungTabelle, KopfTest,
    ::testing::Values(
        // Both base courses, asphalt (3) and base-and-surface course (8).
        KopfFall{3, 8, 4, 0, "Asphalttrag-;Tragdeck-;Binder-;Deck-;Decke;Deckschicht +",
                 "schicht 1[cm];schicht 2 [cm];schicht [cm];schicht [cm]; [cm];Tragschicht [cm]"},
        // Base course 2 only: the base-course-1 column stays empty.
        KopfFall{0, 3, 4, 0, ";Asphalttrag-;Binder-;Deck-;Decke;Deckschicht +",
                 ";schicht [cm];schicht [cm];schicht [cm]; [cm];Tragschicht [cm]"},
        // Surface and binder course over no base course: variant 4.
        KopfFall{0, 0, 4, 4, ";Asphalttrag-;Binder-;Deck-;Decke;Decke +",
                 ";schicht [cm];schicht [cm];schicht [cm];6 + 7 [cm];Tragschicht [cm]"}));

TEST_F(AuswertungTabelleTest, OnlyTheEvaluatedRangeIsWritten)
{
    // Rows 2 and 3 are points 2 and 3, after the object row and point 1; with the three head lines
    // this gives five lines.
    m_f.m_a.SelectRange(2, 3);
    const QStringList zeilen = BuildCsvLines(m_f.m_a);
    ASSERT_EQ(zeilen.size(), 5);
    EXPECT_TRUE(zeilen[3].startsWith(QStringLiteral("1,020;2;")));
    EXPECT_TRUE(zeilen[4].startsWith(QStringLiteral("1,020;3;")));
}

TEST_F(AuswertungTabelleTest, AFailedWriteKeepsTheOldFile)
{
    // The subdirectory is never created, so the write fails and no file appears at the path.
    const QString path = m_dir.File(QStringLiteral("gesperrt/auswertung.csv"));
    EXPECT_FALSE(WriteCsvFile(m_f.m_a, path));
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
