/*
 * Tests how the measurement sheet is drawn. Each test writes a work item into a report fixture
 * database, loads the print data of its first sheet and draws one page into a recording device
 * context, then checks the recorded text, polyline and date calls. Draw keeps the printer's column
 * and row tab arrays, row height and bottom edge, so the helpers can find a text by its x position
 * and its table band. A test must call Write and Load before Draw, and any later database change,
 * through ChangeWorkItem or SQL, needs another Load before Draw sees it. A parameterised suite
 * covers combinations of place and date, and the last test draws a sheet brought in by an archive
 * import.
 */
#include "reports/CDruckAufmassblatt.h"

#include "core/db/CDb.h"
#include "core/db/tables/CTable_Objekt.h"
#include "core/evaluation/CAuswertung.h"
#include "core/evaluation/CMesspunkt.h"
#include "core/evaluation/EvaluationRows.h"
#include "core/model/CBLObjekt.h"
#include "core/model/CMessmethode.h"
#include "core/model/StringHelpers.h"
#include "reports/CFormatText.h"
#include "reports/ReportLogos.h"
#include "support/RecordingDC.h"
#include "support/ReportFixture.h"
#include "support/ReportWorkItem.h"
#include "support/ScriptedMessages.h"

#include "core/exchange/CArchivImport.h"
#include "core/exchange/ExchangeFixture.h"
#include "core/platform/DaoStatement.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>


#include <functional>
#include <ostream>

namespace {

using Art = AufmassblattDruckZeile::Art;

// Page in HiMetric units, where y falls going down the page. A band therefore runs from its upper
// tab down to just above the next one.
const ReportRect kPage{0, 0, 20000, -28700};

class DruckAufmassblattTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Values are expected with a decimal comma, such as "3,4". TearDown resets the separator
        // with a null QChar so later tests start from the default.
        SetUserDecimalSeparator(u',');
        // A single semicolon-separated letterhead. The letterhead test counts the second field as
        // the sign that a header was drawn.
        m_fixture.WriteLetterheads({QString::fromUtf8("LV;Lorvent Prüflabor;Straßenbau und Asphalt;20;12;Arial")});
    }

    void TearDown() override { SetUserDecimalSeparator(QChar()); }

    void Write(const ReportWorkItemOptions& options) { ReportWorkItem::Write(m_fixture, options); }

    // Reads the fixture's first sheet into m_daten. Changes made to the database after this call
    // stay invisible until Load runs again.
    void Load() { m_daten = AufmassblattDruckDaten::Load(m_fixture.Db(), ReportWorkItem::kErstesBlatt); }

    // Reads the fixture's work item, lets the caller edit it and writes it back. The caller still
    // has to Load before drawing.
    void ChangeWorkItem(const std::function<void(CBauleistung&)>& change)
    {
        CBauleistung bl;
        bl.Bauleistung_ID = ReportFixture::kBauleistung;
        ASSERT_TRUE(m_fixture.Db().GetBauleistung(bl));
        change(bl);
        ASSERT_TRUE(m_fixture.Db().UpdateBauleistung(bl));
    }

    // Clears earlier calls so that counts refer to this page alone. A fresh printer is built each
    // time because its tab arrays depend on the header and signature switches.
    void Draw(unsigned page, bool ohneKopf = false, bool ohneAGAN = false)
    {
        m_dc.Clear();
        CDruckAufmassblatt druck(m_fixture.Db(), m_logos, m_dc, kPage, CDruckAufmassblatt::kZeilen, false);
        druck.PrintAufmassblatt(m_dc, m_daten, ohneKopf, ohneAGAN, page);
        // Copied after printing, since the printer sets its layout while it draws. At and the band
        // helpers read these copies.
        m_x = druck.m_Spalten;
        m_y = druck.m_Zeilen;
        m_h = druck.m_nZeilenHoehe;
        m_unten = druck.m_nUnten;
    }

    // The text in table band b whose x is x; "<none>" when there is none.
    QString At(int x, int b) const
    {
        // A call belongs to band b when m_y[b] >= y > m_y[b + 1]. The first match in recording
        // order is returned.
        for (const RecordedCall& call : m_dc.OfKind(RecordedCall::Kind::Text))
            if (call.x == x && call.y <= m_y[b] && call.y > m_y[b + 1])
                return call.text;
        return QStringLiteral("<none>");
    }

    // The dates on the page, wherever they stand.
    QStringList Dates() const { return m_dc.Dates(); }

    // The running number is placed 100 units left of tab 1, and the station is centred on column
    // 2.
    QString LfdNrAt(int b) const { return At(m_x[1] - 100, b); }
    QString StationAt(int b) const { return At(m_x.GetCenter(2, -1), b); }
    // Series value s (0 to 4) of the row in band b.
    QString MesswertAt(int s, int b) const { return At(m_x[4 + s] - 100, b); }

    ReportFixture m_fixture;
    ScriptedMessages m_messages;
    ReportLogos m_logos;
    RecordingDC m_dc{MapMode::HiMetric};
    AufmassblattDruckDaten m_daten;
    CTabulatorArray m_x;
    CTabulatorArray m_y;
    int m_h = 0;
    int m_unten = 0;
};

} // namespace

// Six objects all start before the first point, yet at most five rows of objects precede it. The
// sixth object moves to after point 1.
TEST_F(DruckAufmassblattTest, AtMostFiveObjectsBeforeAPoint)
{
    // No generated objects or inserted points, so only the six objects added below compete with
    // the three points for rows.
    Write({.points = 3, .objects = 0, .insertedEvery = 0});
    for (int k = 0; k < 6; ++k) {
        InsertRow<CTable_Objekt>(m_fixture.Db().m_db, [&](CTable_Objekt& t) {
            t.Bauleistung_ID = ReportFixture::kBauleistung;
            t.LfdNr = static_cast<int16_t>(k + 1);
            // For k = 0 the start is Station(0) - 0.009 and for k = 5 it is Station(0) - 0.004, so
            // every object starts before point 1.
            t.Station_Anfang = ReportWorkItem::Station(0) - 0.009f + 0.001f * static_cast<float>(k);
            t.Station_Ende = ReportWorkItem::Station(3);
            t.Name = QStringLiteral("Objekt %1").arg(k + 1);
        });
    }
    Load();
    std::vector<Art> arten;
    QStringList texte;
    for (const AufmassblattDruckZeile& z : m_daten.m_Zeilen) {
        arten.push_back(z.art);
        // Point rows are identified by their running number, and every other row by its text.
        texte << (z.art == Art::Punkt ? z.lfdNr : z.text);
    }
    EXPECT_EQ(arten, (std::vector<Art>{Art::Objekt, Art::Objekt, Art::Objekt, Art::Objekt, Art::Objekt, Art::Punkt,
                                       Art::Objekt, Art::Punkt, Art::Punkt}));
    EXPECT_EQ(texte, (QStringList{"Objekt 1", "Objekt 2", "Objekt 3", "Objekt 4", "Objekt 5", "1", "Objekt 6", "2",
                                  "3"}));
}

TEST_F(DruckAufmassblattTest, PageTwoBeginsWithTheTwentyFirstRow)
{
    // 45 points, 3 objects and a point inserted every 7th give enough rows for three pages of 20
    // rows.
    Write({.points = 45, .objects = 3, .insertedEvery = 7});
    Load();
    ASSERT_GE(m_daten.m_Zeilen.size(), 41u);
    EXPECT_EQ(m_daten.GetPageCount(), 3);
    int kommentare = 0;
    for (const AufmassblattDruckZeile& z : m_daten.m_Zeilen)
        kommentare += z.art == Art::Kommentar ? 1 : 0;
    // Each inserted point adds one comment row, and this layout yields six of them.
    EXPECT_EQ(kommentare, 6);

    for (const unsigned page : {1u, 2u}) {
        Draw(page);
        for (int k = 0; k < 20; ++k) {
            // Band 21 is the first table row. The row index is (page - 1) * 20 + k, so page 2 with
            // k = 0 shows row 20.
            const AufmassblattDruckZeile& z = m_daten.m_Zeilen[(page - 1) * 20 + static_cast<size_t>(k)];
            SCOPED_TRACE(QStringLiteral("page %1, row %2").arg(page).arg(k).toStdString());
            // Only point rows print a running number; object and comment rows leave that column
            // empty.
            if (z.art == Art::Punkt)
                EXPECT_EQ(LfdNrAt(21 + k), z.lfdNr);
            else
                EXPECT_EQ(LfdNrAt(21 + k), QStringLiteral("<none>"));
        }
    }
}

// Page 0 is drawn exactly like page 1. The texts "1.1" and "1.2" each appear once, on page 1 and
// page 2 respectively.
TEST_F(DruckAufmassblattTest, PageZeroIsPageOne)
{
    Write({.points = 30});
    Load();
    Draw(0);
    const QStringList zero = m_dc.Texts();
    Draw(1);
    EXPECT_EQ(zero, m_dc.Texts());
    EXPECT_EQ(m_dc.CountText(QStringLiteral("1.1")), 1);
    Draw(2);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("1.2")), 1);
}

TEST_F(DruckAufmassblattTest, DittoMarksMissingValuesAndComments)
{
    // Points 1 and 2 share a station, so do 21 and 22 (on the next page);
    // point 8 has no surface course value; 3.5 is an inserted point.
    Write({.points = 25, .objects = 0, .insertedEvery = 3});
    Load();
    Draw(1);
    EXPECT_EQ(StationAt(21), QStringLiteral("2 + 100"));
    // Point 2 repeats point 1's station, so its station cell shows a ditto mark.
    EXPECT_EQ(StationAt(22), QStringLiteral("\""));
    EXPECT_EQ(StationAt(23), QStringLiteral("2 + 140"));
    EXPECT_EQ(MesswertAt(0, 21), QStringLiteral("3,4"));
    // Band 24 is the comment row of the inserted point, which has no running number.
    EXPECT_EQ(LfdNrAt(24), QStringLiteral("<none>"));
    const RecordedCall* comment = m_dc.FindText(QStringLiteral("Zusatzmessung an der Arbeitsnaht"));
    ASSERT_NE(comment, nullptr);
    // The comment row is drawn with an extra character spacing of 30.
    EXPECT_EQ(comment->charExtra, 30);
    EXPECT_LE(comment->y, m_y[24]);
    EXPECT_GT(comment->y, m_y[25]);
    // Point 8 is the row after two comment rows: band 21 + 7 + 2.
    EXPECT_EQ(LfdNrAt(30), QStringLiteral("8"));
    // The missing surface course value prints as "#" both in series 0 and in column 13.
    EXPECT_EQ(MesswertAt(0, 30), QStringLiteral("#"));
    EXPECT_EQ(At(m_x[13] - 100, 30), QStringLiteral("#")); // the surface course

    // Page 2 opens with the station itself, never the ditto mark.
    Draw(2);
    // Row 20 opens page 2. Its station is formatted the way CMesspunkt::FormatStation does it for
    // the loaded work item.
    const AufmassblattDruckZeile& first = m_daten.m_Zeilen[20];
    ASSERT_EQ(first.art, Art::Punkt);
    CMesspunkt punkt;
    punkt.Station = first.station;
    EXPECT_EQ(StationAt(21), punkt.FormatStation(m_daten.m_Bauleistung));
}

TEST_F(DruckAufmassblattTest, TitleOfTheMeasuringMethod)
{
    Write({.points = 3});
    Load();
    Draw(1);
    // Both title lines follow from the work item's measuring method.
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Dickenmessung mit elektromagnetischen Messverfahren")), 1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Wirbelstrom- und Puls-Induktionsverfahren nach: TP D-StB 12 (Fassung: 12)")),
              1);

    // Adds method 5 and points the work item at it. The reload then changes both title lines.
    ASSERT_TRUE(m_fixture.Db().AddMessmethode({5, QString::fromUtf8("Präzisions-Nivellement")}));
    ChangeWorkItem([](CBauleistung& bl) { bl.Messmethode_ID = 5; });
    Load();
    Draw(1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Dickenmessung mit Nivellement")), 1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Nivellement nach : TP D-StB 12 (Fassung: 12)")), 1);
}

TEST_F(DruckAufmassblattTest, WithoutLetterheadTheSheetMovesUpTwoRows)
{
    Write({.points = 3});
    Load();
    Draw(1);
    EXPECT_EQ(m_dc.CountText(QString::fromUtf8("Lorvent Prüflabor")), 1);
    // The position of tab row 4 with the header drawn, kept for comparison with the headerless
    // page.
    const int withHead = m_y[4];

    Draw(1, true);
    EXPECT_EQ(m_dc.CountText(QString::fromUtf8("Lorvent Prüflabor")), 0);
    // Since y falls going down, adding two row heights moves the sheet up by two rows.
    EXPECT_EQ(m_y[4], withHead + 2 * m_h);
    const std::vector<RecordedCall> lines = m_dc.OfKind(RecordedCall::Kind::Polyline);
    ASSERT_FALSE(lines.empty());
    // The first polyline is the frame. It starts at the top left corner of row 4 and has five
    // points.
    EXPECT_EQ(lines.front().points.front(), QPoint(m_x[0], m_y[4]));
    EXPECT_EQ(lines.front().points.size(), 5u);
    // Below the frame, clear of its line.
    EXPECT_EQ(m_dc.FindText(CFormatText::kImprint)->y, m_unten - 70);
}

TEST_F(DruckAufmassblattTest, TheSecondSwitchLeavesOutTheSignatureLines)
{
    Write({.points = 3});
    Load();
    // Counts polylines drawn with pen width 0. Only the two signature lines are expected to match.
    const auto fineLines = [this] {
        int count = 0;
        for (const RecordedCall& call : m_dc.OfKind(RecordedCall::Kind::Polyline))
            count += call.pen.width == 0 ? 1 : 0;
        return count;
    };
    Draw(1);
    EXPECT_EQ(m_dc.CountText(QString::fromUtf8("für den Auftragnehmer:")), 1);
    EXPECT_EQ(m_dc.CountText(QString::fromUtf8("für den Auftraggeber:")), 1);
    EXPECT_EQ(fineLines(), 2);
    // The third argument removes both party labels and their lines. The "Aufgestellt:" block and
    // the calibration lines still print.
    Draw(1, false, true);
    EXPECT_EQ(m_dc.CountText(QString::fromUtf8("für den Auftragnehmer:")), 0);
    EXPECT_EQ(m_dc.CountText(QString::fromUtf8("für den Auftraggeber:")), 0);
    EXPECT_EQ(fineLines(), 0);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Aufgestellt:")), 1);
    EXPECT_EQ(m_dc.CountText(QString::fromUtf8("Brühl,  den  15.06.2024")), 1);
    EXPECT_EQ(m_dc.CountText(QString::fromUtf8("Prüfergebnis der Funktonskontrolle bestanden:  Ja")), 1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Letze Kalibrierung:")), 1);
}

TEST_F(DruckAufmassblattTest, TheCounterPoleLineOnlyWithACounterPole)
{
    Write({.points = 3});
    Load();
    Draw(1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Art des Gegenpols:")), 1);
    // Changing the work item's counter pole to 7 removes the label and one of the two occurrences
    // of the pole's name.
    EXPECT_EQ(m_dc.CountText(QStringLiteral("AL 30x50")), 2); // the first series and the foot
    ChangeWorkItem([](CBauleistung& bl) { bl.Gegenpol_ID = 7; });
    Load();
    Draw(1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Art des Gegenpols:")), 0);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("AL 30x50")), 1);
}

// A series layout stored as an archive brings it: the third series combines three layers. That
// column prints the same base course values the evaluation computes.
TEST_F(DruckAufmassblattTest, AnImportedSeriesLayoutPrintsTheBaseCourseTheEvaluationBills)
{
    // Six plain points and nothing else, so bands 21 to 26 hold exactly the six points.
    Write({.points = 6, .objects = 0, .insertedEvery = 0});
    ChangeWorkItem([](CBauleistung& bl) {
        bl.Tragschicht2_ID = 0;
        bl.Fundschicht_ID = 0;
    });
    // As an archive brings it, with no series for the missing base course
    // 2: surface course, + binder, + base course 1 in series 1 to 3.
    m_fixture.Db().m_db.Execute(QStringLiteral(
        "UPDATE Aufmassblatt SET MessType1 = 1, MessType2 = 3, MessType3 = 7, MessType4 = 0, MessType5 = 0"));
    Load();
    Draw(1);
    // The third series' head, split at its second "+".
    EXPECT_EQ(m_daten.m_Blatt.GetMessTypeName(2), QStringLiteral("DS+BS+TS1"));
    QStringList head;
    for (const RecordedCall& call : m_dc.OfKind(RecordedCall::Kind::Text))
        if (call.x == m_x.GetCenter(6, -1) && call.y <= m_y[18] && call.y > m_y[20])
            head << call.text;
    EXPECT_EQ(head, (QStringList{QStringLiteral("DS+BS"), QStringLiteral("TS1")}));

    CAuswertung auswertung;
    auswertung.Calculate(m_fixture.Db());
    int compared = 0;
    for (int b = 21; b < 27; ++b) {
        const QString lfdNr = LfdNrAt(b);
        for (const CAuswertungszeile& z : auswertung.m_Zeilen) {
            if (z.GetLfdNrText() != lfdNr)
                continue;
            // Base course 1 (layer code 0) in the computed column "TS1".
            const QString billed = ToLocaleDecimal(z.GetValueText(0));
            ASSERT_FALSE(billed.isEmpty());
            // Column 10's right edge is where the computed base course value is right-aligned.
            EXPECT_EQ(At(m_x.GetRight(10), b), billed) << "point " << lfdNr.toStdString();
            ++compared;
        }
    }
    // All six points must be matched, so a missing or extra match shows up as a failure.
    EXPECT_EQ(compared, 6);
    // The stored layout is printed as it is, not changed.
    CAufmassblatt blatt;
    blatt.Aufmassblatt_ID = ReportWorkItem::kErstesBlatt;
    ASSERT_TRUE(m_fixture.Db().GetAufmassblatt(blatt));
    // Printing leaves the stored series type 7 unchanged.
    EXPECT_EQ(blatt.MessType3, 7);
}

namespace {

// Seconds since the Unix epoch, used as an entered date; 0 stands for none entered.
constexpr qint64 k15Juni2024 = 1718445600;

// A sheet's place and date as entered, and the text after "Aufgestellt:".
struct AufgestelltFall
{
    const char* name;
    const char* ort;
    qint64 datum;
    const char* erwartet; // empty: nothing at all
};

// Lets gtest name a failing case by its name rather than by a dump of its bytes.
void PrintTo(const AufgestelltFall& fall, std::ostream* out)
{
    *out << fall.name;
}

// The four combinations of place and date. With only a place the text ends after "den" and its
// spacing; with only a date it starts at the comma.
const AufgestelltFall kAufgestelltFaelle[] = {
    {"NichtsEingetragen", "", 0, ""},
    {"OrtUndDatum", "Brühl", k15Juni2024, "Brühl,  den  15.06.2024"},
    {"NurDerOrt", "Brühl", 0, "Brühl,  den  "},
    {"NurDasDatum", "", k15Juni2024, ",  den  15.06.2024"},
};

// Reuses the sheet fixture, so every case gets its own database.
class AufgestelltTest : public DruckAufmassblattTest, public ::testing::WithParamInterface<AufgestelltFall>
{
};

} // namespace

// The sheet prints what was entered and no date nobody entered (a stored
// 0), neither under "Aufgestellt:" nor anywhere else on the page.
TEST_P(AufgestelltTest, PlaceAndDateAreWhatWasEntered)
{
    const AufgestelltFall& f = GetParam();
    // Updates every sheet's place and date. Step runs the statement before Load reads the result.
    Write({.points = 3});
    DaoStatement blatt(m_fixture.Db().m_db.Handle(),
                       QStringLiteral("UPDATE Aufmassblatt SET Ort = ?, aufgestellt_am = ?"), "test");
    blatt.Bind(1, QString::fromUtf8(f.ort));
    blatt.Bind(2, f.datum);
    blatt.Step();
    Load();
    Draw(1);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Aufgestellt:")), 1);
    // An empty expectation means no ", den" text may appear anywhere on the page.
    if (f.erwartet[0] != '\0')
        EXPECT_EQ(m_dc.CountText(QString::fromUtf8(f.erwartet)), 1) << m_dc.Texts().join(u'|').toStdString();
    else
        EXPECT_TRUE(m_dc.Texts().filter(QStringLiteral(", den")).isEmpty());
    // Beside the device's calibration only the date entered.
    QStringList daten{QStringLiteral("14.02.2024")};
    if (f.datum != 0)
        daten << QStringLiteral("15.06.2024");
    EXPECT_EQ(Dates(), daten);
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Faelle, AufgestelltTest, ::testing::ValuesIn(kAufgestelltFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the device's own text the sheet's calibration date prints, and
// none when nobody entered one.
TEST_F(DruckAufmassblattTest, ACalibrationDateNobodyEnteredPrintsNone)
{
    Write({.points = 3});
    // Emptying the device's calibration text makes the sheet fall back to its own stored
    // calibration date.
    m_fixture.Db().m_db.Execute(QStringLiteral("UPDATE Geraetetyp SET Lastcalib = ''"));
    // 0 means no date was entered. The second value lies 86400 seconds, one day, before the
    // constant.
    for (const qint64 datum : {qint64(0), k15Juni2024 - 86400}) {
        DaoStatement blatt(m_fixture.Db().m_db.Handle(), QStringLiteral("UPDATE Aufmassblatt SET LastKalDate = ?"),
                           "test");
        blatt.Bind(1, datum);
        blatt.Step();
        Load();
        Draw(1);
        EXPECT_EQ(m_dc.CountText(QStringLiteral("Letze Kalibrierung:")), 1);
        QStringList daten{QStringLiteral("15.06.2024")}; // "Aufgestellt:"
        if (datum != 0)
            daten.prepend(QStringLiteral("14.06.2024"));
        EXPECT_EQ(Dates(), daten) << datum;
    }
}

// An archive of an older version brings sheets without place and date; the
// one of "Tragschicht Süd" prints neither.
TEST_F(DruckAufmassblattTest, AnArchivedSheetWithoutDatePrintsNone)
{
    // No name conflict and no renaming is asked: the script's answers cancel.
    ScriptedImportUi datei;
    datei.datei = {TestDataPath(QStringLiteral("exchange/Fixture.edx")), true};
    CArchivImport import(m_fixture.Db(), datei);
    ASSERT_TRUE(import.Import());
    // Looks up the imported sheet through its work item's name. Column 1 holds its stored date.
    DaoStatement blatt(m_fixture.Db().m_db.Handle(),
                       QStringLiteral("SELECT a.Aufmassblatt_ID, a.aufgestellt_am FROM Aufmassblatt a "
                                      "JOIN Bauleistung b ON b.Bauleistung_ID = a.Bauleistung_ID WHERE b.Name = ?"),
                       "test");
    blatt.Bind(1, QString::fromUtf8("Tragschicht Süd"));
    ASSERT_TRUE(blatt.Step());
    EXPECT_EQ(blatt.ColumnInt64(1), 0);
    const auto id = static_cast<int32_t>(blatt.ColumnInt64(0));
    // MakePages builds the pages for that one sheet id, and drawPage draws page 1 without the
    // fixture's Draw.
    const ReportPages pages = CDruckAufmassblatt::MakePages(m_fixture.Db(), {id});
    ASSERT_EQ(pages.pageCount, 1);
    pages.drawPage(m_dc, kPage, 1, m_logos);
    EXPECT_EQ(m_dc.CountText(QStringLiteral("Aufgestellt:")), 1);
    EXPECT_TRUE(m_dc.Texts().filter(QStringLiteral(", den")).isEmpty()) << m_dc.Texts().join(u'|').toStdString();
    // The device's own calibration text is the only date.
    EXPECT_EQ(Dates(), QStringList({QStringLiteral("01.02.2020")}));
    // Neither the import nor the drawing may have shown a message.
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}
