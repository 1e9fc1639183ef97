/*
 * Runs CNivellementImport on a d66Liste built from D66 lines against the fixture's database and
 * checks the resulting sheet, its measurement rows, its height rows and the messages shown.
 * Refused or failing imports are compared with a database dump taken beforehand, so they must
 * leave every table unchanged. SetUp stores one place and one work item, and each Import call adds
 * the lines, evaluates the list and only then runs the import. GetSchichtIndex and GetLZAName are
 * also tested on their own.
 */
#include "ImportFixture.h"

#include "core/exchange/CNivellementImport.h"
#include "core/exchange/d66Liste.h"
#include "core/model/COrt.h"

#include "D66Lines.h"

namespace {

// A fixed file time, expected as the sheet's aufgestellt_am, while angelegt_am takes the fixture's
// kNow.
constexpr qint64 kDateiZeit = 1690000000;

class CNivellementImportTest : public ImportFixture
{
protected:
    // The place stored here is the one the first test expects as the sheet's Ort.
    void SetUp() override
    {
        ImportFixture::SetUp();
        COrt ort;
        ort.Ort_ID = 0;
        ort.Ort = QStringLiteral("Labor Nord");
        ASSERT_TRUE(m_db.AddOrt(ort));
        m_bl = Store(Bauleistung());
    }

    // The levels 99, 90, 80, 70 and 20 of the example survey at one station
    // and the given lateral positions.
    static QStringList Beispiel(int stationMm, const std::vector<int>& lagen)
    {
        // Pairs of level code and height in millimetres, so 10300 becomes 10.300. The thicknesses
        // follow from the differences: 90/80 gives 40 mm (4.0 cm), 80/70 gives 120 mm, and 70/20
        // gives 200 mm. The series add the layers above them, giving 4.0, 16.0 and 36.0.
        const std::pair<int, int> ebenen[] = {{99, 10300}, {90, 10260}, {80, 10220}, {70, 10100}, {20, 9900}};
        QStringList lines;
        for (const auto& [code, hoehe] : ebenen) {
            std::vector<D66Punkt> punkte;
            for (int lage : lagen)
                punkte.push_back({lage, hoehe});
            lines << D66Zeile(code, stationMm, punkte);
        }
        return lines;
    }

    // The level codes are set before any line is added, and Evaluate runs once after the last
    // line, before Run.
    bool Import(const QStringList& lines)
    {
        d66Liste liste;
        liste.m_nEbenenCode = m_codes;
        for (const QString& line : lines)
            liste.AddLine(line);
        liste.Evaluate();
        return CNivellementImport(m_db, m_codes).Run(m_bl.Bauleistung_ID, liste, kDateiZeit);
    }

    CAufmassblatt LastBlatt() { return Blaetter(m_bl.Bauleistung_ID).back(); }

    QStringList LastMessungen()
    {
        return Messungen(m_bl.Bauleistung_ID, LastBlatt().Aufmassblatt_ID);
    }

    CBauleistung m_bl;
    CEbenenCodes m_codes;
};

TEST_F(CNivellementImportTest, ExampleSurveyGivesTheLayerDepthsAndHeights)
{
    ASSERT_TRUE(Import(Beispiel(500000, {0})));
    const CAufmassblatt blatt = LastBlatt();
    // These match the layer masks of CMITPunkt: series 1 is D (1), series 2 is D+B (3), series 3
    // is D+B+T (11), and the unused series are 0.
    EXPECT_EQ(std::vector<int>({blatt.MessType1, blatt.MessType2, blatt.MessType3, blatt.MessType4,
                                blatt.MessType5}),
              std::vector<int>({1, 3, 11, 0, 0}));
    EXPECT_EQ(blatt.Ort, "Labor Nord");
    EXPECT_EQ(blatt.aufgestellt_am, kDateiZeit);
    EXPECT_EQ(blatt.angelegt_am, kNow);
    EXPECT_EQ(blatt.LfdNr, 1);
    // Station 500000 is read as 0.500 km, so a sheet with one station starts and ends there.
    EXPECT_FLOAT_EQ(blatt.Station_Anfang, 0.5f);
    EXPECT_FLOAT_EQ(blatt.Station_Ende, 0.5f);
    EXPECT_EQ(m_db.m_nAufmassblattID, blatt.Aufmassblatt_ID);
    // The fields are running number, station, position and series 1 to 5 in centimetres.
    EXPECT_EQ(LastMessungen(), QStringList({"1|0.500|li|4.0|16.0|36.0|0.0|0.0|"}));
    // 10.220 and 10.260 are the heights given for levels 80 and 90.
    EXPECT_EQ(Hoehen(blatt.Aufmassblatt_ID), QStringList({"10.220|10.260|0.000|0.000|0.000|0"}));
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(CNivellementImportTest, LevelPairsGiveTheirSeries)
{
    struct Case
    {
        int tragschicht1;
        int tragschicht2;
        int binder;
        int oben;
        int unten;
        int reihe;
    };
    // Each case is the codes for TS1, TS2 and binder, followed by the upper and lower level and
    // the expected series. Only adjacent levels give a series; a pair that spans a layer, such as
    // 80/20 with TS2 at 70, gives -1. Without TS2, 80/20 becomes series 1. With TS1 at 60, 60/20
    // is series 3 while 70/20 stays series 2. A binder code of 0 gives -1 for every pair.
    const Case cases[] = {
        {0, 70, 80, 90, 80, 0},  {0, 70, 80, 80, 70, 1},  {0, 70, 80, 70, 20, 2},
        {0, 70, 80, 80, 20, -1}, {0, 70, 80, 90, 70, -1}, {0, 70, 80, 99, 90, -1},
        {0, 0, 80, 80, 20, 1},   {0, 0, 80, 70, 20, -1},  {60, 70, 80, 80, 70, 1},
        {60, 70, 80, 70, 60, 2}, {60, 70, 80, 60, 20, 3}, {60, 70, 80, 70, 20, 2},
        {0, 70, 0, 90, 0, -1},   {0, 70, 0, 0, 70, -1},   {0, 70, 0, 90, 70, -1},
    };
    for (const Case& c : cases) {
        CEbenenCodes codes;
        codes.Set(CEbenenCodes::OKTragschicht1, c.tragschicht1);
        codes.Set(CEbenenCodes::OKTragschicht2, c.tragschicht2);
        codes.Set(CEbenenCodes::OKBinderschicht, c.binder);
        EXPECT_EQ(CNivellementImport(m_db, codes).GetSchichtIndex(c.oben, c.unten), c.reihe)
            << c.oben << "/" << c.unten << " TS1 " << c.tragschicht1 << " TS2 " << c.tragschicht2
            << " BS " << c.binder;
    }
}

TEST_F(CNivellementImportTest, PositionNamesFollowTheSchemeSize)
{
    // The first argument is the number of positions in the scheme and the second is the position
    // index. An index outside 0 to count-1, or a count of 1 or 7, gives an empty name.
    EXPECT_EQ(CNivellementImport::GetLZAName(2, 1), "re");
    EXPECT_EQ(CNivellementImport::GetLZAName(3, 1), "mi");
    EXPECT_EQ(CNivellementImport::GetLZAName(4, 2), "mi2");
    EXPECT_EQ(CNivellementImport::GetLZAName(6, 4), "mi4");
    EXPECT_EQ(CNivellementImport::GetLZAName(6, 5), "re");
    EXPECT_EQ(CNivellementImport::GetLZAName(5, 5), "");
    EXPECT_EQ(CNivellementImport::GetLZAName(1, 0), "");
    EXPECT_EQ(CNivellementImport::GetLZAName(7, 0), "");
    EXPECT_EQ(CNivellementImport::GetLZAName(3, -1), "");
}

TEST_F(CNivellementImportTest, TakenRangesAreRefusedAndNothingIsWritten)
{
    // Sheet 7 already holds km 0.200 to 0.500. Ranges that overlap it, or end at its start, are
    // refused. The range that starts at its end, 0.500 to 0.800, is accepted.
    Sql(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr, Station_Anfang, "
                       "Station_Ende) VALUES (7, ?, 1, ?, ?)"),
        {m_bl.Bauleistung_ID, static_cast<double>(0.2f), static_cast<double>(0.5f)});
    struct Case
    {
        int von;
        int bis;
        bool frei;
    };
    const Case cases[] = {{400000, 800000, false}, {100000, 300000, false},
                          {100000, 800000, false}, {100000, 200000, false},
                          {500000, 800000, true}};
    for (const Case& c : cases) {
        const QString before = Dump();
        m_messages.Clear();
        // Two stations per case set the range from von to bis.
        QStringList lines = Beispiel(c.von, {0});
        lines << Beispiel(c.bis, {0});
        EXPECT_EQ(Import(lines), c.frei) << c.von;
        // The accepted case is the last one, so the sheet it adds does not change the earlier
        // comparisons.
        if (c.frei) {
            EXPECT_TRUE(m_messages.Texts().isEmpty());
            continue;
        }
        // A refused range changes nothing and shows exactly one exclamation message that names
        // both ranges.
        EXPECT_EQ(Dump(), before) << c.von;
        ASSERT_EQ(m_messages.Shown().size(), 1u);
        EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(m_messages.Texts().at(0),
                  QStringLiteral("Der Stationsbereich km %1 - %2 ist von:\n"
                                 "Aufmaßblatt 1 Stationen km 0.200 - 0.500 belegt")
                      .arg(FormatFixed(c.von / 1e6, 3), FormatFixed(c.bis / 1e6, 3)));
    }
}

TEST_F(CNivellementImportTest, RunWithoutValuesHandsNothingToTheNext)
{
    // Station 0.300: only the target height over the existing surface, no
    // layer; station 0.400: surface over binder course.
    ASSERT_TRUE(Import({D66Zeile(99, 300000, {{3500, 10500}}), D66Zeile(10, 300000, {{3500, 10000}}),
                        D66Zeile(90, 400000, {{0, 10300}}), D66Zeile(80, 400000, {{0, 10250}})}));
    // Station 0.300 gives no pair that forms a series, so it gets no row and 0.400 takes number 1.
    // Its series 1 is 10300 - 10250 = 50 mm, or 5.0 cm, and the others are -1.0 (missing).
    EXPECT_EQ(LastMessungen(), QStringList({"1|0.400|li|5.0|-1.0|-1.0|0.0|0.0|"}));
    EXPECT_EQ(Hoehen(LastBlatt().Aufmassblatt_ID), QStringList({"10.250|0.000|0.000|0.000|0.000|0"}));
}

TEST_F(CNivellementImportTest, WorkItemWithoutBinderCourseKeepsSeriesOneMissing)
{
    m_bl.Binderschicht_ID = 0;
    ASSERT_TRUE(m_db.UpdateBauleistung(m_bl));
    // With no binder code, series 1 and 2 are missing. Series 3 is 70/20 alone, 10100 - 9900 = 200
    // mm, because the layers above it give nothing to add. Its type is 9, which is D+T.
    m_codes.Set(CEbenenCodes::OKBinderschicht, 0); // as the level list sets it
    ASSERT_TRUE(Import(Beispiel(500000, {0})));
    const CAufmassblatt blatt = LastBlatt();
    EXPECT_EQ(std::vector<int>({blatt.MessType1, blatt.MessType2, blatt.MessType3, blatt.MessType4,
                                blatt.MessType5}),
              std::vector<int>({1, 0, 9, 0, 0}));
    EXPECT_EQ(LastMessungen(), QStringList({"1|0.500|li|-1.0|-1.0|20.0|0.0|0.0|"}));
}

TEST_F(CNivellementImportTest, LevelsGivingNoThicknessLeaveItMissingAndAreNamed)
{
    const QString kKopf = QStringLiteral("An folgenden Stellen liegt eine untere Ebene höher als die obere,\n"
                                         "oder eine Schichtdicke erreicht allein oder mit den Schichten\n"
                                         "über ihr 1.000 cm; die Schichtdicken dort wurden als fehlend\n"
                                         "übernommen:\n");
    struct Case
    {
        const char* what;
        QStringList lines;
        QStringList messungen;
    };
    // Case 1: level 90 lies below level 80, so all series are missing. Case 2: level 70 lies above
    // level 80, so only series 1 stays. Case 3: 10000 mm is 1000 cm, which reaches the limit. Case
    // 5: 500 + 500 cm reaches 1000 exactly and is refused as well. Each case names the point as "0
    // + 500  li".
    const Case cases[] = {
        {"surface level below the binder level: the series below build on it",
         {D66Zeile(90, 500000, {{0, 10200}}), D66Zeile(80, 500000, {{0, 10250}}),
          D66Zeile(70, 500000, {{0, 10100}})},
         {"1|0.500|li|-1.0|-1.0|-1.0|0.0|0.0|"}},
        {"base course level above the binder level",
         {D66Zeile(90, 500000, {{0, 10260}}), D66Zeile(80, 500000, {{0, 10220}}),
          D66Zeile(70, 500000, {{0, 10300}})},
         {"1|0.500|li|4.0|-1.0|-1.0|0.0|0.0|"}},
        {"ten metres of surface course",
         {D66Zeile(90, 500000, {{0, 30000}}), D66Zeile(80, 500000, {{0, 20000}})},
         {"1|0.500|li|-1.0|-1.0|-1.0|0.0|0.0|"}},
        // Each layer below 1,000 cm, but the series add the layers above.
        {"a milling level of 0.199 m for 9.913 m: series 3 would be 1006.1 cm",
         {D66Zeile(90, 500000, {{0, 10260}}), D66Zeile(80, 500000, {{0, 10220}}),
          D66Zeile(70, 500000, {{0, 10113}}), D66Zeile(20, 500000, {{0, 199}})},
         {"1|0.500|li|4.0|14.7|-1.0|0.0|0.0|"}},
        {"two layers of 500 cm: series 2 would be 1,000 cm",
         {D66Zeile(90, 500000, {{0, 20000}}), D66Zeile(80, 500000, {{0, 15000}}),
          D66Zeile(70, 500000, {{0, 10000}})},
         {"1|0.500|li|500.0|-1.0|-1.0|0.0|0.0|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.Clear();
        // A fresh work item is stored for each case, so the import always has a free range.
        m_bl = Store(Bauleistung());
        ASSERT_TRUE(Import(c.lines));
        EXPECT_EQ(LastMessungen(), c.messungen);
        EXPECT_EQ(m_messages.Texts(), QStringList({kKopf + QStringLiteral("0 + 500  li\n")}));
    }
    // Equal heights are a layer of 0 cm, not a fault.
    m_messages.Clear();
    m_bl = Store(Bauleistung());
    // Equal heights give 0.0 cm for series 1 and no message.
    ASSERT_TRUE(Import({D66Zeile(90, 500000, {{0, 10200}}), D66Zeile(80, 500000, {{0, 10200}})}));
    EXPECT_EQ(LastMessungen(), QStringList({"1|0.500|li|0.0|-1.0|-1.0|0.0|0.0|"}));
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(CNivellementImportTest, HeightsWrittenWithAPlusReadAsTheirNumbers)
{
    QStringList lines = Beispiel(500000, {0});
    for (QString& line : lines)
        line.replace(QStringLiteral(" 10."), QStringLiteral("+10.")).replace(QStringLiteral("  9."), QStringLiteral(" +9."));
    // This confirms the replacements happened, so the import below really reads signed heights.
    ASSERT_TRUE(lines.at(0).contains(QStringLiteral("+10.300")) && lines.at(4).contains(QStringLiteral("+9.900")));
    ASSERT_TRUE(Import(lines));
    EXPECT_EQ(LastMessungen(), QStringList({"1|0.500|li|4.0|16.0|36.0|0.0|0.0|"}));
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(CNivellementImportTest, TwoEntrySchemeTakesTheOuterOfThreePositions)
{
    // With a two-entry scheme and three positions, the outer two become li and re and the middle
    // one is dropped. The second height row records the lateral position 3500.
    m_bl.LZA_ID = kLiRe;
    ASSERT_TRUE(m_db.UpdateBauleistung(m_bl));
    ASSERT_TRUE(Import(Beispiel(500000, {-3500, 0, 3500})));
    EXPECT_EQ(LastMessungen(), QStringList({"1|0.500|li|4.0|16.0|36.0|0.0|0.0|",
                                            "2|0.500|re|4.0|16.0|36.0|0.0|0.0|"}));
    EXPECT_EQ(Hoehen(LastBlatt().Aufmassblatt_ID).at(1).section(u'|', 5), "3500");
}

TEST_F(CNivellementImportTest, FourthPositionOfAThreeEntrySchemeHasNoName)
{
    // The default scheme has three entries, so the first of four positions gets an empty name and
    // the other three get li, mi and re.
    ASSERT_TRUE(Import(Beispiel(500000, {-3500, -1000, 1000, 3500})));
    // Numbered as the sheet opens: a position the scheme lacks first.
    EXPECT_EQ(LastMessungen(), QStringList({"1|0.500||4.0|16.0|36.0|0.0|0.0|",
                                            "2|0.500|li|4.0|16.0|36.0|0.0|0.0|",
                                            "3|0.500|mi|4.0|16.0|36.0|0.0|0.0|",
                                            "4|0.500|re|4.0|16.0|36.0|0.0|0.0|"}));
}

TEST_F(CNivellementImportTest, OutsideTheWorkItemNothingIsStoredOrNumbered)
{
    // The station at 0.050 and the single level at 0.600 give no measurement. The sheet's start is
    // raised to 0.100, but its end still reaches 0.600, and only one point row is stored.
    QStringList lines = Beispiel(50000, {0});   // before the work item's start
    lines << Beispiel(500000, {0});
    lines << D66Zeile(90, 600000, {{0, 10000}}); // a single level: no measurement
    ASSERT_TRUE(Import(lines));
    const CAufmassblatt blatt = LastBlatt();
    EXPECT_FLOAT_EQ(blatt.Station_Anfang, 0.1f) << "raised to the work item's start";
    EXPECT_FLOAT_EQ(blatt.Station_Ende, 0.6f);
    EXPECT_EQ(LastMessungen(), QStringList({"1|0.500|li|4.0|16.0|36.0|0.0|0.0|"}));
    EXPECT_EQ(Count(QStringLiteral("Messpunkt")), 1);
}

TEST_F(CNivellementImportTest, DataWithoutAMeasurementForTheWorkItemStoreNoSheet)
{
    // The work item runs from km 0.100 to 0.900 with the scheme "li ; mi ; re".
    struct Case
    {
        const char* was;
        QStringList lines;
    };
    const Case cases[] = {
        {"after the work item's end", Beispiel(1500000, {0}) + Beispiel(1600000, {0})},
        {"before the work item's start", Beispiel(20000, {0}) + Beispiel(50000, {0})},
        {"single levels only", {D66Zeile(90, 300000, {{0, 10000}}), D66Zeile(80, 400000, {{0, 9900}})}},
    };
    // One dump serves every case, because none of them may write anything or set m_bModified.
    const QString before = Dump();
    for (const Case& c : cases) {
        m_messages.Clear();
        m_db.m_bModified = false;
        EXPECT_FALSE(Import(c.lines)) << c.was;
        EXPECT_EQ(Dump(), before) << c.was;
        EXPECT_FALSE(m_db.m_bModified) << c.was;
        ASSERT_EQ(m_messages.Shown().size(), 1u) << c.was;
        EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(m_messages.Texts().at(0),
                  QStringLiteral("Die ausgewählten Daten ergeben im Stationsbereich der Bauleistung\n"
                                 "km 0.100 - 0.900 keine Messwerte.\n"
                                 "Es wurde kein Aufmaßblatt angelegt."))
            << c.was;
    }
}

// Numbered along the work item's direction, as the sheet opens: an
// untouched "OK" then writes nothing.
TEST_F(CNivellementImportTest, ADescendingWorkItemIsNumberedFromItsEnd)
{
    // With the flag set through SetFlag16, the higher station 0.400 gets number 1 and 0.300 gets
    // number 2.
    m_bl.SetFlag16(true);
    ASSERT_TRUE(m_db.UpdateBauleistung(m_bl));
    ASSERT_TRUE(Import(Beispiel(300000, {0}) + Beispiel(400000, {0})));
    const QStringList messungen = LastMessungen();
    ASSERT_EQ(messungen.size(), 2);
    EXPECT_TRUE(messungen[0].startsWith(QStringLiteral("1|0.400|li|"))) << messungen[0].toStdString();
    EXPECT_TRUE(messungen[1].startsWith(QStringLiteral("2|0.300|li|"))) << messungen[1].toStdString();
}

TEST_F(CNivellementImportTest, SheetIsNumberedByItsStations)
{
    ASSERT_TRUE(Import(Beispiel(700000, {0})));
    // The second sheet lies lower, so it takes LfdNr 1 and the first sheet moves to 2. Its point,
    // however, is numbered 2 because it follows the earlier sheet's point.
    ASSERT_TRUE(Import(Beispiel(300000, {0})));
    const auto blaetter = Blaetter(m_bl.Bauleistung_ID);
    ASSERT_EQ(blaetter.size(), 2u);
    EXPECT_FLOAT_EQ(blaetter[0].Station_Anfang, 0.7f);
    EXPECT_EQ(blaetter[0].LfdNr, 2);
    EXPECT_EQ(blaetter[1].LfdNr, 1);
    EXPECT_EQ(Messungen(m_bl.Bauleistung_ID, blaetter[1].Aufmassblatt_ID).at(0).section(u'|', 0, 1),
              "2|0.300")
        << "its running numbers follow the sheets before it in the point list";
}

// A point no measurement has (an archive or an older version left it) ahead
// of another sheet's points: the sheet's points close the gap, the new
// sheet's run follows them, and the billing area over them moves with them.
TEST_F(CNivellementImportTest, BillingAreasFollowThePointsTheNewSheetMovesUp)
{
    // Point 1 at 0.2 has no measurement, while points 2 and 3 belong to sheet 7. Area 1 covers
    // points 2 to 3, and area 2 covers only point 1.
    const int32_t bl = m_bl.Bauleistung_ID;
    Sql(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr, "
                       "Station_Anfang, Station_Ende) VALUES (7, ?, 1, ?, ?)"),
        {bl, 0.5f, 0.6f});
    Sql(QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA) "
                       "VALUES (?, 1, ?, 'li'), (?, 2, ?, 'li'), (?, 3, ?, 'li')"),
        {bl, 0.2f, bl, 0.5f, bl, 0.6f});
    Sql(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Schicht1) VALUES (7, 2, 4), (7, 3, 5)"));
    Sql(QStringLiteral("INSERT INTO Abrechnungsbereich (Bauleistung_ID, AbrBer_ID, LfdNr_von, "
                       "LfdNr_bis, Station_Anfang, Station_Ende) VALUES (?, 1, 2, 3, ?, ?)"),
        {bl, 0.5f, 0.6f});
    // An area whose sheet an older version deleted names a number only a
    // point without measurement has: it takes none of the imported points.
    Sql(QStringLiteral("INSERT INTO Abrechnungsbereich (Bauleistung_ID, AbrBer_ID, LfdNr_von, "
                       "LfdNr_bis, Station_Anfang, Station_Ende) VALUES (?, 2, 1, 1, ?, ?)"),
        {bl, 0.2f, 0.2f});
    ASSERT_TRUE(Import(Beispiel(300000, {0}) + Beispiel(400000, {0})));
    // Sheet 7's points close the gap to numbers 1 and 2, and the imported points take 3 and 4.
    EXPECT_EQ(Messungen(bl, 7), QStringList({"1|0.500|li|4.0|0.0|0.0|0.0|0.0|",
                                             "2|0.600|li|5.0|0.0|0.0|0.0|0.0|"}));
    EXPECT_EQ(Value(QStringLiteral("SELECT min(LfdNr) FROM Messung WHERE Aufmassblatt_ID <> 7")), 3)
        << "the imported sheet follows sheet 7, as the evaluation reads them";
    EXPECT_EQ(Value(QStringLiteral("SELECT max(LfdNr) FROM Messung WHERE Aufmassblatt_ID <> 7")), 4);
    const auto bereich = [&](const char* spalte, int id) {
        return Value(QStringLiteral("SELECT %1 FROM Abrechnungsbereich WHERE AbrBer_ID = ?")
                         .arg(QLatin1String(spalte)),
                     {id});
    };
    // Area 1 is renumbered to 1 to 2 and keeps its stations. Area 2 drops to 0/0 and keeps station
    // 0.2.
    EXPECT_EQ(bereich("LfdNr_von", 1), 1);
    EXPECT_EQ(bereich("LfdNr_bis", 1), 2);
    EXPECT_EQ(bereich("Station_Anfang", 1), static_cast<double>(0.5f));
    EXPECT_EQ(bereich("LfdNr_von", 2), 0);
    EXPECT_EQ(bereich("LfdNr_bis", 2), 0);
    EXPECT_EQ(bereich("Station_Anfang", 2), static_cast<double>(0.2f));
}

TEST_F(CNivellementImportTest, FailedWriteKeepsNothing)
{
    // A first sheet at 0.700 leaves 0.300 free, so each later import fails only through the forced
    // write error.
    ASSERT_TRUE(Import(Beispiel(700000, {0})));
    const int32_t current = m_db.m_nAufmassblattID;
    for (const char* table : {"Messpunkt", "Messung", "Aufmassblatt"}) {
        // FailOn adds a trigger named fail_INSERT_<table> that makes inserts into that table fail.
        // It is dropped at the end of the loop, so each case fails in one table only.
        FailOn(QStringLiteral("INSERT"), QString::fromLatin1(table));
        m_db.m_bModified = false;
        m_messages.Clear();
        const QString before = Dump();
        EXPECT_FALSE(Import(Beispiel(300000, {0}))) << table;
        EXPECT_EQ(Dump(), before) << table;
        EXPECT_FALSE(m_db.m_bModified) << table;
        // The current sheet ID stays at the last successful import, and exactly one "DAO error"
        // message is shown.
        EXPECT_EQ(m_db.m_nAufmassblattID, current) << table;
        ASSERT_EQ(m_messages.Texts().size(), 1) << table;
        EXPECT_TRUE(m_messages.Texts().at(0).startsWith("DAO error")) << table;
        Sql(QStringLiteral("DROP TRIGGER \"fail_INSERT_%1\"").arg(QLatin1String(table)));
    }
}

TEST_F(CNivellementImportTest, NoPointsOrUnknownWorkItemStoreNothing)
{
    // An empty line list is refused with the message that no data were read.
    EXPECT_FALSE(Import({}));
    EXPECT_EQ(m_messages.Texts(), QStringList({"Es wurden keine Nivellementdaten gelesen.\n"
                                               "Es wurde kein Aufmaßblatt angelegt."}));
    // ID 99 names no stored work item, so no sheet is added.
    m_bl.Bauleistung_ID = 99;
    EXPECT_FALSE(Import(Beispiel(500000, {0})));
    EXPECT_EQ(Count(QStringLiteral("Aufmassblatt")), 0);
}

TEST_F(CNivellementImportTest, BrokenFilesAreNamedAndChangeNothing)
{
    const QString kKeineDaten = QStringLiteral("Die Datei enthält keine Nivellementdaten\n"
                                               "für die eingestellten Import Codes:\n");
    const QString kKeinBlatt = QStringLiteral("Es wurden keine Nivellementdaten gelesen.\n"
                                              "Es wurde kein Aufmaßblatt angelegt.");
    const QString before = Dump();
    for (const char* file : {"d66_fremder_text.d66", "d66_feste_spalten_verrutscht.d66", "d66_leer.d66"}) {
        m_messages.Clear();
        // As the level list reads the chosen files and "Importieren" imports them.
        d66Liste liste;
        liste.m_nEbenenCode = m_codes;
        // Melde reports the files that gave no data. Run then adds the second message, and nothing
        // is written.
        d66Liste::Melde(liste.ReadFiles({TestDataPath(QStringLiteral("exchange/broken/") + QLatin1String(file))}));
        EXPECT_FALSE(CNivellementImport(m_db, m_codes).Run(m_bl.Bauleistung_ID, liste, kDateiZeit)) << file;
        EXPECT_EQ(m_messages.Texts(), QStringList({kKeineDaten + QLatin1String(file), kKeinBlatt})) << file;
        EXPECT_EQ(Dump(), before) << file;
        EXPECT_FALSE(m_db.m_bModified) << file;
    }

    m_messages.Clear();
    d66Liste liste;
    liste.m_nEbenenCode = m_codes;
    // The file with swapped levels is read without a file listed in ohneDaten and is imported.
    // Position li has all series missing, and mi keeps the normal values. One message lists "0 +
    // 500  li".
    const d66Liste::Lesung lesung =
        liste.ReadFiles({TestDataPath(QStringLiteral("exchange/broken/d66_ebenen_vertauscht.d66"))});
    EXPECT_TRUE(lesung.ohneDaten.isEmpty());
    ASSERT_TRUE(CNivellementImport(m_db, m_codes).Run(m_bl.Bauleistung_ID, liste, kDateiZeit));
    EXPECT_EQ(LastMessungen().at(0), "1|0.500|li|-1.0|-1.0|-1.0|0.0|0.0|");
    EXPECT_EQ(LastMessungen().at(1), "2|0.500|mi|4.0|16.0|36.0|0.0|0.0|");
    ASSERT_EQ(m_messages.Texts().size(), 1);
    EXPECT_TRUE(m_messages.Texts().at(0).endsWith(QStringLiteral("übernommen:\n0 + 500  li\n")));
}

} // namespace
