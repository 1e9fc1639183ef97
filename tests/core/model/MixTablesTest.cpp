/*
 * Checks the binder, base and surface course mix tables through the cursor of CTableBase
 * (MoveFirst, MoveNext, IsEOF, SetPosition, MoveTo) and through their static lookups by id and
 * name. A cursor walk returns rows in table order, which is not id order. The static lookups give
 * an empty name, or 0, for ids they do not know.
 */
#include "core/model/mixes/CTable_Binderschicht.h"
#include "core/model/mixes/CTable_Tragschicht.h"
#include "core/model/mixes/CTable_Deckschicht.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// One row as the cursor reports it.
struct Visit
{
    int id;
    QString name;
};

// Collects every row from the first until IsEOF, in cursor order, so tests can check counts and
// positions.
std::vector<Visit> Walk(CTableBase& table)
{
    std::vector<Visit> visits;
    for (table.MoveFirst(); !table.IsEOF(); table.MoveNext())
        visits.push_back({table.GetCurrentID(), table.GetCurrentName()});
    return visits;
}

TEST(MixTables, WalkVisitsEveryRowOnceStartingWithTheEmptyRow)
{
    CTable_Binderschicht binder;
    CTable_Tragschicht base;
    CTable_Deckschicht surface;
    // The row counts include the empty row with id 0 that each table starts with.
    const struct
    {
        CTableBase* table;
        size_t rows;
    } cases[] = {{&binder, 9}, {&base, 15}, {&surface, 59}};
    for (const auto& c : cases) {
        const std::vector<Visit> visits = Walk(*c.table);
        ASSERT_EQ(visits.size(), c.rows);
        EXPECT_EQ(visits.front().id, 0);
        EXPECT_TRUE(visits.front().name.isEmpty());
        std::set<int> ids;
        for (const Visit& v : visits)
            ids.insert(v.id);
        EXPECT_EQ(ids.size(), c.rows) << "ids must be unique";
    }
    // Row 37 of the surface table carries id 21, so a row's position and its id differ. Row 58 is
    // the last of the 59 rows.
    const std::vector<Visit> surfaceRows = Walk(surface);
    EXPECT_EQ(surfaceRows[37].id, 21);
    EXPECT_EQ(surfaceRows[37].name, QStringLiteral("PA 8"));
    EXPECT_EQ(surfaceRows[58].name, QStringLiteral("GA"));
}

TEST(MixTables, SetPositionOutsideKeepsTheRowButSetsTheEndFlag)
{
    CTable_Binderschicht binder;
    // Position 8 is the last of the binder table's 9 rows.
    ASSERT_TRUE(binder.MoveTo(8));
    EXPECT_EQ(binder.GetCurrentName(), QStringLiteral("SMA 16 B S"));
    // A position past the end is refused. It sets the end flag but leaves the position and the
    // current row at 8, and -1 is refused as well.
    EXPECT_FALSE(binder.SetPosition(9));
    EXPECT_TRUE(binder.IsEOF());
    EXPECT_EQ(binder.GetPosition(), 8);
    EXPECT_EQ(binder.GetCurrentID(), 8);
    EXPECT_EQ(binder.GetCurrentName(), QStringLiteral("SMA 16 B S"));
    EXPECT_FALSE(binder.SetPosition(-1));
    // A valid MoveTo clears the end flag set by the failed SetPosition.
    EXPECT_TRUE(binder.MoveTo(3));
    EXPECT_FALSE(binder.IsEOF());
    EXPECT_EQ(binder.GetCurrentName(), QStringLiteral("AC 22 B S"));
}

// Before any move the cursor already shows the empty row at position 0 and is not at the end.
TEST(MixTables, NewCursorStandsBeforeTheFirstLoadedRow)
{
    CTable_Tragschicht base;
    EXPECT_FALSE(base.IsEOF());
    EXPECT_EQ(base.GetPosition(), 0);
    EXPECT_EQ(base.GetCurrentID(), 0);
    EXPECT_TRUE(base.GetCurrentName().isEmpty());
}

TEST(MixTables, SurfaceLookups)
{
    // The name lookup is exact and case-sensitive, and an unknown name gives 0, the id of the
    // empty row.
    EXPECT_EQ(CTable_Deckschicht::FindIdByName(QStringLiteral("PA 8")), 21);
    EXPECT_EQ(CTable_Deckschicht::FindIdByName(QStringLiteral("pa 8")), 0);
    EXPECT_EQ(CTable_Deckschicht::FindIdByName(QStringLiteral("XYZ 99")), 0);
    EXPECT_EQ(CTable_Deckschicht::FindIdByName(QStringLiteral("HVA SMA 11 S")), 43);
    // Ids 39 and 40 have no name, while 60 does. Surface ids therefore have gaps and reach past
    // the row count, and GetGrain(61) gives 0.
    EXPECT_EQ(CTable_Deckschicht::GetName(39), QString());
    EXPECT_EQ(CTable_Deckschicht::GetName(40), QString());
    EXPECT_EQ(CTable_Deckschicht::GetName(60), QStringLiteral("DSH-V8"));
    EXPECT_EQ(CTable_Deckschicht::GetName(42), QStringLiteral("RF"));
    EXPECT_EQ(CTable_Deckschicht::GetGrain(10), 11);
    EXPECT_EQ(CTable_Deckschicht::GetGrain(61), 0);
    EXPECT_TRUE(CTable_Deckschicht::IsPorousAsphalt(27));
    EXPECT_FALSE(CTable_Deckschicht::IsPorousAsphalt(22));
}

TEST(MixTables, BinderLookups)
{
    // Binder ids run from 0 to 8; 9 and -1 give an empty name and grain 0.
    EXPECT_EQ(CTable_Binderschicht::GetName(2), QStringLiteral("2-lagig"));
    EXPECT_EQ(CTable_Binderschicht::GetName(9), QString());
    EXPECT_EQ(CTable_Binderschicht::GetName(-1), QString());
    EXPECT_EQ(CTable_Binderschicht::GetGrain(7), 22);
    EXPECT_EQ(CTable_Binderschicht::GetGrain(9), 0);
}

TEST(MixTables, BaseCourseLookups)
{
    // Out-of-range ids 15 and -1 give kind 0, which sets them apart from the empty row id 0, whose
    // kind is 1. Ids 3 and 14 are the cases with flag 1.
    const struct
    {
        int id;
        const char* name;
        int kind;
        int flag;
    } cases[] = {
        {0, "", 1, 0},          {1, "ATS", 2, 0},         {2, "TDS", 3, 0},
        {8, "AC 16 T D", 3, 0}, {3, "AC 32 T S", 2, 1},    {14, "AC 22 T LW", 2, 1},
        {15, "", 0, 0},         {-1, "", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CTable_Tragschicht::GetName(c.id), QString::fromLatin1(c.name)) << c.id;
        EXPECT_EQ(CTable_Tragschicht::GetKind(c.id), c.kind) << c.id;
        EXPECT_EQ(CTable_Tragschicht::GetFlag(c.id), c.flag) << c.id;
    }
    // GetFundName knows 1 and 3 here; 4 and -1 give an empty text.
    EXPECT_EQ(CTable_Tragschicht::GetFundName(1), QStringLiteral("Ja"));
    EXPECT_EQ(CTable_Tragschicht::GetFundName(3), QStringLiteral("HGF"));
    EXPECT_EQ(CTable_Tragschicht::GetFundName(4), QString());
    EXPECT_EQ(CTable_Tragschicht::GetFundName(-1), QString());
}

// Rows for which IsPlainAsphaltBase is false are exactly ids 1, 2 and 8 ("ATS", "TDS", "AC 16 T
// D"). The empty row id 0 is not among them.
TEST(MixTables, PlainAsphaltBaseExcludesTheGenericAndSurfaceKinds)
{
    CTable_Tragschicht base;
    std::vector<int> plain;
    for (base.MoveFirst(); !base.IsEOF(); base.MoveNext())
        if (!base.IsPlainAsphaltBase())
            plain.push_back(base.GetCurrentID());
    EXPECT_EQ(plain, (std::vector<int>{1, 2, 8}));
}

} // namespace
