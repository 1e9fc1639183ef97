/*
 * Tests database-backed arrays on WritesFixture, which provides m_db and the Sql, Count and Dump
 * helpers; each array needs m_pDb set before it touches the database. The tests cover id
 * allocation at the first free gap, SaveAll assigning those ids, a failed save leaving the
 * database and the modified flag as they were, and a second save of the same keys failing. They
 * also cover the in-memory sort, duplicate removal and lookups of CArrayME, and the bounds-checked
 * GetAt of CArrayMITPktOf.
 */
#include "core/db/WritesFixture.h"

#include "core/evaluation/CMessung.h"
#include "core/model/CArrayAB.h"
#include "core/model/CArrayBL.h"
#include "core/model/CArrayMITPkt.h"
#include "core/model/CArrayME.h"
#include "core/model/CArrayMpkt.h"

namespace {

using CArrayTest = WritesFixture;

TEST_F(CArrayTest, FreeIdIsTheFirstGap)
{
    CArrayAB sheets;
    sheets.m_pDb = &m_db;
    struct Case
    {
        std::vector<int32_t> stored;
        int32_t expected;
    };
    // Ids start at 0: an empty table gives 0, 0..9 gives 10, {5, 6} gives 0 because 0 is free, and
    // {0, 1, 3} gives the gap 2.
    const Case cases[] = {{{}, 0}, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10}, {{5, 6}, 0}, {{0, 1, 3}, 2}};
    for (const Case& c : cases) {
        Sql(QStringLiteral("DELETE FROM Aufmassblatt"));
        for (int32_t id : c.stored)
            Sql(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID) VALUES (?)"), {id});
        EXPECT_EQ(sheets.GetFreeID(), c.expected);
    }
}

TEST_F(CArrayTest, SavedSheetsFillTheGaps)
{
    Sql(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID) VALUES (0), (2)"));
    CArrayAB sheets;
    sheets.m_pDb = &m_db;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(sheets.Add(CAufmassblatt()));
    ASSERT_TRUE(sheets.SaveAll());
    EXPECT_EQ(sheets.GetID(0), 1);
    EXPECT_EQ(sheets.GetID(1), 3);
    EXPECT_EQ(sheets.GetID(2), 4);
    EXPECT_EQ(sheets.FindIndex(3), 1);
    // An unknown id gives the array size, here 3, as its index.
    EXPECT_EQ(sheets.FindIndex(77), 3);
    EXPECT_EQ(Count(QStringLiteral("Aufmassblatt")), 5);
}

TEST_F(CArrayTest, FailedAddRollsBackTheWholeArray)
{
    CArrayBL items;
    items.m_pDb = &m_db;
    for (int i = 0; i < 3; ++i) {
        CBauleistung bl;
        bl.Name = QStringLiteral("BL %1").arg(i);
        items.Add(bl);
    }
    // The trigger aborts the third insert after the first two have gone through.
    Sql(QStringLiteral("CREATE TRIGGER fail_third BEFORE INSERT ON Bauleistung WHEN NEW.Name = 'BL 2' "
                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    const QString before = Dump();
    EXPECT_FALSE(items.SaveAll());
    // Dump covers the whole database, so the two earlier inserts must be undone too, and the
    // modified flag must stay clear.
    EXPECT_EQ(Dump(), before);
    EXPECT_FALSE(m_db.m_bModified);
    // After the failed save, FindID(1) still finds BL 1, while id 5 belongs to no item.
    EXPECT_EQ(items.FindID(1)->Name, QStringLiteral("BL 1"));
    EXPECT_EQ(items.FindID(5), nullptr);
}

TEST_F(CArrayTest, PointsAreSavedInOneGo)
{
    CArrayMpkt points;
    points.m_pDb = &m_db;
    for (int i = 1; i <= 3; ++i) {
        CMesspunkt p;
        p.Bauleistung_ID = 2;
        p.LfdNr = static_cast<float>(i);
        points.Add(p);
    }
    ASSERT_TRUE(points.SaveAll());
    EXPECT_EQ(Count(QStringLiteral("Messpunkt")), 3);
    // Saving the same three points again collides on their keys, and the failure leaves the count
    // at 3.
    EXPECT_FALSE(points.SaveAll()) << "the same keys again";
    EXPECT_EQ(Count(QStringLiteral("Messpunkt")), 3);
}

CMessung At(float station, int lza, float lfdNr)
{
    CMessung m;
    m.m_fStation = station;
    m.m_nLZAIndex = lza;
    m.LfdNr = lfdNr;
    // Schicht1 is ten times the station, so after a sort it shows whether an element's values
    // moved with it.
    m.Schicht1 = station * 10;
    return m;
}

std::vector<float> Stations(const CArrayME& a)
{
    std::vector<float> s;
    for (int i = 0; i < a.GetSize(); ++i)
        s.push_back(a.GetAt(i).m_fStation);
    return s;
}

TEST(CArrayMETest, SortKeepsRunningNumbersInPlace)
{
    CArrayME a;
    a.Add(At(3, 0, 1));
    a.Add(At(1, 0, 2));
    a.Add(At(2, 0, 3));
    // Sort orders by station and then writes LfdNr back by position: station 1 was added with
    // LfdNr 2 but ends at index 0 with LfdNr 1. Passing true sorts in descending order.
    a.Sort(false);
    EXPECT_EQ(Stations(a), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(a.GetAt(0).LfdNr, 1);
    EXPECT_EQ(a.GetAt(2).LfdNr, 3);
    EXPECT_EQ(a.GetAt(2).Schicht1, 30) << "the values travel with the station";
    a.Sort(true);
    EXPECT_EQ(Stations(a), (std::vector<float>{3, 2, 1}));
}

TEST(CArrayMETest, SortRemovesEveryDuplicate)
{
    CArrayME a;
    a.Add(At(1, 0, 1));
    a.Add(At(1, 0, 2));
    a.Add(At(2, 1, 3));
    a.Add(At(1, 0, 4));
    a.Add(At(1, 1, 5));
    // Elements with the same station and LZA index count as duplicates: the three at (1, 0) become
    // one, and (1, 1) and (2, 1) stay; at one station, index 0 comes before 1.
    a.Sort(false);
    ASSERT_EQ(a.GetSize(), 3);
    EXPECT_EQ(Stations(a), (std::vector<float>{1, 1, 2}));
    EXPECT_EQ(a.GetAt(0).m_nLZAIndex, 0);
    EXPECT_EQ(a.GetAt(1).m_nLZAIndex, 1);
}

TEST(CArrayMETest, FindUpdateAndPositionIndex)
{
    CArrayME a;
    CMessung m = At(1.2f, -1, 4);
    m.m_strLZA = QStringLiteral("mi");
    m.Aufmassblatt_ID = 3;
    a.Add(m);
    // AssignLZAIndex sets the index to the position of m_strLZA in the list, so "mi" gets 1; a
    // text that is not in the list leaves the index as it was.
    a.AssignLZAIndex({QStringLiteral("li"), QStringLiteral("mi")});
    EXPECT_EQ(a.GetAt(0).m_nLZAIndex, 1);
    a.AssignLZAIndex({QStringLiteral("re")});
    EXPECT_EQ(a.GetAt(0).m_nLZAIndex, 1) << "an unknown text keeps its index";

    CMessung found;
    // FindByStation needs both the station and the LZA text to match.
    EXPECT_TRUE(a.FindByStation(1.2f, QStringLiteral("mi"), found));
    EXPECT_FALSE(a.FindByStation(1.2f, QStringLiteral("li"), found));
    m.Schicht2 = 8;
    EXPECT_TRUE(a.Update(m));
    EXPECT_EQ(a.GetAt(0).Schicht2, 8);
    m.LfdNr = 5;
    // Only LfdNr changed, to 5, and Update now finds nothing, so LfdNr is part of its match.
    EXPECT_FALSE(a.Update(m));
}

} // namespace

namespace {

TEST(CArrayMITPktTest, GivesNothingOutsideTheRange)
{
    CArrayMITPktOf<QString> a;
    a.Add(QStringLiteral("1 km 20 m"));
    a.Add(QStringLiteral("1 km 40 m"));
    EXPECT_EQ(a.GetSize(), 2);
    // GetAt returns a pointer, and nullptr for any index outside 0..size-1, including after
    // RemoveAll.
    EXPECT_EQ(a.GetAt(-1), nullptr);
    EXPECT_EQ(a.GetAt(2), nullptr);
    ASSERT_NE(a.GetAt(1), nullptr);
    EXPECT_EQ(*a.GetAt(1), QStringLiteral("1 km 40 m"));
    a.RemoveAll();
    EXPECT_EQ(a.GetAt(0), nullptr);
}

} // namespace
