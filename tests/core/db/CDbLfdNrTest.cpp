/*
 * Checks CDb::InsertLfdNr. It gives the first running number for a sheet about to hold count rows.
 * When the sheet needs more numbers than it has, it shifts the later sheets' measurements and the
 * work item's points up by the shortfall. Sheet seeds a sheet's measurements and points at the
 * same numbers, and Measurements and Points read them back sorted. Dump shows that a call needing
 * no move, or a failed one, changes nothing.
 */
#include "WritesFixture.h"

#include "core/platform/DaoStatement.h"

namespace {

class CDbLfdNrTest : public WritesFixture
{
protected:
    static constexpr int32_t kWorkItem = 4;

    // A sheet of the work item with measurements and points at the numbers.
    void Sheet(int32_t id, const std::vector<float>& numbers)
    {
        Sql(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID) VALUES (?, ?)"),
            {id, kWorkItem});
        for (float n : numbers) {
            Sql(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr) VALUES (?, ?)"), {id, n});
            Sql(QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr) VALUES (?, ?)"),
                {kWorkItem, n});
        }
    }

    static std::vector<float> Range(float from, float to)
    {
        std::vector<float> numbers;
        // Steps by whole numbers with both ends included: Range(1, 5) is 1, 2, 3, 4, 5.
        for (float n = from; n <= to; ++n)
            numbers.push_back(n);
        return numbers;
    }

    std::vector<float> Numbers(const QString& sql, int32_t id)
    {
        // Binds the id as the statement's only parameter and reads column 0 of each row.
        DaoStatement stmt(m_db.m_db.Handle(), sql, "test");
        stmt.Bind(1, id);
        std::vector<float> numbers;
        while (stmt.Step())
            numbers.push_back(static_cast<float>(stmt.ColumnDouble(0)));
        return numbers;
    }

    std::vector<float> Measurements(int32_t sheet)
    {
        return Numbers(QStringLiteral("SELECT LfdNr FROM Messung WHERE Aufmassblatt_ID = ? ORDER BY LfdNr"),
                       sheet);
    }

    std::vector<float> Points()
    {
        return Numbers(QStringLiteral("SELECT LfdNr FROM Messpunkt WHERE Bauleistung_ID = ? ORDER BY LfdNr"),
                       kWorkItem);
    }

    // Loads the points as the sheet view does before storing sheet `id`.
    float Insert(int32_t sheet, int count)
    {
        m_db.m_Messpunkte.Load(m_db, kWorkItem, sheet, false);
        return m_db.InsertLfdNr(kWorkItem, sheet, count);
    }
};

TEST_F(CDbLfdNrTest, LongerSheetPushesTheNextSheetUp)
{
    Sheet(1, Range(1, 5));
    Sheet(2, Range(6, 10));
    // Seven rows need two numbers more than sheet 1's five, so sheet 2 moves from 6 to 10 up to 8
    // to 12.
    EXPECT_EQ(Insert(1, 7), 1.0f);
    EXPECT_EQ(Measurements(1), Range(1, 5)) << "the sheet's own rows are rewritten by the caller";
    EXPECT_EQ(Measurements(2), Range(8, 12));
    // All ten points move up by 2, sheet 1's own included, giving 3 to 12.
    EXPECT_EQ(Points(), Range(3, 12));
    // The move does not set m_bModified.
    EXPECT_FALSE(m_db.m_bModified);
}

TEST_F(CDbLfdNrTest, FittingSheetMovesNothing)
{
    Sheet(1, Range(1, 5));
    Sheet(2, Range(6, 10));
    const QString before = Dump();
    EXPECT_EQ(Insert(1, 5), 1.0f);
    EXPECT_EQ(Insert(1, 0), 1.0f);
    // Zero and negative counts return the start and move nothing.
    EXPECT_EQ(Insert(1, -3), 1.0f);
    EXPECT_EQ(Insert(3, 4), 11.0f) << "a new sheet after all others";
    EXPECT_EQ(Dump(), before);
}

TEST_F(CDbLfdNrTest, FractionalNumbersOfTheNextSheet)
{
    struct Case
    {
        float next;
        std::vector<float> expected;
    };
    // Seven rows from 1 end before 8: 7.5 lies past the new run's last
    // number, 7.25 is pulled up to 8.25.
    const Case cases[] = {{7.5f, {7.5f}}, {7.25f, {8.25f}}};
    for (const Case& c : cases) {
        Sql(QStringLiteral("DELETE FROM Aufmassblatt"));
        Sql(QStringLiteral("DELETE FROM Messung"));
        Sql(QStringLiteral("DELETE FROM Messpunkt"));
        Sheet(1, Range(1, 5));
        Sheet(2, {c.next});
        EXPECT_EQ(Insert(1, 7), 1.0f);
        EXPECT_EQ(Measurements(2), c.expected);
    }
}

TEST_F(CDbLfdNrTest, FractionalLastNumberGivesWholeStart)
{
    Sheet(1, {9.0f, 10.5f});
    // The highest number 10.5 gives the whole number 11 as start, not 11.5.
    EXPECT_EQ(Insert(2, 3), 11.0f);
}

TEST_F(CDbLfdNrTest, FreePointIsMovedWithTheOthers)
{
    Sheet(1, Range(1, 2));
    Sheet(2, Range(3, 4));
    // Point 5 belongs to no sheet; sheet 9 lies in work item 8 with the same number 3 as sheet 2.
    Sql(QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr) VALUES (?, 5)"), {kWorkItem});
    Sql(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID) VALUES (9, 8)"));
    Sql(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr) VALUES (9, 3)"));
    // Three rows for sheet 1's two numbers give a shift of 1.
    EXPECT_EQ(Insert(1, 3), 1.0f);
    EXPECT_EQ(Points(), (std::vector<float>{2, 3, 4, 5, 6})) << "the sheet's own points too";
    EXPECT_EQ(Measurements(2), (std::vector<float>{4, 5}));
    EXPECT_EQ(Measurements(9), std::vector<float>{3}) << "another work item's sheet stays";
}

TEST_F(CDbLfdNrTest, FailedMoveLeavesEverythingAndIsReported)
{
    Sheet(1, Range(1, 5));
    Sheet(2, Range(6, 10));
    FailOn(QStringLiteral("UPDATE"), QStringLiteral("Messpunkt"));
    const QString before = Dump();
    // -1 signals the failure; the equal Dump shows that none of the move was kept.
    EXPECT_EQ(Insert(1, 7), -1.0f);
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(m_messages.Shown().size(), 1u);
}

} // namespace
