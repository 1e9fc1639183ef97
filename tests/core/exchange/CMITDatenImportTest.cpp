/*
 * Tests of CMITDatenImport, which turns the points CMITDatei read into measurement sheets,
 * measurements and points of one work item in the fixture's database. Each test reads a device
 * file, mostly one written from Reading rows by Read. It passes the read verdict, the error text
 * and the point array to Run, whose Ergebnis reports the sheets made and whether the station range
 * changed. The tests check the stored sheets and the measurement rows, which Messungen renders as
 * running number, station, position, five series values and remark. They also check the held point
 * list and the messages shown. Refusals and failed writes must leave Dump, the database's modified
 * flag and the work item unchanged.
 */
#include "ImportFixture.h"

#include "core/evaluation/CMesspunkt.h"
#include "core/evaluation/Messwert.h"
#include "core/exchange/CMITDatei.h"
#include "core/exchange/CMITDatenImport.h"
#include "core/model/CBLObjekt.h"
#include "core/model/NumberText.h"
#include "core/platform/DaoStatement.h"
#include "core/workitem/BauleistungPruefung.h"
#include "support/TestFiles.h"

#include "Mutations.h"

#include <QFile>

namespace {

// One device record as text. The depth is in mm as the device writes it, and the import stores it
// divided by ten.
struct Reading
{
    const char* ort;
    const char* station;
    const char* tiefe; // mm
    const char* text;
    const char* schicht;
    const char* lza;
};

class CMITDatenImportTest : public ImportFixture
{
protected:
    // Every test starts with one stored work item in m_bl.
    void SetUp() override
    {
        ImportFixture::SetUp();
        m_bl = Store(Bauleistung());
    }

    // The readings as a device file with a header line, read as the dialog
    // reads the chosen file.
    CMITDatei Read(const std::vector<Reading>& readings)
    {
        // The header has eight fields and each record has nine, so the reader takes the second
        // line as the first record.
        QStringList lines{QStringLiteral("Nr;Datum;Zeit;Ort;Tiefe;Text;Schicht;Lage")};
        int nr = 0;
        for (const Reading& r : readings) {
            // Place and station are joined with a colon so that ParseLine splits them apart again.
            // Records are numbered from 1.
            lines << QStringLiteral("%1;01.06.2023;08:00;%2:%3;%4;%5;%6;%7;MIT")
                         .arg(++nr)
                         .arg(QString::fromUtf8(r.ort), QString::fromUtf8(r.station),
                              QString::fromUtf8(r.tiefe), QString::fromUtf8(r.text),
                              QString::fromUtf8(r.schicht), QString::fromUtf8(r.lza));
        }
        CMITDatei datei;
        // EXPECT rather than ASSERT, because gtest's ASSERT needs a function returning void.
        EXPECT_TRUE(datei.Read(WriteLines(m_dir, QStringLiteral("import.mit"), lines)));
        return datei;
    }

    CMITDatenImport::Ergebnis Import(const std::vector<Reading>& readings)
    {
        CMITDatei datei = Read(readings);
        // Runs as for a file read without error, with every point unselected.
        return CMITDatenImport(m_db, m_bl).Run(true, QString(), datei.m_arrPunkte);
    }

    // The work-item dialog's OK without a change accepts the range: its
    // stations as the dialog shows them, with the objects it holds.
    void ExpectTheDialogAcceptsTheRangeAsShown()
    {
        BauleistungEingaben eingaben;
        // The range is formatted as the dialog shows it, so any rounding in that format is part of
        // the check.
        eingaben.anfang = m_bl.FormatStation(m_bl.Station_Anfang);
        eingaben.ende = m_bl.FormatStation(m_bl.Station_Ende);
        BauleistungPruefung pruefung(m_db);
        // CheckStationRange must accept the range together with the stored objects. Otherwise its
        // message is printed.
        EXPECT_TRUE(pruefung.CheckStationRange(eingaben, m_bl, false)) << pruefung.Meldung().toStdString();
    }

public:
    // A further work item "Los <n>", stored.
    CBauleistung Neu(int n)
    {
        CBauleistung bl = Bauleistung();
        // Each n gives a name of its own, for example "Los 101" for n 1.
        bl.Name = QStringLiteral("Los %1").arg(n + 100);
        return Store(bl);
    }
    // Public so that ImportIntoNewWorkItem, a free function, can reach the fixture's protected
    // queries.
    std::vector<CAufmassblatt> BlaetterOf(int32_t id) { return Blaetter(id); }
    QStringList MessungenOf(int32_t id, int32_t blatt) { return Messungen(id, blatt); }

protected:
    CBauleistung m_bl;
};

// Imports a file into a fresh work item. A refused file yields one "refused: " entry with Read's
// error. Otherwise there is one string per sheet: place, range with three decimals, and its
// measurements joined by "; ".
QStringList ImportIntoNewWorkItem(CMITDatenImportTest& test, CDb& db, const QString& path, int n)
{
    CBauleistung bl = test.Neu(n);
    CMITDatei datei;
    if (!datei.Read(path))
        return {QStringLiteral("refused: ") + datei.Fehler()};
    CMITDatenImport(db, bl).Run(true, QString(), datei.m_arrPunkte);
    QStringList stored;
    for (const CAufmassblatt& blatt : test.BlaetterOf(bl.Bauleistung_ID)) {
        stored << QStringLiteral("%1 %2-%3: ")
                          .arg(blatt.Ort, FormatFixed(blatt.Station_Anfang, 3), FormatFixed(blatt.Station_Ende, 3))
                      + test.MessungenOf(bl.Bauleistung_ID, blatt.Aufmassblatt_ID).join(QStringLiteral("; "));
    }
    return stored;
}

TEST_F(CMITDatenImportTest, PlacesABAGiveTwoSheetsInFileOrder)
{
    // Places A, B, A give one sheet per place, in the order first met.
    const auto result = Import({{"A", "0 km200 m", "41", "", "D", "L"},
                                {"B", "0 km300 m", "40", "", "D", "M"},
                                {"A", "0 km250 m", "42", "", "D", "R"}});
    EXPECT_EQ(result.nBlaetter, 2);
    EXPECT_FALSE(result.bStationGeaendert);
    const auto blaetter = Blaetter(m_bl.Bauleistung_ID);
    ASSERT_EQ(blaetter.size(), 2u);
    const CAufmassblatt& a = blaetter[0];
    EXPECT_EQ(a.Ort, "A");
    // Sheets are numbered 1 and 2 in that order.
    EXPECT_EQ(a.LfdNr, 1);
    EXPECT_EQ(a.Bemerkungen, "MIT Import A");
    EXPECT_FLOAT_EQ(a.Station_Anfang, 0.2f);
    // Sheet A spans the stations of its readings, 0.2 to 0.25.
    EXPECT_FLOAT_EQ(a.Station_Ende, 0.25f);
    EXPECT_EQ(a.aufgestellt_am, kNow);
    EXPECT_EQ(a.LastKalDate, kNow);
    EXPECT_EQ(a.angelegt_am, kNow);
    EXPECT_EQ(a.GeraeteTyp_ID, 0);
    // Code "D" has mask 1 and fills the first series only.
    EXPECT_EQ(std::vector<int>({a.MessType1, a.MessType2, a.MessType3, a.MessType4, a.MessType5}),
              std::vector<int>({1, 0, 0, 0, 0}));
    // Measurements are numbered across sheets: A's readings at 0.2 and 0.25 take 1 and 2, and B's
    // at 0.3 takes 3. L and R appear as the scheme's "li" and "re", and 41 mm as 4.1.
    EXPECT_EQ(Messungen(m_bl.Bauleistung_ID, a.Aufmassblatt_ID),
              QStringList({"1|0.200|li|4.1|0.0|0.0|0.0|0.0|", "2|0.250|re|4.2|0.0|0.0|0.0|0.0|"}));
    const CAufmassblatt& b = blaetter[1];
    EXPECT_EQ(b.Ort, "B");
    EXPECT_EQ(b.LfdNr, 2);
    EXPECT_EQ(Messungen(m_bl.Bauleistung_ID, b.Aufmassblatt_ID),
              QStringList({"3|0.300|mi|4.0|0.0|0.0|0.0|0.0|"}));
    // A range that already holds every reading shows no message.
    EXPECT_TRUE(m_messages.Texts().isEmpty());
    EXPECT_TRUE(m_db.m_bModified);
    EXPECT_EQ(m_db.GetMesspunktCount(), 3) << "the point list is reloaded";
}

// Every entry of the held point list with all it carries, to compare the
// list an import leaves with the one a reload reads.
QStringList PunktListe(const CDb& db)
{
    QStringList entries;
    for (const CMesspunkt& p : db.m_Messpunkte) {
        // The sum of the six areas keeps the entry short and still differs when any area differs.
        entries << QStringLiteral("%1|%2|%3|%4|%5|%6|%7 %8 %9 %10 %11 %12|%13|%14 %15 %16 %17 %18|%19")
                       .arg(p.Bauleistung_ID)
                       .arg(double(p.LfdNr))
                       .arg(double(p.Station))
                       .arg(p.LZA, p.Bemerkungen)
                       .arg(p.m_nAufmassblattID)
                       .arg(double(p.m_fDeckschicht))
                       .arg(double(p.m_fBinderschicht))
                       .arg(double(p.m_fTragschicht1))
                       .arg(double(p.m_fTragschicht2))
                       .arg(double(p.m_fFundationsschicht))
                       .arg(int(p.m_bGekappt))
                       .arg(double(p.Flaeche_DS + p.Flaeche_BS + p.Flaeche_TS + p.Flaeche_TS2 + p.Flaeche_Decke
                                   + p.Flaeche_Gesamt))
                       .arg(p.Hoehe3)
                       .arg(p.HoeheDeckbuch)
                       .arg(p.HoeheDecke)
                       .arg(p.Hoehe4)
                       .arg(p.Hoehe5)
                       .arg(p.LageZurAchse);
    }
    return entries;
}

TEST_F(CMITDatenImportTest, PointListAfterTheImportIsWhatAReloadReads)
{
    const std::vector<Reading> erste = {{"A", "0 km200 m", "41", "", "D", "L"},
                                        {"A", "0 km200 m", "120", "", "DB", "L"},
                                        {"B", "0 km300 m", "40", "", "D", "M"}};
    const std::vector<Reading> zweite = {{"C", "0 km400 m", "43", "", "D", "R"},
                                         {"C", "0 km450 m", "44", "", "D", "R"}};
    struct Case
    {
        const char* was;
        bool freierPunkt; // a point no sheet measured, behind the first import's
    };
    // In the first case the second import's points go behind every existing number. The second
    // case adds a point that no sheet measured, LfdNr 3 at 0.35, between the two imports, so the
    // new points at 0.4 and 0.45 come among existing numbers.
    for (const Case c : {Case{"new runs behind every number", false}, Case{"a run among the numbers", true}}) {
        // Emptying the tables and reloading the held list lets each case start from nothing.
        for (const char* table : {"Messung", "Messpunkt", "Aufmassblatt"})
            Sql(QStringLiteral("DELETE FROM \"%1\"").arg(QLatin1String(table)));
        m_db.LoadMesspunkte(m_bl.Bauleistung_ID, true);
        Import(erste);
        // The first import's two readings at 0.2 share one point, and B's reading at 0.3 makes the
        // second.
        ASSERT_EQ(m_db.GetMesspunktCount(), 2) << c.was;
        if (c.freierPunkt) {
            Sql(QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA, Bemerkungen) "
                               "VALUES (?, 3, 0.35, 'mi', 'frei')"),
                {m_bl.Bauleistung_ID});
        }
        Import(zweite);
        // After the import, the held list must equal, entry by entry, what a reload from the
        // database reads.
        const QStringList gehalten = PunktListe(m_db);
        m_db.LoadMesspunkte(m_bl.Bauleistung_ID, true);
        EXPECT_EQ(gehalten, PunktListe(m_db)) << c.was;
        EXPECT_EQ(m_db.GetMesspunktCount(), 4) << c.was;
    }
}

TEST_F(CMITDatenImportTest, RemarkCollectsTheTextWheneverItChanges)
{
    Import({{"A", "0 km200 m", "41", "X", "D", "L"},
            {"A", "0 km210 m", "41", "X", "D", "L"},
            {"A", "0 km220 m", "41", "Y", "D", "L"},
            {"A", "0 km230 m", "41", "X", "D", "L"}});
    // The remark starts with "MIT Import" and the place. It appends the text each time it differs
    // from the reading before, so X, X, Y, X gives "X Y X".
    EXPECT_EQ(Blaetter(m_bl.Bauleistung_ID).at(0).Bemerkungen, "MIT Import A X Y X");
}

TEST_F(CMITDatenImportTest, LaterReadingOfASeriesWinsAndTheOldValueGoesToTheRemark)
{
    Import({{"A", "0 km200 m", "41", "", "D", "L"},
            {"A", "0 km200 m", "43", "", "D", "L"},
            {"A", "0 km200 m", "43", "", "D", "L"},
            {"A", "0 km200 m", "120", "", "DB", "L"},
            {"A", "0 km200 m", "125", "", "DB", "L"}});
    const auto blatt = Blaetter(m_bl.Bauleistung_ID).at(0);
    EXPECT_EQ(Messungen(m_bl.Bauleistung_ID, blatt.Aufmassblatt_ID),
              QStringList({"1|0.200|li|4.3|12.5|0.0|0.0|0.0|?? 4.1 ?? 12.0"}));
}

TEST_F(CMITDatenImportTest, SeriesFollowTheCodeOrderAndSkipTheMissingBinderCourse)
{
    struct Case
    {
        std::vector<const char*> codes;
        bool binder;
        std::vector<int> masks;
    };
    // Codes map to masks D 1, B 2, DB 3, T 8, DT 9, BT 10 and DBT 11, and the five series columns
    // list them ascending. Without a binder course the second column stays 0 and the rest move
    // right: BT, D, DB gives 1, 3, 10 with a binder course and 1, 0, 3, 10 without. "X" and lower
    // case "db" are no codes.
    const Case cases[] = {
        {{"BT", "D", "DB"}, true, {1, 3, 10, 0, 0}},
        {{"BT", "D", "DB"}, false, {1, 0, 3, 10, 0}},
        // At most five masks, in the order met: "DB" comes sixth and is left out.
        {{"DBT", "T", "DT", "B", "D", "DB"}, true, {1, 2, 8, 9, 11}},
        {{"DBT", "T", "DT", "B", "D", "DB"}, false, {1, 0, 2, 8, 9}},
        {{"X", "db"}, true, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The tables are emptied so that each case's sheet is the only one.
        for (const char* table : {"Aufmassblatt", "Messung", "Messpunkt"})
            Sql(QStringLiteral("DELETE FROM \"%1\"").arg(QLatin1String(table)));
        // A nonzero binder course id gives the work item a binder course, and zero gives none.
        m_bl.Binderschicht_ID = c.binder ? 3 : 0;
        std::vector<Reading> readings;
        for (const char* code : c.codes)
            readings.push_back({"A", "0 km200 m", "40", "", code, "M"});
        Import(readings);
        const CAufmassblatt blatt = Blaetter(m_bl.Bauleistung_ID).at(0);
        EXPECT_EQ(std::vector<int>({blatt.MessType1, blatt.MessType2, blatt.MessType3,
                                    blatt.MessType4, blatt.MessType5}),
                  c.masks)
            << c.codes.front() << " binder " << c.binder;
    }
}

TEST_F(CMITDatenImportTest, LettersTakeTheSchemesNamesOnlyWhenItHasThem)
{
    Import({{"A", "0 km200 m", "40", "", "D", "R"},
            {"A", "0 km200 m", "41", "", "D", "L"},
            {"A", "0 km200 m", "42", "", "D", "M"},
            {"A", "0 km200 m", "43", "", "D", "X"}});
    const auto blatt = Blaetter(m_bl.Bauleistung_ID).at(0);
    // Rows are sorted by station, then by position in the scheme (li, mi, re). "X", which the
    // scheme lacks, comes first and keeps its letter.
    EXPECT_EQ(Messungen(m_bl.Bauleistung_ID, blatt.Aufmassblatt_ID),
              QStringList({"1|0.200|X|4.3|0.0|0.0|0.0|0.0|", "2|0.200|li|4.1|0.0|0.0|0.0|0.0|",
                           "3|0.200|mi|4.2|0.0|0.0|0.0|0.0|", "4|0.200|re|4.0|0.0|0.0|0.0|0.0|"}))
        << "by station, then by position in the scheme; a position the scheme lacks first";
}

TEST_F(CMITDatenImportTest, PositionsTheSchemeLacksStayApart)
{
    // With this scheme, L and M keep their letters, and each yields its own measurement at the
    // same station.
    m_bl.LZA_ID = kLinksRechts;
    Import({{"A", "0 km200 m", "40", "", "D", "L"}, {"A", "0 km200 m", "41", "", "D", "M"}});
    const auto blatt = Blaetter(m_bl.Bauleistung_ID).at(0);
    EXPECT_EQ(Messungen(m_bl.Bauleistung_ID, blatt.Aufmassblatt_ID),
              QStringList({"1|0.200|L|4.0|0.0|0.0|0.0|0.0|", "2|0.200|M|4.1|0.0|0.0|0.0|0.0|"}));
}

TEST_F(CMITDatenImportTest, DescendingWorkItemOrdersFromTheEnd)
{
    // As the work-item dialog stores it before the import.
    m_bl.SetFlag16(true);
    ASSERT_TRUE(m_db.UpdateBauleistung(m_bl));
    Import({{"A", "0 km200 m", "40", "", "D", "L"},
            {"A", "0 km400 m", "41", "", "D", "R"},
            {"A", "0 km400 m", "42", "", "D", "L"}});
    const auto blatt = Blaetter(m_bl.Bauleistung_ID).at(0);
    // With the descending flag, numbering starts at the highest station: 0.4 comes before 0.2, and
    // within 0.4 li comes before re.
    EXPECT_EQ(Messungen(m_bl.Bauleistung_ID, blatt.Aufmassblatt_ID),
              QStringList({"1|0.400|li|4.2|0.0|0.0|0.0|0.0|", "2|0.400|re|4.1|0.0|0.0|0.0|0.0|",
                           "3|0.200|li|4.0|0.0|0.0|0.0|0.0|"}));
}

TEST_F(CMITDatenImportTest, ReadingsBeyondTheRangeWidenTheStoredWorkItem)
{
    // Readings at 0.05 and 0.95 lie outside the stored range, which widens to exactly these
    // outermost readings.
    const auto result = Import({{"A", "0 km50 m", "40", "", "D", "L"},
                                {"B", "0 km950 m", "40", "", "D", "L"}});
    EXPECT_TRUE(result.bStationGeaendert);
    EXPECT_FLOAT_EQ(m_bl.Station_Anfang, 0.05f);
    EXPECT_FLOAT_EQ(m_bl.Station_Ende, 0.95f);
    // The widened range is stored in the database, not only set in m_bl.
    CBauleistung stored;
    stored.Bauleistung_ID = m_bl.Bauleistung_ID;
    ASSERT_TRUE(m_db.GetBauleistung(stored));
    EXPECT_FLOAT_EQ(stored.Station_Anfang, 0.05f);
    EXPECT_FLOAT_EQ(stored.Station_Ende, 0.95f);
    EXPECT_EQ(m_messages.Texts(),
              QStringList({"Die Stationierung der Bauleistung wurde auf 0 + 050 - 0 + 950 angepasst\n"}));
    EXPECT_EQ(m_messages.Shown().at(0).icon, MsgIcon::None);
}

TEST_F(CMITDatenImportTest, ReadingsBeforeKmZeroMoveTheStartBelowZero)
{
    // "%d km%d m": the metres carry the sign below one kilometre.
    const auto result = Import({{"A", "0 km-50 m", "40", "", "D", "L"}, {"A", "-1 km-200 m", "41", "", "D", "M"}});
    EXPECT_TRUE(result.bStationGeaendert);
    CBauleistung stored;
    stored.Bauleistung_ID = m_bl.Bauleistung_ID;
    ASSERT_TRUE(m_db.GetBauleistung(stored));
    EXPECT_FLOAT_EQ(stored.Station_Anfang, -1.2f);
    const CAufmassblatt blatt = Blaetter(m_bl.Bauleistung_ID).at(0);
    EXPECT_FLOAT_EQ(blatt.Station_Anfang, -1.2f);
    EXPECT_FLOAT_EQ(blatt.Station_Ende, -0.05f);
}

TEST_F(CMITDatenImportTest, WideningTakesTheOuterObjectsAlongSoTheWorkItemPassesItsCheck)
{
    const auto objekt = [](float von, float bis, const char* name) {
        CBLObjekt o;
        o.Station_Anfang = von;
        o.Station_Ende = bis;
        o.Name = QString::fromUtf8(name);
        return o;
    };
    struct Case
    {
        std::vector<CBLObjekt> objekte;
        QString meldung;
        QString gespeichert; // the stored objects' ranges
    };
    const QString kBereich = QStringLiteral("Die Stationierung der Bauleistung wurde auf 0 + 050 - 0 + 950 angepasst\n");
    // Objects at the range's edges follow the widening. Nord's start moves from 0.1 to 0.05 and
    // Süd's end from 0.9 to 0.95. An object over the whole range takes both changes. Each change
    // gets a line of its own.
    const Case cases[] = {
        {{objekt(0.1f, 0.5f, "Nord"), objekt(0.5f, 0.9f, "Süd")},
         kBereich + QString::fromUtf8("Das Objekt \"Nord\" wurde auf 0 + 050 - 0 + 500 erweitert.\n"
                                      "Das Objekt \"Süd\" wurde auf 0 + 500 - 0 + 950 erweitert.\n"),
         QStringLiteral("0.050-0.500,0.500-0.950")},
        {{objekt(0.1f, 0.9f, "Ganz")},
         kBereich + QStringLiteral("Das Objekt \"Ganz\" wurde auf 0 + 050 - 0 + 950 erweitert.\n"),
         QStringLiteral("0.050-0.950")},
    };
    for (const Case& c : cases) {
        m_messages.Clear();
        // The range is reset and stored before each case, so both cases start at 0.1 to 0.9.
        m_bl.Station_Anfang = 0.1f;
        m_bl.Station_Ende = 0.9f;
        ASSERT_TRUE(m_db.UpdateBauleistung(m_bl));
        // The objects go through the held list into the database, and the list is then cleared, so
        // the import finds them only as stored.
        m_db.ClearObjekte();
        for (const CBLObjekt& o : c.objekte)
            m_db.AppendObjekt(o);
        ASSERT_TRUE(m_db.SaveObjekte(m_bl.Bauleistung_ID));
        m_db.ClearObjekte();

        Import({{"A", "0 km50 m", "40", "", "D", "L"}, {"B", "0 km950 m", "40", "", "D", "L"}});
        EXPECT_EQ(m_messages.Texts(), QStringList({c.meldung}));
        // Reads the stored ranges with three decimals in object order, for example
        // "0.050-0.500,0.500-0.950".
        DaoStatement gespeichert(m_db.m_db.Handle(),
                                 QStringLiteral("SELECT group_concat(printf('%.3f-%.3f', Station_Anfang, "
                                                "Station_Ende), ',') FROM (SELECT * FROM Objekt "
                                                "WHERE Bauleistung_ID = ? ORDER BY LfdNr)"),
                                 "test");
        gespeichert.Bind(1, m_bl.Bauleistung_ID);
        ASSERT_TRUE(gespeichert.Step());
        EXPECT_EQ(gespeichert.ColumnText(0), c.gespeichert);
        // The widened range, with the objects taken along, must pass the dialog's check.
        ExpectTheDialogAcceptsTheRangeAsShown();
    }
}

// With profile numbers the station fields show and read whole numbers: the
// range widens to the whole numbers around the readings, is stored and named
// so, and the dialog's OK accepts it as shown, its objects taken along.
TEST_F(CMITDatenImportTest, ProfileNumbersWidenToWholeNumbersTheDialogAccepts)
{
    const QString kOrte = TestDataPath(QStringLiteral("exchange/mit_orte.mit"));
    struct Case
    {
        const char* was;
        float anfang, ende;          // the stored range before
        std::vector<Reading> lesungen; // none: the device file of the places
        bool objekt;                 // one object over the range before
        QString meldung;
        float neuAnfang, neuEnde;
    };
    // The places file's readings, 0.1 to 0.3 km, widen 0–0 to 0–1. Readings at -0.05 and 2.3 widen
    // 1–2 to -1 and 3. A reading at exactly 5 km gives the end 5, not 6.
    const Case cases[] = {
        {"the places into 0 - 0", 0, 0, {}, false,
         QStringLiteral("Die Stationierung der Bauleistung wurde auf 0 - 1 angepasst\n"), 0, 1},
        {"an object taken along", 0, 0, {}, true,
         QStringLiteral("Die Stationierung der Bauleistung wurde auf 0 - 1 angepasst\n"
                        "Das Objekt \"Ganz\" wurde auf 0 - 1 erweitert.\n"),
         0, 1},
        {"below zero and beyond", 1, 2, {{"A", "0 km-50 m", "40", "", "D", "L"}, {"A", "2 km300 m", "40", "", "D", "L"}},
         false, QStringLiteral("Die Stationierung der Bauleistung wurde auf -1 - 3 angepasst\n"), -1, 3},
        {"a whole station stays", 1, 2, {{"A", "5 km0 m", "40", "", "D", "L"}}, false,
         QStringLiteral("Die Stationierung der Bauleistung wurde auf 1 - 5 angepasst\n"), 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        m_messages.Clear();
        // The pointer difference is the case index, so each case gets a fresh work item.
        m_bl = Neu(static_cast<int>(&c - cases));
        m_bl.ProfilNr = true;
        m_bl.Station_Anfang = c.anfang;
        m_bl.Station_Ende = c.ende;
        ASSERT_TRUE(m_db.UpdateBauleistung(m_bl));
        m_db.ClearObjekte();
        if (c.objekt) {
            m_db.AppendObjekt(CBLObjekt{-1, 0, c.anfang, c.ende, QStringLiteral("li"), true, QStringLiteral("Ganz")});
            ASSERT_TRUE(m_db.SaveObjekte(m_bl.Bauleistung_ID));
            m_db.ClearObjekte();
        }
        if (c.lesungen.empty()) {
            CMITDatei datei;
            ASSERT_TRUE(datei.Read(kOrte));
            CMITDatenImport(m_db, m_bl).Run(true, QString(), datei.m_arrPunkte);
        } else {
            Import(c.lesungen);
        }
        EXPECT_EQ(m_messages.Texts(), QStringList({c.meldung}));
        CBauleistung stored;
        stored.Bauleistung_ID = m_bl.Bauleistung_ID;
        ASSERT_TRUE(m_db.GetBauleistung(stored));
        // Exact equality, because whole numbers are stored as whole numbers.
        EXPECT_EQ(stored.Station_Anfang, c.neuAnfang);
        EXPECT_EQ(stored.Station_Ende, c.neuEnde);
        EXPECT_EQ(m_bl.Station_Anfang, c.neuAnfang);
        EXPECT_EQ(m_bl.Station_Ende, c.neuEnde);
        ExpectTheDialogAcceptsTheRangeAsShown();
    }
}

// A whole profile number beyond the readings that the station fields could
// not hold refuses the import: nothing is stored, the range stays.
TEST_F(CMITDatenImportTest, ProfileNumberTheFieldsCannotHoldRefusesTheImport)
{
    struct Case
    {
        const char* station;
        QString meldung;
    };
    const QString kNicht = QString::fromUtf8("Stationswerte müssen kleiner als 10.000 km sein!\n"
                                             "Die Messwerte können nicht importiert werden!");
    // 9999.5 km rounds outward to 10000 and -9999.001 km rounds to -10000. Both lie beyond what
    // the station fields hold, so the message names the range the import would need and refuses
    // it.
    const Case cases[] = {
        {"9999 km500 m", QString::fromUtf8("Die Stationierung der Bauleistung müsste auf 0 - 10000 angepasst "
                                           "werden.\n") + kNicht},
        {"-9999 km-1 m", QString::fromUtf8("Die Stationierung der Bauleistung müsste auf -10000 - 9999 "
                                           "angepasst werden.\n") + kNicht},
    };
    m_bl.ProfilNr = true;
    m_bl.Station_Anfang = 0;
    m_bl.Station_Ende = 9999;
    ASSERT_TRUE(m_db.UpdateBauleistung(m_bl));
    const QString before = Dump();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station);
        m_messages.Clear();
        const auto result = Import({{"A", "5 km0 m", "40", "", "D", "L"}, {"B", c.station, "40", "", "D", "L"}});
        EXPECT_EQ(m_messages.Texts(), QStringList({c.meldung}));
        EXPECT_EQ(result.nBlaetter, 0);
        EXPECT_FALSE(result.bStationGeaendert);
        // A refusal stores nothing: the dump, m_bl's range 0 to 9999 and the result all stay as
        // before.
        EXPECT_EQ(Dump(), before);
        EXPECT_EQ(m_bl.Station_Anfang, 0.0f);
        EXPECT_EQ(m_bl.Station_Ende, 9999.0f);
    }
}

TEST_F(CMITDatenImportTest, BrokenFilesAreRefusedWithTheirMessageAndChangeNothing)
{
    const QString kFormat = QStringLiteral("Die ausgewählte Datei hat nicht das richtige Format!\n"
                                           "Die Messwerte können nicht importiert werden!");
    const auto zeile = [](const char* text) {
        return QString::fromUtf8(text) + QStringLiteral("\nDie Messwerte können nicht importiert werden!");
    };
    // UTF-16 and NUL bytes give the general format message. The other refusals name the line, the
    // field, the value and either the allowed range or the characters, with their code points,
    // that the program's files cannot hold.
    const std::pair<const char*, QString> cases[] = {
        {"mit_utf16.mit", kFormat},
        {"mit_nul_byte.mit", kFormat},
        {"mit_tiefe_1e308.mit", zeile("Zeile 3: Die Tiefe \"1e308\"\nist keine Zahl von 0 bis unter 10.000 mm.")},
        {"mit_tiefe_nan.mit", zeile("Zeile 3: Die Tiefe \"nan\"\nist keine Zahl von 0 bis unter 10.000 mm.")},
        {"mit_tiefe_negativ.mit", zeile("Zeile 3: Die Tiefe \"-41\"\nist keine Zahl von 0 bis unter 10.000 mm.")},
        {"mit_tiefe_10000mm.mit", zeile("Zeile 3: Die Tiefe \"10000\"\nist keine Zahl von 0 bis unter 10.000 mm.")},
        {"mit_station_10000km.mit",
         zeile("Zeile 4: Die Station \"10000 km0 m\"\nliegt nicht zwischen -10.000 und 10.000 km.")},
        {"mit_station_minus_10000km.mit",
         zeile("Zeile 5: Die Station \"-9999 km-1000 m\"\nliegt nicht zwischen -10.000 und 10.000 km.")},
        // Saved as UTF-8 with texts the program's files cannot hold; the
        // umlauts, "ß" and "€" of the lines before them pass.
        {"mit_ort_utf8_fremde_zeichen.mit",
         zeile("Zeile 3: Der Ort \"Łódź\"\nenthält die Zeichen \"Ł\" (U+0141) und \"ź\" (U+017A),\n"
               "die die Dateien des Programms (Archiv, CSV) nicht aufnehmen können.")},
        {"mit_text_utf8_fremdes_zeichen.mit",
         zeile("Zeile 3: Der Text \"Riss ✓\"\nenthält das Zeichen \"✓\" (U+2713),\n"
               "das die Dateien des Programms (Archiv, CSV) nicht aufnehmen können.")},
        {"mit_lage_utf8_fremdes_zeichen.mit",
         zeile("Zeile 3: Die Lage zur Achse \"Ⅼ\"\nenthält das Zeichen \"Ⅼ\" (U+216C),\n"
               "das die Dateien des Programms (Archiv, CSV) nicht aufnehmen können.")},
    };
    const QString before = Dump();
    for (const auto& [file, meldung] : cases) {
        m_messages.Clear();
        // As the file dialog hands the chosen file over.
        CMITDatei datei;
        const bool formatOK = datei.Read(TestDataPath(QStringLiteral("exchange/broken/") + QLatin1String(file)));
        EXPECT_FALSE(formatOK) << file;
        // An empty array shows that Run's message comes only from the format flag and the error
        // text.
        CArrayMITPkt keine;
        const auto result = CMITDatenImport(m_db, m_bl).Run(formatOK, datei.Fehler(), keine);
        EXPECT_EQ(result.nBlaetter, 0) << file;
        EXPECT_EQ(m_messages.Texts(), QStringList({meldung})) << file;
        EXPECT_EQ(Dump(), before) << file;
        // Nothing was written, so the database stays unmodified.
        EXPECT_FALSE(m_db.m_bModified) << file;
    }
}

// A depth is refused from where the sheet would show it as 1,000 cm or more
// with its one decimal, saying so below 10,000 mm; below that it is stored
// and shown as read.
TEST_F(CMITDatenImportTest, DepthsTheSheetWouldShowAs1000CmAreRefused)
{
    const char* const kAls1000 = " mm\nwürde im Aufmaßblatt als 1000,0 cm angezeigt.\nMesswerte müssen "
                                 "kleiner als 1.000 cm sein.";
    const char* const kKeineZahl = "\nist keine Zahl von 0 bis unter 10.000 mm.";
    struct Fall
    {
        const char* tiefe;   // mm, as the device writes it
        const char* gezeigt; // the sheet's text; nullptr: refused
        const char* grund;   // the refusal after the quoted depth
    };
    // The sheet shows depth in cm with one decimal. 9999.449 mm is 999.9449 cm, shown as 999.9 and
    // stored. 9999.45 mm is 999.945 cm, which would show as 1000.0, so it is refused for that
    // reason. 10000 mm already lies outside the number range.
    const Fall faelle[] = {
        {"9999.4", "999.9", nullptr},   {"9999,44", "999.9", nullptr}, {"9999.449", "999.9", nullptr},
        {"9999.45", nullptr, kAls1000}, {"9999.5", nullptr, kAls1000}, {"9999,99", nullptr, kAls1000},
        {"10000", nullptr, kKeineZahl},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tiefe);
        m_messages.Clear();
        const QString tiefe = QString::fromLatin1(f.tiefe);
        CMITDatei datei;
        const bool gelesen = datei.Read(WriteLines(
            m_dir, QStringLiteral("tiefe.mit"),
            {QStringLiteral("1;01.06.2023;08:00:10;A:0 km100 m;%1;;D;L;MIT-SCAN").arg(tiefe)}));
        // Each case imports into a work item of its own, so a sheet stored by an earlier case
        // cannot count for a later one.
        CBauleistung bl = Neu(++n);
        CMITDatenImport(m_db, bl).Run(gelesen, datei.Fehler(), datei.m_arrPunkte);
        const auto blaetter = Blaetter(bl.Bauleistung_ID);
        if (!f.gezeigt) {
            EXPECT_FALSE(gelesen);
            EXPECT_EQ(m_messages.Texts(),
                      QStringList({QStringLiteral("Zeile 1: Die Tiefe \"%1\"").arg(tiefe) + QString::fromUtf8(f.grund)
                                   + QStringLiteral("\nDie Messwerte können nicht importiert werden!")}));
            EXPECT_TRUE(blaetter.empty());
            continue;
        }
        ASSERT_EQ(blaetter.size(), 1u);
        DaoStatement wert(m_db.m_db.Handle(), QStringLiteral("SELECT Schicht1 FROM Messung WHERE Aufmassblatt_ID = ?"),
                          "test");
        wert.Bind(1, blaetter[0].Aufmassblatt_ID);
        ASSERT_TRUE(wert.Step());
        // FormatThickness of the stored first series value must give the text the sheet shows.
        EXPECT_EQ(FormatThickness(wert.ColumnDouble(0)), QString::fromLatin1(f.gezeigt));
        EXPECT_TRUE(m_messages.Texts().isEmpty());
    }
}

// The device file of the places with the depth of its line 3 replaced: a
// depth the sheet would show as 1,000 cm says so, every other refusal keeps
// its range, and the database stays as it was.
TEST_F(CMITDatenImportTest, ARefusedDepthNamesWhyItIsNoDepth)
{
    QFile original(TestDataPath(QStringLiteral("exchange/mit_orte.mit")));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray clean = original.readAll();
    const QByteArray zeile3 = "A:0 km100 m;123;";
    ASSERT_EQ(clean.count(zeile3), 1);
    const QString kNicht = QStringLiteral("\nDie Messwerte können nicht importiert werden!");
    const std::pair<const char*, QString> faelle[] = {
        {"9999,5", QString::fromUtf8("Zeile 3: Die Tiefe \"9999,5\" mm\nwürde im Aufmaßblatt als 1000,0 cm "
                                     "angezeigt.\nMesswerte müssen kleiner als 1.000 cm sein.")
                       + kNicht},
        {"abc", QStringLiteral("Zeile 3: Die Tiefe \"abc\"\nist keine Zahl von 0 bis unter 10.000 mm.") + kNicht},
        {"-1", QStringLiteral("Zeile 3: Die Tiefe \"-1\"\nist keine Zahl von 0 bis unter 10.000 mm.") + kNicht},
        {"10000", QStringLiteral("Zeile 3: Die Tiefe \"10000\"\nist keine Zahl von 0 bis unter 10.000 mm.") + kNicht},
    };
    const QString before = Dump();
    for (const auto& [tiefe, meldung] : faelle) {
        SCOPED_TRACE(tiefe);
        m_messages.Clear();
        QByteArray bytes = clean;
        bytes.replace(zeile3, QByteArray("A:0 km100 m;") + tiefe + ";");
        const QString path = m_dir.File(QStringLiteral("tiefe.mit"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        CMITDatei datei;
        const bool gelesen = datei.Read(path);
        EXPECT_FALSE(gelesen);
        const auto result = CMITDatenImport(m_db, m_bl).Run(gelesen, datei.Fehler(), datei.m_arrPunkte);
        EXPECT_EQ(result.nBlaetter, 0);
        EXPECT_EQ(m_messages.Texts(), QStringList({meldung}));
        EXPECT_EQ(Dump(), before);
        EXPECT_FALSE(m_db.m_bModified);
    }
}

// Everything the import of the file stores in a work item of its own: per
// sheet its place, range and measurements.
QStringList ImportIntoNewWorkItem(CMITDatenImportTest& test, CDb& db, const QString& path, int n);

TEST_F(CMITDatenImportTest, NoBreakSpacesAndTheEndOfFileMarkReadAsTheCleanFile)
{
    const QByteArray clean = [] {
        QFile file(TestDataPath(QStringLiteral("exchange/mit_orte.mit")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_TRUE(clean.contains(";41;") && clean.contains(";123;"));
    QByteArray nbsp = clean;
    // replace returns the array, so both changes go in one chain: a no-break space before 41, and
    // before 123 a space and a no-break space plus one after it.
    nbsp.replace(";41;", ";\xA0" "41;").replace(";123;", "; \xA0" "123\xA0;");
    // The first three variants must import like the clean file: no-break spaces around depths, the
    // end-of-file byte at the end, and that byte followed by a further record and an empty line
    // that are not read. The fourth puts the byte before the last record.
    const QByteArray variants[] = {
        nbsp,
        clean + "\x1A",
        clean + "\x1A" "5;01.06.2023;08:10;C:0 km900 m;99;;D;L;x\r\n\r\n",
        clean.left(clean.indexOf("4;01.06")) + "\x1A" + clean.mid(clean.indexOf("4;01.06")),
    };
    const auto write = [&](const QByteArray& bytes, int n) {
        const QString path = m_dir.File(QStringLiteral("variante%1.mit").arg(n));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    };
    const QStringList expected = ImportIntoNewWorkItem(*this, m_db, write(clean, 0), 0);
    ASSERT_EQ(expected.size(), 2) << expected.join(u'\n').toStdString();
    // In the clean file, sheet A spans 0.1 to 0.15. Its two readings at 0.1 L merge into one
    // measurement with series values 4.1 and 12.3, and R is at 0.15.
    EXPECT_EQ(expected[0], QStringLiteral("A 0.100-0.150: 1|0.100|li|4.1|12.3|0.0|0.0|0.0|; "
                                          "2|0.150|re|4.2|0.0|0.0|0.0|0.0|"))
        << "the clean file";
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(ImportIntoNewWorkItem(*this, m_db, write(variants[n - 1], n), n), expected) << n;
    // The mark ends the file even in the middle: the last reading is not read.
    const QStringList cut = ImportIntoNewWorkItem(*this, m_db, write(variants[3], 4), 4);
    // Cut before the last record, A loses its reading at 0.15 and spans 0.1 to 0.1.
    EXPECT_EQ(cut, QStringList({QStringLiteral("A 0.100-0.100: 1|0.100|li|4.1|12.3|0.0|0.0|0.0|"),
                                QStringLiteral("B 0.300-0.300: 2|0.300|mi|4.0|0.0|0.0|0.0|0.0|")}));
}

TEST_F(CMITDatenImportTest, ReadingWithoutPositionCountsForTheSheetButMakesNoMeasurement)
{
    Import({{"A", "0 km150 m", "40", "Anfang", "DB", ""}, {"A", "0 km200 m", "41", "", "D", "L"}});
    const auto blatt = Blaetter(m_bl.Bauleistung_ID).at(0);
    // The reading without a position still counts: it sets the start at 0.15, adds "Anfang" to the
    // remark and brings its DB series as mask 3, yet makes no measurement.
    EXPECT_EQ(blatt.Bemerkungen, "MIT Import A Anfang ") << "the empty text that follows counts as a change";
    EXPECT_FLOAT_EQ(blatt.Station_Anfang, 0.15f);
    EXPECT_EQ(blatt.MessType2, 3);
    EXPECT_EQ(Messungen(m_bl.Bauleistung_ID, blatt.Aufmassblatt_ID),
              QStringList({"1|0.200|li|4.1|0.0|0.0|0.0|0.0|"}));
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(CMITDatenImportTest, ReadingsWithoutASeriesAreReportedAndTakeNoRunningNumber)
{
    // Without a binder course, mask 3 goes to the third column.
    m_bl.Binderschicht_ID = 0;
    Import({{"A", "0 km200 m", "40", "", "X", "L"},   // no layer code
            {"A", "0 km300 m", "41", "", "D", "L"},
            {"A", "0 km400 m", "42", "", "DB", "L"},  // series of mask 3 kept
            {"A", "0 km500 m", "43", "", "d", "R"}}); // lower case: no code
    const auto blatt = Blaetter(m_bl.Bauleistung_ID).at(0);
    // The readings at 0.2 and 0.5 carry no code. They are left out and counted in one message, and
    // the kept readings take numbers 1 and 2 without gaps. DB's 4.2 lands in the third column.
    EXPECT_EQ(Messungen(m_bl.Bauleistung_ID, blatt.Aufmassblatt_ID),
              QStringList({"1|0.300|li|4.1|0.0|0.0|0.0|0.0|", "2|0.400|li|0.0|0.0|4.2|0.0|0.0|"}));
    EXPECT_EQ(m_messages.Texts(),
              QStringList({"2 Messwerte konnten keiner Messreihe zugeordnet werden und wurden nicht importiert."}));
}

TEST_F(CMITDatenImportTest, NewSheetTakesTheRunningNumbersAfterTheOthers)
{
    Import({{"A", "0 km200 m", "40", "", "D", "L"}, {"A", "0 km300 m", "40", "", "D", "L"}});
    // The second import makes sheet 2 for place B, and its measurements take 3 and 4 after the
    // first sheet's 1 and 2.
    Import({{"B", "0 km100 m", "40", "", "D", "L"}, {"B", "0 km500 m", "40", "", "D", "L"}});
    const auto blaetter = Blaetter(m_bl.Bauleistung_ID);
    ASSERT_EQ(blaetter.size(), 2u);
    EXPECT_EQ(blaetter[1].LfdNr, 2);
    EXPECT_EQ(Messungen(m_bl.Bauleistung_ID, blaetter[1].Aufmassblatt_ID),
              QStringList({"3|0.100|li|4.0|0.0|0.0|0.0|0.0|", "4|0.500|li|4.0|0.0|0.0|0.0|0.0|"}));
    EXPECT_EQ(Count(QStringLiteral("Messpunkt")), 4);
}

TEST_F(CMITDatenImportTest, ForeignOrEmptyFileImportsNothing)
{
    CArrayMITPkt keine;
    CMITDatenImport import(m_db, m_bl);
    // A format flag of false shows the format message. True with no points shows the no-place
    // message. Neither stores anything.
    EXPECT_EQ(import.Run(false, QString(), keine).nBlaetter, 0);
    EXPECT_EQ(import.Run(true, QString(), keine).nBlaetter, 0);
    EXPECT_EQ(m_messages.Texts(),
              QStringList({"Die ausgewählte Datei hat nicht das richtige Format!\n"
                           "Die Messwerte können nicht importiert werden!",
                           "Keinen Ort ausgewählt !!!\nzunächst nur über Vorschau und Auswahl!"}));
    EXPECT_EQ(Count(QStringLiteral("Aufmassblatt")), 0);
    EXPECT_FALSE(m_db.m_bModified);
}

TEST_F(CMITDatenImportTest, OnlyTheChosenPlaceIsImported)
{
    CMITDatei datei = Read({{"A", "0 km200 m", "40", "", "D", "L"},
                            {"B", "0 km300 m", "41", "", "D", "L"},
                            {"B", "0 km950 m", "42", "", "D", "L"}});
    // Only A's reading is selected. B's readings, one of them at 0.95 outside the range, are not
    // imported and do not widen it.
    datei.SelectOrt(QStringLiteral("A"));
    const auto result = CMITDatenImport(m_db, m_bl).Run(true, QString(), datei.m_arrPunkte);
    EXPECT_EQ(result.nBlaetter, 1);
    EXPECT_FALSE(result.bStationGeaendert);
    EXPECT_EQ(Blaetter(m_bl.Bauleistung_ID).at(0).Ort, "A");
    // Run leaves every point unselected.
    for (int i = 0; i < datei.m_arrPunkte.GetSize(); ++i)
        EXPECT_FALSE(datei.m_arrPunkte.GetAt(i)->m_bSelected);
}

TEST_F(CMITDatenImportTest, FailedWriteKeepsNothing)
{
    // A second sheet with points behind the new one, so the import also moves numbers.
    Import({{"A", "0 km200 m", "40", "", "D", "L"}});
    m_messages.Clear();
    // For each table in turn, a trigger makes its insert fail, or for Bauleistung its update. The
    // earlier triggers are dropped first, so only one table fails per round.
    for (const char* table : {"Messpunkt", "Messung", "Aufmassblatt", "Bauleistung"}) {
        Sql(QStringLiteral("DROP TRIGGER IF EXISTS \"fail_INSERT_Messpunkt\""));
        Sql(QStringLiteral("DROP TRIGGER IF EXISTS \"fail_INSERT_Messung\""));
        Sql(QStringLiteral("DROP TRIGGER IF EXISTS \"fail_INSERT_Aufmassblatt\""));
        Sql(QStringLiteral("DROP TRIGGER IF EXISTS \"fail_UPDATE_Bauleistung\""));
        FailOn(QLatin1String(table) == QLatin1String("Bauleistung") ? QStringLiteral("UPDATE")
                                                                    : QStringLiteral("INSERT"),
               QString::fromLatin1(table));
        m_db.m_bModified = false;
        const QString before = Dump();
        const CBauleistung bl = m_bl;
        // Readings at 0.05 to 0.07 make two new sheets before the existing one at 0.2 and widen
        // the range, so the run has to write to all four tables.
        const auto result = Import({{"B", "0 km50 m", "40", "", "D", "L"},
                                    {"B", "0 km60 m", "41", "", "D", "L"},
                                    {"C", "0 km70 m", "42", "", "D", "L"}});
        // Whichever write fails, nothing remains. The dump, result, m_bl's start, modified flag
        // and held point count match the state before, and the only message is the DAO error.
        EXPECT_EQ(Dump(), before) << table;
        EXPECT_EQ(result.nBlaetter, 0) << table;
        EXPECT_FALSE(result.bStationGeaendert) << table;
        EXPECT_FLOAT_EQ(m_bl.Station_Anfang, bl.Station_Anfang) << table;
        EXPECT_FALSE(m_db.m_bModified) << table;
        ASSERT_EQ(m_messages.Texts().size(), 1) << table;
        EXPECT_TRUE(m_messages.Texts().at(0).startsWith("DAO error")) << "no success message";
        EXPECT_EQ(m_db.GetMesspunktCount(), 1) << table;
        m_messages.Clear();
    }
}

TEST_F(CMITDatenImportTest, ObjectsStayAfterImportAndALaterOK)
{
    for (int i = 0; i < 2; ++i) {
        CBLObjekt objekt;
        objekt.Bauleistung_ID = m_bl.Bauleistung_ID;
        objekt.LfdNr = static_cast<int16_t>(i + 1);
        objekt.Station_Anfang = 0.2f + 0.3f * static_cast<float>(i);
        objekt.Station_Ende = objekt.Station_Anfang + 0.1f;
        objekt.Name = QStringLiteral("Brücke %1").arg(i + 1);
        ASSERT_TRUE(m_db.AddObjekt(objekt));
    }
    // The work-item dialog holds the objects in CDb's list until its OK.
    m_db.ReloadObjekte(m_bl.Bauleistung_ID);
    Import({{"A", "0 km50 m", "40", "", "D", "L"}});
    // The import leaves the held objects in place, so the dialog's later OK can store them.
    EXPECT_EQ(m_db.GetObjektCount(), 2);
    // OK of the dialog: the work item with the widened range and its objects.
    ASSERT_TRUE(m_db.UpdateBauleistung(m_bl));
    ASSERT_TRUE(m_db.SaveObjekte());
    EXPECT_EQ(Count(QStringLiteral("Objekt")), 2);
    EXPECT_EQ(Count(QStringLiteral("Bauleistung")), 1);
    // The OK stores the start that the import widened.
    EXPECT_FLOAT_EQ(static_cast<float>(Value(QStringLiteral("SELECT Station_Anfang FROM Bauleistung"))),
                    0.05f);
}

TEST_F(CMITDatenImportTest, DamagedFilesImportWithoutCrashOrOrphans)
{
    QFile original(TestDataPath(QStringLiteral("exchange/mit_orte.mit")));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    // A fixed seed makes the 40 damaged copies the same on every run.
    Mutations mutations(111);
    for (int run = 0; run < 40; ++run) {
        const QString path = m_dir.File(QStringLiteral("kaputt.mit"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(mutations.Mutate(bytes));
        file.close();
        CMITDatei datei;
        const bool ok = datei.Read(path);
        // Run follows Read's verdict, whatever it is.
        CMITDatenImport(m_db, m_bl).Run(ok, datei.Fehler(), datei.m_arrPunkte);
    }
    // No measurement may lack a point with its running number, and no two measurements may share
    // one.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM Messung m WHERE NOT EXISTS (SELECT 1 FROM "
                                   "Messpunkt p WHERE p.LfdNr = m.LfdNr)")),
              0);
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM (SELECT LfdNr FROM Messung GROUP BY LfdNr "
                                   "HAVING count(*) > 1)")),
              0)
        << "every measurement has a running number of its own";
}

} // namespace
