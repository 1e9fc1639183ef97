/*
 * Tests a list of stationed objects kept sorted by start station. Sort orders stably by start and
 * renumbers LfdNr from 1 in list order, and every lookup relies on that order. FindAt and
 * FindContaining pick one object by station. FindNextFrom, FindNextInRange and ObjekteVorPunkt are
 * cursor walks: they carry an int position from call to call, start it at -1, and run forward or
 * backward as the last flag says. Updating and removing go by LfdNr, and each test builds its own
 * list.
 */
#include "core/model/BLObjektList.h"

#include "core/model/AufmassblattData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// LfdNr defaults to 0; most lists here are sorted, and the tests expect Sort to replace these
// numbers.
CBLObjekt Objekt(float from, float to, const char* name, int16_t lfdNr = 0)
{
    CBLObjekt o;
    o.Station_Anfang = from;
    o.Station_Ende = to;
    o.Name = QString::fromLatin1(name);
    o.LfdNr = lfdNr;
    return o;
}

// Collects names in iteration order so a whole ordering can be checked with one EXPECT_EQ.
std::vector<QString> Names(const BLObjektList& list)
{
    std::vector<QString> names;
    for (const CBLObjekt& o : list)
        names.push_back(o.Name);
    return names;
}

// Added out of order and then sorted, this gives A 0.5–1.0, B 1.0–2.0 and C 2.0–3.0 with LfdNr 1,
// 2 and 3; each end touches the next start, which the boundary tests rely on.
BLObjektList ThreeObjects()
{
    BLObjektList list;
    list.Add(Objekt(2.0f, 3.0f, "C", 9));
    list.Add(Objekt(0.5f, 1.0f, "A", 4));
    list.Add(Objekt(1.0f, 2.0f, "B", 1));
    list.Sort();
    return list;
}

TEST(BLObjektList, SortIsStableAndRenumbers)
{
    BLObjektList list;
    list.Add(Objekt(2.0f, 3.0f, "late", 7));
    list.Add(Objekt(1.0f, 2.0f, "first-equal", 3));
    list.Add(Objekt(0.0f, 1.0f, "start", 9));
    list.Add(Objekt(1.0f, 1.5f, "second-equal", 1));
    list.Sort();
    EXPECT_EQ(Names(list), (std::vector<QString>{"start", "first-equal", "second-equal", "late"}));
    for (int i = 0; i < list.GetSize(); ++i)
        EXPECT_EQ(list.GetAt(i).LfdNr, i + 1);
}

TEST(BLObjektList, FindAtExcludesTheEndButFindContainingIncludesIt)
{
    const BLObjektList list = ThreeObjects();
    CBLObjekt found;
    // Station 1.0 is A's end and B's start: FindContaining counts the end and takes A because A
    // comes first, while FindAt leaves out the end and lands on B.
    ASSERT_TRUE(list.FindContaining(1.0f, found));
    EXPECT_EQ(found.Name, QStringLiteral("A")) << "first containing object wins";
    ASSERT_TRUE(list.FindAt(1.0f, found));
    EXPECT_EQ(found.Name, QStringLiteral("B"));
    // 3.0 is C's end, so it is contained but not "at" any object; 0.4 lies before every object, so
    // both lookups fail.
    EXPECT_TRUE(list.FindContaining(3.0f, found));
    EXPECT_FALSE(list.FindAt(3.0f, found));
    EXPECT_FALSE(list.FindContaining(0.4f, found));
}

TEST(BLObjektList, FindNextWalksForwardFromThePosition)
{
    const BLObjektList list = ThreeObjects();
    CBLObjekt found;
    int position = -1;
    std::vector<QString> seen;
    // Forward, each call gives the next object whose start is at or before 1.5 and moves position
    // on; C, which starts at 2.0, ends the walk and leaves position at B's index 1.
    while (list.FindNextFrom(1.5f, position, found, false))
        seen.push_back(found.Name);
    EXPECT_EQ(seen, (std::vector<QString>{"A", "B"}));
    EXPECT_EQ(position, 1);

    Aufmassblatt_Data sheet;
    sheet.Station_Anfang = 1.0f;
    sheet.Station_Ende = 2.0f;
    position = -1;
    // The sheet range 1.0–2.0 also applies: A (0.5–1.0) is skipped although it touches the sheet's
    // start, while C (2.0–3.0), which only touches the sheet's end, is still given.
    ASSERT_TRUE(list.FindNextInRange(5.0f, sheet, position, found, false));
    EXPECT_EQ(found.Name, QStringLiteral("B"));
    ASSERT_TRUE(list.FindNextInRange(5.0f, sheet, position, found, false));
    EXPECT_EQ(found.Name, QStringLiteral("C"));
    EXPECT_FALSE(list.FindNextInRange(5.0f, sheet, position, found, false));
}

// Descending stationing meets the objects from the last one back, each when
// the station has come down to its start.
TEST(BLObjektList, FindNextWalksBackwardInDescendingStationing)
{
    const BLObjektList list = ThreeObjects(); // A 0.5, B 1.0, C 2.0
    struct Case
    {
        float station;
        std::vector<QString> found;
    };
    // position carries over between steps: at 2.0 only C has been reached, at 0.5 B and A both
    // come out with the later start first, and at 0.0 nothing repeats because the cursor has
    // passed A.
    const Case steps[] = {{2.5f, {}}, {2.0f, {"C"}}, {1.5f, {}}, {0.5f, {"B", "A"}}, {0.0f, {}}};
    int position = -1;
    for (const Case& step : steps) {
        std::vector<QString> seen;
        CBLObjekt found;
        while (list.FindNextFrom(step.station, position, found, true))
            seen.push_back(found.Name);
        EXPECT_EQ(seen, step.found) << step.station;
    }

    Aufmassblatt_Data sheet;
    sheet.Station_Anfang = 0.8f;
    sheet.Station_Ende = 1.5f;
    position = -1;
    CBLObjekt found;
    // Backward within 0.8–1.5, only B starts inside the sheet, so the second call finds nothing
    // even though station 0.0 lies behind every start.
    ASSERT_TRUE(list.FindNextInRange(0.0f, sheet, position, found, true));
    EXPECT_EQ(found.Name, QStringLiteral("B"));
    EXPECT_FALSE(list.FindNextInRange(0.0f, sheet, position, found, true));
}

// The object rows of a sheet printout: at most five before a point, the rest
// before the next point, each object once; none from outside the sheet's
// range, and none after the sheet's last point.
TEST(BLObjektList, ObjectRowsBeforeEachPointOfASheet)
{
    BLObjektList list;
    list.Add(Objekt(0.9f, 1.1f, "davor"));
    list.Add(Objekt(1.0f, 1.1f, "A"));
    for (const char* name : {"B", "C", "D", "E", "F", "G"})
        list.Add(Objekt(1.0f + 0.01f * static_cast<float>(name[0] - 'A'), 1.3f, name));
    list.Add(Objekt(1.5f, 1.6f, "H"));
    list.Add(Objekt(1.9f, 2.0f, "nach dem letzten Punkt"));
    list.Add(Objekt(2.1f, 2.2f, "danach"));
    list.Sort();
    Aufmassblatt_Data sheet;
    sheet.Station_Anfang = 1.0f;
    sheet.Station_Ende = 2.0f;

    struct Case
    {
        float station;
        std::vector<QString> rows;
    };
    // At 0.95 only davor has started, and it starts before the sheet. At 1.2, A..G have started
    // but five are given, and F and G follow at 1.5 with H. At 1.8 the object at 1.9 has not
    // started, and no later point picks it up.
    const Case points[] = {
        {0.95f, {}},
        {1.2f, {"A", "B", "C", "D", "E"}},
        {1.5f, {"F", "G", "H"}},
        {1.8f, {}},
    };
    // One cursor serves every point, so rows given for one point are not given again.
    int position = -1;
    for (const Case& point : points) {
        std::vector<QString> rows;
        for (const CBLObjekt& o : list.ObjekteVorPunkt(point.station, sheet, position, false))
            rows.push_back(o.Name);
        EXPECT_EQ(rows, point.rows) << point.station;
    }
}

TEST(BLObjektList, UpdateResortsOnlyWhenTheStartMoves)
{
    BLObjektList list = ThreeObjects();
    CBLObjekt a;
    a.LfdNr = 1;
    // GetByLfdNr fills the passed object from the entry whose LfdNr matches the one already set in
    // it.
    ASSERT_TRUE(list.GetByLfdNr(a));
    EXPECT_EQ(a.Name, QStringLiteral("A"));
    a.Name = QStringLiteral("A2");
    // Only the name changes, so the order and the numbers stay as they were.
    ASSERT_TRUE(list.UpdateByLfdNr(a));
    EXPECT_EQ(Names(list), (std::vector<QString>{"A2", "B", "C"}));

    a.Station_Anfang = 5.0f;
    // A start of 5.0 moves A2 to the end and renumbers, so the entry now has LfdNr 3, although the
    // local copy still holds 1.
    ASSERT_TRUE(list.UpdateByLfdNr(a));
    EXPECT_EQ(Names(list), (std::vector<QString>{"B", "C", "A2"}));
    EXPECT_EQ(list.GetAt(2).LfdNr, 3);

    CBLObjekt missing;
    missing.LfdNr = 99;
    // With an LfdNr that no entry has, both update and lookup return false.
    EXPECT_FALSE(list.UpdateByLfdNr(missing));
    EXPECT_FALSE(list.GetByLfdNr(missing));
}

TEST(BLObjektList, RemoveKeepsTheOtherRunningNumbers)
{
    BLObjektList list = ThreeObjects();
    // Removing leaves a gap in the numbers (1, 3) instead of renumbering, and a second removal of
    // the same number fails.
    EXPECT_TRUE(list.RemoveByLfdNr(2));
    EXPECT_FALSE(list.RemoveByLfdNr(2));
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list.GetAt(0).LfdNr, 1);
    EXPECT_EQ(list.GetAt(1).LfdNr, 3);
}

} // namespace
