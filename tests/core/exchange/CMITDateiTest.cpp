/*
 * Tests of CMITDatei, which reads a semicolon-separated device file into point pointers
 * (m_arrPunkte), a list of its places (m_listOrte) and its record lines (Zeilen), using ParseLine,
 * FindFirstRecordLine and GetStationKm. Read picks the first record line from the opening lines.
 * It refuses foreign, empty, binary, absent or oversized files and keeps the previous read's
 * points, places and path. It leaves every point unselected. SelectOrt then marks the points of
 * one place, or of all places for an empty name, and returns one preview line per marked point.
 */
#include "core/exchange/CMITDatei.h"

#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Resolves a file name below the "exchange/" folder of the test data.
QString Data(const char* name)
{
    return TestDataPath(QStringLiteral("exchange/") + QString::fromLatin1(name));
}

// Dereferences the point pointer at index i, so callers keep i below GetSize().
const CMITPunkt& At(const CMITDatei& datei, int i)
{
    return *datei.m_arrPunkte.GetAt(i);
}

TEST(CMITDateiTest, HeaderLineIsSkippedAndEveryLaterLineIsARecord)
{
    CMITDatei datei;
    ASSERT_TRUE(datei.Read(Data("mit_orte.mit")));
    // The file has a header line and four records, so four points.
    ASSERT_EQ(datei.m_arrPunkte.GetSize(), 4);
    // The four records name only two places, and each is listed once.
    EXPECT_EQ(datei.m_listOrte, QStringList({"A", "B"}));
    // Zeilen holds the record lines with CRLF endings and without the header: four line ends for
    // four records.
    EXPECT_TRUE(datei.Zeilen().startsWith("1;01.06.2023;08:00:10;A:0 km100 m;41;Riss;D;L;MIT-SCAN\r\n"));
    EXPECT_EQ(datei.Zeilen().count("\r\n"), 4);
    const CMITPunkt& first = At(datei, 0);
    EXPECT_EQ(first.m_strOrt, "A");
    EXPECT_EQ(first.m_strStation, "0 km100 m");
    // "0 km100 m" is 0 km plus 100 m, so 0.1 km.
    EXPECT_FLOAT_EQ(first.GetStationKm(), 0.1f);
    // The depth field 41 is stored divided by ten, as 4.1.
    EXPECT_FLOAT_EQ(first.m_fTiefe, 4.1f);
    EXPECT_EQ(first.m_strText, "Riss");
    EXPECT_EQ(first.m_strSchicht, "D");
    EXPECT_EQ(first.m_strLZA, "L");
    // Read leaves the layer mask at zero.
    EXPECT_EQ(first.m_nSchichtMaske, 0) << "computed by the import";
    // The fourth record's position has white space around its letter, and that white space is
    // trimmed.
    EXPECT_EQ(At(datei, 3).m_strLZA, "R") << "trimmed";
    // A fresh Read marks no point selected.
    for (int i = 0; i < datei.m_arrPunkte.GetSize(); ++i)
        EXPECT_FALSE(At(datei, i).m_bSelected);
}

TEST(CMITDateiTest, LineFaultsReadAsEmptyFields)
{
    CMITDatei datei;
    ASSERT_TRUE(datei.Read(Data("mit_sonderfaelle.mit")));
    // A blank line between records yields no point, so four points remain.
    ASSERT_EQ(datei.m_arrPunkte.GetSize(), 4) << "the empty line is no record";
    EXPECT_EQ(datei.m_listOrte, QStringList({"Ost", "Ostseite", "West", QString::fromUtf8("Süd")}));

    const CMITPunkt& first = At(datei, 0);
    // A comma decimal is read: "2,5" mm becomes 0.25.
    EXPECT_FLOAT_EQ(first.m_fTiefe, 0.25f) << "2,5 mm";
    // The decoded text holds a semicolon and a tab, although the line is split at semicolons and
    // raw tabs are removed.
    EXPECT_EQ(first.m_strText, "Text;mit\tTab");
    EXPECT_EQ(first.m_strLZA, "M") << "trimmed on the first line too";

    const CMITPunkt& tabs = At(datei, 1);
    EXPECT_EQ(tabs.m_strOrt, "Ostseite") << "tabs are removed before the split";
    // Once the tabs are gone, this line's station reads as 1.04 km.
    EXPECT_FLOAT_EQ(tabs.GetStationKm(), 1.04f);
    EXPECT_FLOAT_EQ(tabs.m_fTiefe, 3.8f);

    // A line with too few fields gives empty strings for the absent texts and zero for station and
    // depth.
    const CMITPunkt& kurz = At(datei, 2);
    EXPECT_EQ(kurz.m_strOrt, "West");
    EXPECT_EQ(kurz.m_strStation, "");
    EXPECT_FLOAT_EQ(kurz.GetStationKm(), 0.0f);
    EXPECT_FLOAT_EQ(kurz.m_fTiefe, 0.0f);
    EXPECT_EQ(kurz.m_strSchicht, "");
    EXPECT_EQ(kurz.m_strLZA, "");

    const CMITPunkt& lang = At(datei, 3);
    // Bytes are decoded as Windows-1252, which gives "ß" here.
    EXPECT_EQ(lang.m_strText, QString::fromUtf8("Straße")) << "Windows-1252";
    // Only the leading number of "5a" counts: 5 mm, stored as 0.5.
    EXPECT_FLOAT_EQ(lang.m_fTiefe, 0.5f) << "5a reads as 5 mm";
    EXPECT_EQ(lang.m_strLZA, "L") << "fields after the position are ignored";
}

TEST(CMITDateiTest, FieldsAreUnescapedAndPlaceAndStationSplitAtTheColon)
{
    struct Case
    {
        const char* line;
        const char* ort;
        const char* station;
        float tiefe;
    };
    // Place and station split at the first colon, and text after a second colon is dropped.
    // Without a colon the station stays empty. {#CR#} and {#LF#} become CR and LF inside the
    // fields. "x" and "nan" give depth 0, while a negative depth passes ParseLine as -2.5.
    const Case cases[] = {
        {"1;d;t;A:12 km345 m;25;;D;L;x", "A", "12 km345 m", 2.5f},
        {"1;d;t;A;25;;D;L;x", "A", "", 2.5f},
        {"1;d;t;A:1 km:rest;2,5;;D;L;x", "A", "1 km", 0.25f},
        {"1;d;t;:1 km;-25;;D;L;x", "", "1 km", -2.5f},
        {"1;d;t;A{#CR#}B:1 km;x;;D;L;x", "A\rB", "1 km", 0.0f},
        {"1;d;t;A:1{#LF#}km;nan;;D;L;x", "A", "1\nkm", 0.0f},
        // No-break spaces (byte A0) around a depth are white space, as the check reads them.
        {"1;d;t;A:1 km;\xA0" "41\xA0;;D;L;x", "A", "1 km", 4.1f},
        {"1;d;t;A:1 km;{#TAB#}\xA0" "41;;D;L;x", "A", "1 km", 4.1f},
    };
    for (const Case& c : cases) {
        const CMITPunkt punkt = CMITDatei::ParseLine(QString::fromLatin1(c.line));
        EXPECT_EQ(punkt.m_strOrt, QString::fromLatin1(c.ort)) << c.line;
        EXPECT_EQ(punkt.m_strStation, QString::fromLatin1(c.station)) << c.line;
        EXPECT_FLOAT_EQ(punkt.m_fTiefe, c.tiefe) << c.line;
    }
    // GetStationKm takes no-break spaces as white space: 12 km and 345 m give 12.345.
    CMITPunkt punkt;
    punkt.m_strStation = QString::fromLatin1("\xA0" "12\xA0km\xA0" "345\xA0m");
    EXPECT_FLOAT_EQ(punkt.GetStationKm(), 12.345f) << "no-break spaces in the station";
}

TEST(CMITDateiTest, TheFirstOrSecondLineDecidesTheFormat)
{
    const QString nine = QStringLiteral("1;2;3;4;5;6;7;8;9");
    const QString eight = QStringLiteral("1;2;3;4;5;6;7;8");
    EXPECT_EQ(CMITDatei::FindFirstRecordLine({nine, eight}), 0);
    EXPECT_EQ(CMITDatei::FindFirstRecordLine({eight, nine}), 1);
    EXPECT_EQ(CMITDatei::FindFirstRecordLine({eight, eight, nine}), -1);
    EXPECT_EQ(CMITDatei::FindFirstRecordLine({nine}), 0);
    EXPECT_EQ(CMITDatei::FindFirstRecordLine({}), -1);
}

TEST(CMITDateiTest, ForeignFilesAreRefusedAndKeepThePreviousRecords)
{
    CMITDatei datei;
    ASSERT_TRUE(datei.Read(Data("mit_orte.mit")));
    for (const char* name : {"broken/mit_zu_wenige_felder.mit", "broken/mit_zwei_kopfzeilen.mit",
                             "broken/mit_leer.mit", "broken/mit_binaer.mit", "fehlt.mit"}) {
        // Each refused Read returns false and keeps the points, places and path of the last
        // accepted file.
        EXPECT_FALSE(datei.Read(Data(name))) << name;
        EXPECT_EQ(datei.m_arrPunkte.GetSize(), 4) << name;
        EXPECT_EQ(datei.m_listOrte, QStringList({"A", "B"})) << name;
        EXPECT_EQ(datei.GetPath(), Data("mit_orte.mit")) << name;
    }
    // FalschesFormatText is a fixed refusal text: a spaced heading followed by two CRLFs.
    EXPECT_TRUE(CMITDatei::FalschesFormatText().startsWith("F A L S C H E S   F O R M A T ! ! !\r\n\r\n"));
    EXPECT_TRUE(CMITDatei::FalschesFormatText().endsWith("zu\r\nkeiner MIT-Datendatei!"));
}

TEST(CMITDateiTest, OversizedFileIsRefusedUnread)
{
    TempDir dir;
    QFile file(dir.File(QStringLiteral("gross.mit")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1;2;3;A:1 km;4;5;D;L;9\r\n");
    // The file grows past kMaxBytes even though its first line is a valid record. Read refuses it
    // and yields no point.
    ASSERT_TRUE(file.resize(CMITDatei::kMaxBytes + 1));
    file.close();
    CMITDatei datei;
    EXPECT_FALSE(datei.Read(file.fileName()));
    EXPECT_EQ(datei.m_arrPunkte.GetSize(), 0);
}

TEST(CMITDateiTest, PlaceFilterSelectsAndPreviewsThePlacesReadings)
{
    CMITDatei datei;
    ASSERT_TRUE(datei.Read(Data("mit_orte.mit")));
    const auto selected = [&] {
        QString flags;
        for (int i = 0; i < datei.m_arrPunkte.GetSize(); ++i)
            flags += At(datei, i).m_bSelected ? u'x' : u'.';
        return flags;
    };
    // SelectOrt("B") marks only the third point. Its preview holds place, station, depth with one
    // decimal (40 gives 4.0), layer, position and text, padded and ending in CRLF.
    EXPECT_EQ(datei.SelectOrt(QStringLiteral("B")),
              QStringLiteral("B: 0 km300 m;  4.0;   D;   M;          \r\n"));
    EXPECT_EQ(selected(), "..x.");
    // An empty name selects every point and previews all four.
    const QString alle = datei.SelectOrt(QString());
    EXPECT_EQ(selected(), "xxxx");
    EXPECT_EQ(alle.count("\r\n"), 4);
    EXPECT_TRUE(alle.startsWith("A: 0 km100 m;  4.1;   D;   L;      Riss\r\n"));
    // Selecting "A" drops the mark on B's point.
    EXPECT_EQ(datei.SelectOrt(QStringLiteral("A")).count("\r\n"), 3);
    EXPECT_EQ(selected(), "xx.x");
    // Place names compare case-sensitively: "a" matches nothing, returns an empty string and
    // clears all marks.
    EXPECT_EQ(datei.SelectOrt(QStringLiteral("a")), QString()) << "exact comparison";
    EXPECT_EQ(selected(), "....");
    // A new Read starts with no marks.
    ASSERT_TRUE(datei.Read(Data("mit_orte.mit")));
    EXPECT_EQ(selected(), "....") << "a new read selects nothing";
}

} // namespace
