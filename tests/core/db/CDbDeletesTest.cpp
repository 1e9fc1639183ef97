/*
 * Checks CDb's cascading deletes. A project takes its work items. A work item takes its sheets
 * with their measurements, its points, its object, its billing area and its deduction rows. A
 * sheet takes its measurements and the points no other sheet measures, and the points and billing
 * areas left are renumbered. FillWorkItem seeds one complete work item, and Rows and
 * RowsOfWorkItem count what remains by key. The failure tests break one statement with FailOn and
 * compare Dump before and after: a cascade that fails must leave every table and m_bModified as
 * they were and show one message per failed call.
 */
#include "WritesFixture.h"

#include "core/db/CDbTransaction.h"
#include "core/model/CBauleistung.h"
#include "core/model/CQSNr.h"

namespace {

class CDbDeletesTest : public WritesFixture
{
protected:
    // A project with one work item (id workItem) holding two sheets with
    // measurements and points, an object, a billing area and deduction
    // parameters.
    void FillWorkItem(int32_t project, int32_t workItem, int32_t firstSheet)
    {
        Sql(QStringLiteral("INSERT INTO Baumassnahme (Baumassnahme_ID) VALUES (?)"), {project});
        Sql(QStringLiteral("INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID) VALUES (?, ?)"),
            {workItem, project});
        // Sheet offsets 0 and 1 get running numbers 1 to 3 and 4 to 6, used for both measurements
        // and points, so the two pair up by number.
        for (int32_t sheet = firstSheet; sheet < firstSheet + 2; ++sheet) {
            Sql(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID) VALUES (?, ?)"),
                {sheet, workItem});
            for (int n = 1; n <= 3; ++n) {
                const float lfdNr = static_cast<float>((sheet - firstSheet) * 3 + n);
                Sql(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr) VALUES (?, ?)"),
                    {sheet, lfdNr});
                Sql(QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr) VALUES (?, ?)"),
                    {workItem, lfdNr});
            }
        }
        Sql(QStringLiteral("INSERT INTO Objekt (Bauleistung_ID, LfdNr) VALUES (?, 1)"), {workItem});
        Sql(QStringLiteral("INSERT INTO Abrechnungsbereich (Bauleistung_ID, AbrBer_ID) VALUES (?, ?)"),
            {workItem, workItem});
        Sql(QStringLiteral("INSERT INTO Abzugsberechnung (Bauleistung_ID) VALUES (?)"), {workItem});
    }

    // Table and column names are spliced into the SQL text, so only literal names from these tests
    // belong here; the id is bound.
    int Rows(const char* table, const char* column, int32_t id)
    {
        return static_cast<int>(
            Value(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(column)),
                  {id}));
    }

    // Messung is left out because its rows hang on sheets, not on the work item; the tests count
    // it per sheet instead.
    int RowsOfWorkItem(int32_t workItem)
    {
        return Rows("Bauleistung", "Bauleistung_ID", workItem)
               + Rows("Aufmassblatt", "Bauleistung_ID", workItem)
               + Rows("Messpunkt", "Bauleistung_ID", workItem)
               + Rows("Objekt", "Bauleistung_ID", workItem)
               + Rows("Abrechnungsbereich", "Bauleistung_ID", workItem)
               + Rows("Abzugsberechnung", "Bauleistung_ID", workItem);
    }
};

TEST_F(CDbDeletesTest, WorkItemTakesEverythingThatHangsOnIt)
{
    FillWorkItem(0, 0, 0);
    // Work item 1 holds sheets 2 and 3, so its measurements are counted by those sheet ids below.
    FillWorkItem(1, 1, 2);
    ASSERT_TRUE(m_db.DeleteBauleistung(1));
    EXPECT_TRUE(m_db.m_bModified);
    EXPECT_EQ(RowsOfWorkItem(1), 0);
    EXPECT_EQ(Rows("Messung", "Aufmassblatt_ID", 2) + Rows("Messung", "Aufmassblatt_ID", 3), 0);
    EXPECT_EQ(Count(QStringLiteral("Messung")), 6) << "the other work item keeps its rows";
    // One work item row, two sheets, six points and one each of object, area and deduction row
    // make 12.
    EXPECT_EQ(RowsOfWorkItem(0), 1 + 2 + 6 + 3);

    CBauleistung fresh;
    ASSERT_TRUE(m_db.AddBauleistung(fresh));
    EXPECT_EQ(fresh.Bauleistung_ID, 1) << "the freed id is given again";
    EXPECT_EQ(RowsOfWorkItem(1), 1) << "and the new work item starts empty";
    // An id with no row gives false.
    EXPECT_FALSE(m_db.DeleteBauleistung(7));
}

TEST_F(CDbDeletesTest, ProjectTakesItsWorkItems)
{
    FillWorkItem(4, 0, 0);
    // A second, empty work item of project 4 shows that the project delete reaches every work
    // item, not only filled ones.
    Sql(QStringLiteral("INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID) VALUES (1, 4)"));
    ASSERT_TRUE(m_db.DeleteBaumassnahme(4));
    EXPECT_EQ(Count(QStringLiteral("Baumassnahme")) + Count(QStringLiteral("Bauleistung"))
                  + Count(QStringLiteral("Aufmassblatt")) + Count(QStringLiteral("Messung"))
                  + Count(QStringLiteral("Messpunkt")) + Count(QStringLiteral("Objekt"))
                  + Count(QStringLiteral("Abrechnungsbereich"))
                  + Count(QStringLiteral("Abzugsberechnung")),
              0);
    // The project is gone, so a second delete finds nothing and fails.
    EXPECT_FALSE(m_db.DeleteBaumassnahme(4));
}

TEST_F(CDbDeletesTest, SheetKeepsPointsAnotherSheetMeasures)
{
    FillWorkItem(0, 0, 0);
    // Sheet 1 also measured running number 2 of sheet 0; point 9 is free.
    Sql(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr) VALUES (1, 2)"));
    Sql(QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr) VALUES (0, 9)"));
    ASSERT_TRUE(m_db.DeleteAufmassblatt(0));
    EXPECT_EQ(Rows("Messung", "Aufmassblatt_ID", 0), 0);
    EXPECT_EQ(Rows("Aufmassblatt", "Aufmassblatt_ID", 0), 0);
    // Sheet 1's points 2, 4, 5 and 6 close the gap; 1 and 3 are gone.
    EXPECT_EQ(Count(QStringLiteral("Messpunkt")), 5) << "four of sheet 1 and the free 9";
    // Points 2, 4, 5 and 6 become 1 to 4, while point 9, measured by no sheet, keeps its number.
    EXPECT_EQ(Value(QStringLiteral("SELECT sum(LfdNr) FROM Messpunkt")), 1 + 2 + 3 + 4 + 9);
    // Sheet 1's measurements 2, 4, 5 and 6 are renumbered the same way as its points.
    EXPECT_EQ(Value(QStringLiteral("SELECT sum(LfdNr) FROM Messung")), 1 + 2 + 3 + 4);
}

// The points left close the gap, and each billing area keeps those it
// covered: across the deleted sheet's boundaries, with a bound that names no
// point, over another area's boundary. One over the deleted points alone,
// and one that covered none, cover none.
TEST_F(CDbDeletesTest, DeletingASheetMapsTheBillingAreas)
{
    Sql(QStringLiteral("INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID) VALUES (5, 0)"));
    // First and last running number of sheets 1, 2 and 3.
    const int32_t sheets[][2] = {{1, 3}, {4, 6}, {7, 8}};
    for (int32_t sheet = 1; sheet <= 3; ++sheet) {
        Sql(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID) VALUES (?, 5)"),
            {sheet});
        for (int32_t n = sheets[sheet - 1][0]; n <= sheets[sheet - 1][1]; ++n) {
            Sql(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr) VALUES (?, ?)"),
                {sheet, static_cast<float>(n)});
            Sql(QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr) VALUES (5, ?)"),
                {static_cast<float>(n)});
        }
    }
    const float bereiche[][2] = {{2, 5}, {5, 9}, {0, 0}, {4, 6}, {3, 7}};
    for (int16_t id = 0; id < 5; ++id)
        Sql(QStringLiteral("INSERT INTO Abrechnungsbereich (Bauleistung_ID, AbrBer_ID, LfdNr_von, "
                           "LfdNr_bis) VALUES (5, ?, ?, ?)"),
            {id, bereiche[id][0], bereiche[id][1]});
    ASSERT_TRUE(m_db.DeleteAufmassblatt(2));
    // Points 1, 2, 3, 7 and 8 remain and become 1 to 5: area 0 keeps 2 and 3, area 1 keeps 7 and 8
    // as 4 and 5, area 4 keeps 3 and 7 as 3 and 4, and areas 2 and 3 end at 0.
    const float erwartet[][2] = {{2, 3}, {4, 5}, {0, 0}, {0, 0}, {3, 4}};
    for (int16_t id = 0; id < 5; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Value(QStringLiteral("SELECT LfdNr_von FROM Abrechnungsbereich WHERE AbrBer_ID = ?"),
                        {id}),
                  erwartet[id][0]);
        EXPECT_EQ(Value(QStringLiteral("SELECT LfdNr_bis FROM Abrechnungsbereich WHERE AbrBer_ID = ?"),
                        {id}),
                  erwartet[id][1]);
    }
    // Sheet 3's measurements 7 and 8 follow their points down to 4 and 5.
    EXPECT_EQ(Value(QStringLiteral("SELECT sum(LfdNr) FROM Messung WHERE Aufmassblatt_ID = 3")), 4 + 5);
    EXPECT_EQ(Value(QStringLiteral("SELECT sum(LfdNr) FROM Messpunkt WHERE Bauleistung_ID = 5")),
              1 + 2 + 3 + 4 + 5);
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(CDbDeletesTest, FailureInTheMiddleLeavesDatabaseUnchanged)
{
    FillWorkItem(0, 0, 0);
    // Both cascades reach the billing area table, so breaking its delete makes each of the two
    // calls fail.
    FailOn(QStringLiteral("DELETE"), QStringLiteral("Abrechnungsbereich"));
    const QString before = Dump();
    EXPECT_FALSE(m_db.DeleteBauleistung(0));
    EXPECT_FALSE(m_db.DeleteBaumassnahme(0));
    EXPECT_EQ(Dump(), before);
    EXPECT_FALSE(m_db.m_bModified);
    // One message for each of the two failed calls.
    EXPECT_EQ(m_messages.Shown().size(), 2u);
}

TEST_F(CDbDeletesTest, SingleRowDelete)
{
    Sql(QStringLiteral("DELETE FROM QSNr"));
    CQSNr qs;
    qs.QSNr_ID = 3;
    ASSERT_TRUE(m_db.AddQSNr(qs));
    m_db.m_bModified = false;
    // No row has id 4: the call gives false, sets no flag and shows no message.
    EXPECT_FALSE(m_db.DeleteQSNr(4));
    EXPECT_FALSE(m_db.m_bModified);
    EXPECT_TRUE(m_db.DeleteQSNr(3));
    EXPECT_TRUE(m_db.m_bModified);
    EXPECT_EQ(Count(QStringLiteral("QSNr")), 0);
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(CDbDeletesTest, AreaIdBeyondItsColumnIsNotCutDown)
{
    Sql(QStringLiteral("INSERT INTO Abrechnungsbereich (Bauleistung_ID, AbrBer_ID) VALUES (0, 1)"));
    // 65537 cut to 16 bits would be 1; the delete must fail and leave area 1 in place.
    EXPECT_FALSE(m_db.DeleteAbrBer(65537));
    EXPECT_EQ(Count(QStringLiteral("Abrechnungsbereich")), 1);
    EXPECT_TRUE(m_db.DeleteAbrBer(1));
}

TEST_F(CDbDeletesTest, CascadeInsideALargerWriteGoesWithIt)
{
    FillWorkItem(0, 0, 0);
    const QString before = Dump();
    // The outer write returns false, so the work item's cascade, though it succeeded, is rolled
    // back with it and leaves no m_bModified behind.
    EXPECT_FALSE(RunInTransaction(m_db, [&] {
        EXPECT_TRUE(m_db.DeleteBauleistung(0));
        return false;
    }));
    EXPECT_EQ(Dump(), before);
    EXPECT_FALSE(m_db.m_bModified);

    // A successful outer write keeps the cascade.
    EXPECT_TRUE(RunInTransaction(m_db, [&] { return m_db.DeleteBauleistung(0); }));
    EXPECT_EQ(RowsOfWorkItem(0), 0);
}

} // namespace
