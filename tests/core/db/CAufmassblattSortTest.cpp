/*
 * Checks how CAufmassblatt::GetSortPosition picks a sheet's running number (LfdNr) within work
 * item 4 from its stations, and how it shifts the numbers of the stored sheets behind it. AddSheet
 * seeds rows, Place asks for a position without storing the sheet, and Numbers reads back each
 * stored sheet's LfdNr. m_bModified shows whether any stored row was renumbered.
 */
#include "WritesFixture.h"

#include "core/model/CAufmassblatt.h"

#include <map>

namespace {

class SortPositionTest : public WritesFixture
{
protected:
    void AddSheet(int32_t id, int16_t lfdNr, float from, float to)
    {
        Sql(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr, "
                           "Station_Anfang, Station_Ende) VALUES (?, 4, ?, ?, ?)"),
            {id, lfdNr, from, to});
    }

    // Sheet id -> running number of the work item's sheets.
    std::map<int, int> Numbers()
    {
        std::map<int, int> numbers;
        // Ids 0 to 19 cover every sheet these tests add; an id for which Value gives -12345 is
        // left out of the map.
        for (int id = 0; id < 20; ++id) {
            const double lfdNr = Value(
                QStringLiteral("SELECT LfdNr FROM Aufmassblatt WHERE Aufmassblatt_ID = ?"), {id});
            if (lfdNr != -12345)
                numbers[id] = static_cast<int>(lfdNr);
        }
        return numbers;
    }

    // Sheet 19 is never stored, so a second call sees only the renumbering done by the first.
    int16_t Place(float from, float to)
    {
        CAufmassblatt sheet;
        sheet.Aufmassblatt_ID = 19;
        sheet.Station_Anfang = from;
        sheet.Station_Ende = to;
        return sheet.GetSortPosition(m_db, 4);
    }

    void ThreeSheets()
    {
        AddSheet(1, 1, 0.0f, 1.0f);
        AddSheet(2, 2, 1.0f, 2.0f);
        AddSheet(3, 3, 2.0f, 3.0f);
    }
};

TEST_F(SortPositionTest, FirstSheetOfAWorkItemIsNumberOne)
{
    EXPECT_EQ(Place(1.0f, 2.0f), 1);
    EXPECT_FALSE(m_db.m_bModified);
}

TEST_F(SortPositionTest, NewSheetInTheMiddleMovesTheLaterOnesUp)
{
    ThreeSheets();
    // Start 1.5 lies between sheet 2's 1.0 and sheet 3's 2.0, so the new sheet takes 3 and sheet 3
    // moves to 4.
    EXPECT_EQ(Place(1.5f, 2.5f), 3);
    EXPECT_EQ(Numbers(), (std::map<int, int>{{1, 1}, {2, 2}, {3, 4}}));
    EXPECT_TRUE(m_db.m_bModified);
}

TEST_F(SortPositionTest, NewSheetAtTheEndMovesNothing)
{
    ThreeSheets();
    EXPECT_EQ(Place(3.0f, 4.0f), 4);
    EXPECT_EQ(Numbers(), (std::map<int, int>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_FALSE(m_db.m_bModified);
}

TEST_F(SortPositionTest, NewSheetInFrontMovesAll)
{
    ThreeSheets();
    EXPECT_EQ(Place(0.0f, 0.5f), 1);
    EXPECT_EQ(Numbers(), (std::map<int, int>{{1, 2}, {2, 3}, {3, 4}}));
}

TEST_F(SortPositionTest, GapsLeftByDeletedSheetsGiveNoDuplicateNumbers)
{
    AddSheet(1, 1, 0.0f, 1.0f);
    AddSheet(3, 3, 2.0f, 3.0f);
    AddSheet(4, 4, 3.0f, 4.0f);
    // Numbers 1, 3 and 4 give 5 at the end, one above the highest; counting the three sheets would
    // give 4 and repeat sheet 4's number.
    EXPECT_EQ(Place(5.0f, 6.0f), 5);
    // Start 1.0 follows sheet 1, so the sheet takes 2, and sheets 3 and 4 still move up to 4 and 5
    // although 2 was free.
    EXPECT_EQ(Place(1.0f, 2.0f), 2);
    EXPECT_EQ(Numbers(), (std::map<int, int>{{1, 1}, {3, 4}, {4, 5}}));
}

TEST_F(SortPositionTest, OtherWorkItemsAreLeftAlone)
{
    ThreeSheets();
    Sql(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr, "
                       "Station_Anfang) VALUES (9, 5, 7, 9.0)"));
    EXPECT_EQ(Place(0.0f, 0.5f), 1);
    EXPECT_EQ(Numbers()[9], 7);
}

} // namespace
