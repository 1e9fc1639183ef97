// A renumbering of a work item on the database: every sheet in the one
// order, the later blocks moving with a sheet that grows, shrinks, is
// filled again or deleted, inserted points kept between their neighbours,
// only what differs written, and nothing when the engine fails.

#include "WritesFixture.h"

#include "core/db/LfdNrNeuordnung.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoStatement.h"

#include <QStringList>

#include <vector>

namespace {

// Each test stores sheets, measurements and points of work item kWorkItem, runs LfdNrNeuordnung on
// them and reads the stored numbers back as text lists, so an expectation shows both the number
// and, through remark or station, which row now carries it.
class LfdNrNeuordnungTest : public WritesFixture
{
protected:
    static constexpr int32_t kWorkItem = 4;

    void SetUp() override
    {
        WritesFixture::SetUp();
        // Gives the work item's LZA_ID 77 a row to refer to; its text lists the sides li, mi and
        // re that the tests use.
        Sql(QStringLiteral("INSERT INTO Lage_zur_Achse (LZA_ID, LZA) VALUES (77, 'li;mi;re')"));
        Sql(QStringLiteral("INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID, LZA_ID, "
                           "Flags) VALUES (?1, 1, 77, 0)"),
            {kWorkItem});
    }

    void Sheet(int32_t id)
    {
        Sql(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID) VALUES (?, ?)"),
            {id, kWorkItem});
    }

    // A measurement of the sheet with its point.
    void Punkt(int32_t sheet, float nr, float station, const QString& lza = QStringLiteral("li"))
    {
        // Measurement and point are written with the same LfdNr, which is what ties a measurement
        // to its point; the remark records station and side so the row can still be recognised
        // after renumbering.
        Sql(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Bemerkungen) "
                           "VALUES (?, ?, ?)"),
            {sheet, nr, Name(station, lza)});
        Sql(QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA) "
                           "VALUES (?, ?, ?, ?)"),
            {kWorkItem, nr, station, lza});
    }

    // A measurement's remark names its place, so it is known after a move.
    static QString Name(float station, const QString& lza)
    {
        // The station is multiplied by 1000 and printed with no decimals: 0.05f gives "50", so
        // Name(0.05f, "li") is "50li"; an empty side leaves only the number, as in "200".
        return QString::number(static_cast<double>(station) * 1000.0, 'f', 0) + lza;
    }

    // "number:remark" of every measurement, sheet by sheet, and the same of
    // the points ("number:station lza" from the point row).
    QStringList Messungen()
    {
        return Texts(QStringLiteral("SELECT m.Aufmassblatt_ID, m.LfdNr, m.Bemerkungen FROM Messung m "
                                    "JOIN Aufmassblatt a ON a.Aufmassblatt_ID = m.Aufmassblatt_ID "
                                    "WHERE a.Bauleistung_ID = ?1 ORDER BY m.Aufmassblatt_ID, m.LfdNr"));
    }

    QStringList Punkte()
    {
        QStringList texts;
        // Points are listed by work item across all sheets, as they are stored with Bauleistung_ID
        // only; LfdNr is read as double so an inserted number prints as 4.5.
        DaoStatement stmt(m_db.m_db.Handle(),
                          QStringLiteral("SELECT LfdNr, Station, LZA FROM Messpunkt "
                                         "WHERE Bauleistung_ID = ?1 ORDER BY LfdNr"),
                          "test");
        stmt.Bind(1, kWorkItem);
        while (stmt.Step())
            texts.append(QStringLiteral("%1:%2").arg(stmt.ColumnDouble(0)).arg(
                Name(stmt.ColumnFloat(1), stmt.ColumnText(2))));
        return texts;
    }

    QStringList Texts(const QString& sql)
    {
        QStringList texts;
        // Binds kWorkItem to parameter 1, so a query given here must use ?1 for the work item and
        // return sheet id, number and text as columns 0 to 2.
        DaoStatement stmt(m_db.m_db.Handle(), sql, "test");
        stmt.Bind(1, kWorkItem);
        while (stmt.Step())
            texts.append(QStringLiteral("%1/%2:%3")
                             .arg(stmt.ColumnInt64(0))
                             .arg(stmt.ColumnDouble(1))
                             .arg(stmt.ColumnText(2)));
        return texts;
    }

    // The tests pass eingefuegt as 0 for a whole row and as the fraction, e.g. 2.3, for an
    // inserted point; geladen is the number the row was loaded with, left empty for a row typed
    // new.
    static LfdNrNeuordnung::Zeile Neu(float station, const QString& lza = QStringLiteral("li"),
                                      float eingefuegt = 0.0f, std::optional<float> geladen = {})
    {
        LfdNrNeuordnung::Zeile zeile;
        zeile.messung.LfdNr = eingefuegt;
        zeile.messung.Bemerkungen = Name(station, lza);
        zeile.punkt.Station = station;
        zeile.punkt.LZA = lza;
        zeile.geladenAls = geladen;
        return zeile;
    }

    // Sets the sheet's rows (none: only the order) and writes.
    LfdNrNeuordnung::Ergebnis Schreibe(std::optional<int32_t> sheet = {},
                                       std::vector<LfdNrNeuordnung::Zeile> zeilen = {},
                                       std::optional<int32_t> entfernt = {})
    {
        // A fresh LfdNrNeuordnung per call, so each write starts from what is stored; SetzeBlatt
        // runs before EntferneBlatt, and a false result only fails the expectation, the result
        // still being returned.
        LfdNrNeuordnung ordnung(m_db, kWorkItem);
        if (sheet)
            ordnung.SetzeBlatt(*sheet, std::move(zeilen));
        if (entfernt)
            ordnung.EntferneBlatt(*entfernt);
        LfdNrNeuordnung::Ergebnis ergebnis;
        EXPECT_TRUE(ordnung.Schreibe(ergebnis));
        return ergebnis;
    }
};

TEST_F(LfdNrNeuordnungTest, ALongerSheetMovesTheSheetsBehindUp)
{
    Sheet(1);
    Sheet(2);
    Punkt(1, 1, 0.0f);
    Punkt(1, 2, 0.05f);
    Punkt(2, 3, 0.2f);
    Punkt(2, 3.5f, 0.2f, QString());
    // Sheet 1 grows from two rows to three: loaded 1 stays 1, the new 0re takes 2, loaded 2
    // becomes 3, so sheet 2's 3 and 3.5 each move up by one to 4 and 4.5, the inserted point
    // keeping its fraction.
    const auto ergebnis = Schreibe(1, {Neu(0.0f, "li", 0, 1.0f), Neu(0.0f, "re"), Neu(0.05f, "li", 0, 2.0f)});
    EXPECT_TRUE(ergebnis.geschrieben);
    EXPECT_EQ(ergebnis.nummern, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(Messungen(), (QStringList{"1/1:0li", "1/2:0re", "1/3:50li", "2/4:200li", "2/4.5:200"}));
    EXPECT_EQ(Punkte(), (QStringList{"1:0li", "2:0re", "3:50li", "4:200li", "4.5:200"}));
    EXPECT_TRUE(m_db.m_bModified);
}

TEST_F(LfdNrNeuordnungTest, ASheetFilledAgainKeepsItsPlaceAmongTheSheets)
{
    // Sheet 2 was emptied; the evaluation reads the sheets by id.
    for (int32_t id : {1, 2, 3})
        Sheet(id);
    Punkt(1, 1, 0.0f);
    Punkt(1, 2, 0.05f);
    Punkt(3, 3, 0.2f);
    Punkt(3, 4, 0.25f);
    // Sheet 2 holds no rows, yet its new row is numbered between sheets 1 and 3: it takes 3, and
    // sheet 3's 3 and 4 become 4 and 5.
    Schreibe(2, {Neu(0.1f)});
    EXPECT_EQ(Messungen(), (QStringList{"1/1:0li", "1/2:50li", "2/3:100li", "3/4:200li", "3/5:250li"}));
}

TEST_F(LfdNrNeuordnungTest, ADeletedSheetLeavesNoGap)
{
    for (int32_t id : {1, 2, 3})
        Sheet(id);
    Punkt(1, 1, 0.0f);
    Punkt(2, 2, 0.1f);
    Punkt(2, 3, 0.15f);
    Punkt(3, 4, 0.2f);
    // Removing sheet 2 drops its measurements and its points 2 and 3, and sheet 3's point 4 closes
    // the gap as 2.
    Schreibe({}, {}, 2);
    EXPECT_EQ(Messungen(), (QStringList{"1/1:0li", "3/2:200li"}));
    EXPECT_EQ(Punkte(), (QStringList{"1:0li", "2:200li"}));
}

TEST_F(LfdNrNeuordnungTest, AnInsertedPointLeftAloneStaysInItsSheetsPlace)
{
    // The last whole point of sheet 2 deleted: its inserted point lies
    // behind sheet 1's, never on it.
    Sheet(1);
    Sheet(2);
    Punkt(1, 1, 0.0f);
    Punkt(1, 1.3f, 0.0f, QStringLiteral("re"));
    Punkt(2, 2, 0.1f);
    Punkt(2, 2.3f, 0.1f, QStringLiteral("re"));
    // The sheet keeps only its inserted point, loaded as 2.3; with point 2 gone its number must
    // fall after sheet 1's 1.3 and before 2, never on 1.3 itself.
    const auto ergebnis = Schreibe(2, {Neu(0.1f, "re", 2.3f, 2.3f)});
    ASSERT_EQ(ergebnis.nummern.size(), 1u);
    EXPECT_GT(ergebnis.nummern[0], 1.3f);
    EXPECT_LT(ergebnis.nummern[0], 2.0f);
    EXPECT_EQ(Messungen().first(), "1/1:0li");
    EXPECT_EQ(Messungen().at(1), "1/1.3:0re");
    EXPECT_EQ(Punkte().size(), 3) << Punkte().join(' ').toStdString();
}

TEST_F(LfdNrNeuordnungTest, TheDirectionSwitchedNumbersEverySheetAlongIt)
{
    Sheet(1);
    Sheet(2);
    Punkt(1, 1, 0.0f);
    Punkt(1, 2, 0.0f, QStringLiteral("re"));
    Punkt(1, 2.5f, 0.0f, QString());
    Punkt(1, 3, 0.05f);
    Punkt(2, 4, 0.1f);
    Punkt(2, 5, 0.15f);
    // Changes the work item's Flags; the expectation then numbers each sheet from its highest
    // station down, sheet 1's 0.05 first, with the inserted point at station 0 still following the
    // 0re row it came after.
    Sql(QStringLiteral("UPDATE Bauleistung SET Flags = 16"));
    Schreibe();
    EXPECT_EQ(Messungen(), (QStringList{"1/1:50li", "1/2:0li", "1/3:0re", "1/3.5:0", "2/4:150li",
                                        "2/5:100li"}));
    // Dump snapshots the whole database, so the second run is shown to change nothing at all.
    const QString vorher = Dump();
    EXPECT_FALSE(Schreibe().geschrieben) << "a second renumbering finds nothing to do";
    EXPECT_EQ(Dump(), vorher);
}

TEST_F(LfdNrNeuordnungTest, PointsWithoutAMeasurementAndSharedPoints)
{
    // An older version left point 9 without a measurement and let sheets 1
    // and 2 share point 2.
    Sheet(1);
    Sheet(2);
    Punkt(1, 1, 0.0f);
    Punkt(1, 2, 0.05f);
    // Sheet 2's measurement reuses LfdNr 2, sheet 1's point, and gets no point of its own; point 9
    // below has no measurement.
    Sql(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Bemerkungen) VALUES (2, 2, 'x')"));
    Sql(QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA) "
                       "VALUES (?1, 9, 0.3, 'mi')"),
        {kWorkItem});
    // With no sheet set, Schreibe only renumbers: the shared measurement moves to 3 and gets a
    // point 3 with point 2's station and side (50li), while point 9, tied to no measurement, keeps
    // its number.
    Schreibe();
    EXPECT_EQ(Messungen(), (QStringList{"1/1:0li", "1/2:50li", "2/3:x"}));
    EXPECT_EQ(Punkte(), (QStringList{"1:0li", "2:50li", "3:50li", "9:300mi"}))
        << "each measurement has a point of its own; the free point stays";
}

// An older version left sheet 2's inserted point before sheet 1's, which
// stands a float step below 2: between that and sheet 2's first point no
// number is left. The renumbering names the point and writes nothing.
TEST_F(LfdNrNeuordnungTest, AnInsertedPointNoNumberIsLeftForIsNamed)
{
    Sheet(1);
    Sheet(2);
    Punkt(1, 1, 0.0f);
    Punkt(1, 1.99999988f, 0.0f, QStringLiteral("re"));
    Punkt(2, 1.5f, 0.1f, QStringLiteral("mi"));
    Punkt(2, 2, 0.1f);
    // Without SetzeBlatt the run only orders; it returns false, Dump stays unchanged and the one
    // message names the point by its station and side.
    const QString vorher = Dump();
    LfdNrNeuordnung ordnung(m_db, kWorkItem);
    LfdNrNeuordnung::Ergebnis ergebnis;
    EXPECT_FALSE(ordnung.Schreibe(ergebnis));
    EXPECT_EQ(Dump(), vorher);
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8("Für den eingefügten Punkt bei Station 0,100 mi ist zwischen "
                                            "seinen Nachbarn keine laufende Nummer mehr frei.\n"
                                            "Bitte einen der eingefügten Punkte dort löschen.")});
}

TEST_F(LfdNrNeuordnungTest, AnotherWorkItemNeverChanges)
{
    Sheet(1);
    // Point 5 of the work item becomes 1; sheet 8 and the point of work item 9 show that only rows
    // of kWorkItem are renumbered.
    Punkt(1, 5, 0.0f);
    Sql(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID) VALUES (8, 9)"));
    Sql(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr) VALUES (8, 1)"));
    Sql(QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr) VALUES (9, 1)"));
    Schreibe();
    EXPECT_EQ(Messungen(), QStringList{"1/1:0li"});
    EXPECT_EQ(Value(QStringLiteral("SELECT LfdNr FROM Messung WHERE Aufmassblatt_ID = 8")), 1.0);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM Messpunkt WHERE Bauleistung_ID = 9")), 1.0);
}

TEST_F(LfdNrNeuordnungTest, AFailedWriteIsThrownForTheCallersTransaction)
{
    Sheet(1);
    Sheet(2);
    Punkt(1, 1, 0.0f);
    Punkt(2, 2, 0.1f);
    // The fixture fails any UPDATE on Messpunkt; sheet 1's new second row pushes sheet 2's point 2
    // to 3, so the write reaches such an update and the error comes out as a DaoException, not a
    // false result.
    FailOn(QStringLiteral("UPDATE"), QStringLiteral("Messpunkt"));
    LfdNrNeuordnung ordnung(m_db, kWorkItem);
    ordnung.SetzeBlatt(1, {Neu(0.0f, "li", 0, 1.0f), Neu(0.05f)});
    LfdNrNeuordnung::Ergebnis ergebnis;
    EXPECT_THROW(ordnung.Schreibe(ergebnis), DaoException);
}

} // namespace
