/*
 * Checks CDb's lists. Position names are split from Lage_zur_Achse. The object list is written by
 * SaveObjekte and read back by ReloadObjekte. Single point rows are added, updated and read.
 * Objects and points are loaded again when the database is reopened. The object tests set
 * m_nBauleistungID to 6 before saving and reopening.
 */
#include "WritesFixture.h"

#include "core/model/CBLObjekt.h"
#include "core/model/MesspunktData.h"
#include "core/model/LZAList.h"

namespace {

using CDbListsTest = WritesFixture;

TEST_F(CDbListsTest, PositionNames)
{
    Sql(QStringLiteral("INSERT INTO Lage_zur_Achse (LZA_ID, LZA) VALUES (1, 'li ; mi1 ; mi2 ; mi3 ; mi4; re'), "
                       "(2, 'li;re;')"));
    struct Case
    {
        int16_t id;
        QStringList expected;
    };
    // Parts are split at ';' and trimmed. A trailing ';' leaves an empty last name, and an id with
    // no row gives one empty name. The 'old' entry is replaced in every case.
    const Case cases[] = {
        {1, {"li", "mi1", "mi2", "mi3", "mi4", "re"}},
        {2, {"li", "re", ""}},
        {3, {""}},
    };
    for (const Case& c : cases) {
        LZAList list;
        list.append(QStringLiteral("old"));
        m_db.FillLZAList(c.id, list);
        EXPECT_EQ(list, c.expected);
    }
    EXPECT_FALSE(m_db.m_bModified);
}

CBLObjekt Objekt(float start, const char* name)
{
    CBLObjekt o;
    o.Station_Anfang = start;
    // Each object spans 0.1 from its start, so only the start orders them.
    o.Station_Ende = start + 0.1f;
    o.Name = QString::fromLatin1(name);
    return o;
}

TEST_F(CDbListsTest, ObjectsAreSavedNumberedAndReloadedInStationOrder)
{
    m_db.m_nBauleistungID = 6;
    // A stored row of work item 6 that the save must replace.
    Sql(QStringLiteral("INSERT INTO Objekt (Bauleistung_ID, LfdNr, Name) VALUES (6, 9, 'alt')"));
    m_db.AppendObjekt(Objekt(2.0f, "B"));
    m_db.AppendObjekt(Objekt(1.0f, "A"));
    m_db.AppendObjekt(Objekt(3.0f, "C"));
    ASSERT_TRUE(m_db.RemoveObjekt(2));
    ASSERT_TRUE(m_db.SaveObjekte());
    EXPECT_TRUE(m_db.m_bModified);
    EXPECT_EQ(Count(QStringLiteral("Objekt")), 2);
    // C, the last by station of the two left, is numbered 2.
    EXPECT_EQ(Value(QStringLiteral("SELECT LfdNr FROM Objekt WHERE Name = 'C'")), 2);

    m_db.ReloadObjekte(6);
    ASSERT_EQ(m_db.GetObjektCount(), 2);
    CBLObjekt o;
    m_db.GetObjektAt(1, o);
    EXPECT_EQ(o.Name, QStringLiteral("C"));
    EXPECT_EQ(o.LfdNr, 2);
    // Index 2 is one past the end and -1 lies before it; both leave the default object.
    for (int outside : {2, -1}) {
        m_db.GetObjektAt(outside, o);
        EXPECT_EQ(o, CBLObjekt()) << outside;
    }
    // A reload for -1 leaves the list empty.
    m_db.ReloadObjekte(-1);
    EXPECT_EQ(m_db.GetObjektCount(), 0);
}

TEST_F(CDbListsTest, UnchangedObjectsAreNotWrittenAgain)
{
    m_db.m_nBauleistungID = 6;
    EXPECT_TRUE(m_db.SaveObjekte());
    EXPECT_FALSE(m_db.m_bModified) << "no objects held, none stored";
    m_db.AppendObjekt(Objekt(2.0f, "B"));
    m_db.AppendObjekt(Objekt(1.0f, "A"));
    ASSERT_TRUE(m_db.SaveObjekte());
    m_db.m_bModified = false;

    // Any rewrite would now fail.
    FailOn(QStringLiteral("DELETE"), QStringLiteral("Objekt"));
    // The list is unchanged before and after a reload, so the save writes nothing and never
    // reaches the broken delete.
    EXPECT_TRUE(m_db.SaveObjekte());
    m_db.ReloadObjekte(6);
    EXPECT_TRUE(m_db.SaveObjekte());
    EXPECT_FALSE(m_db.m_bModified);
    EXPECT_TRUE(m_messages.Shown().empty());

    CBLObjekt renamed;
    renamed.LfdNr = 2;
    ASSERT_TRUE(m_db.FindObjekt(renamed));
    renamed.Name = QStringLiteral("B2");
    ASSERT_TRUE(m_db.UpdateObjektInList(renamed));
    // The rename makes the save write, which meets the broken delete and fails.
    EXPECT_FALSE(m_db.SaveObjekte()) << "a changed object is written";
}

TEST_F(CDbListsTest, FailedObjectSaveKeepsRowsAndList)
{
    m_db.m_nBauleistungID = 6;
    m_db.AppendObjekt(Objekt(1.0f, "A"));
    ASSERT_TRUE(m_db.SaveObjekte());
    m_db.m_bModified = false;
    m_db.AppendObjekt(Objekt(2.0f, "B"));
    FailOn(QStringLiteral("INSERT"), QStringLiteral("Objekt"));
    const QString before = Dump();
    // B is not stored, the rows stay as they were, and B stays in the list.
    EXPECT_FALSE(m_db.SaveObjekte());
    EXPECT_EQ(Dump(), before);
    EXPECT_FALSE(m_db.m_bModified);
    EXPECT_EQ(m_db.GetObjektCount(), 2);
}

} // namespace

namespace {

TEST_F(CDbListsTest, PointRowUpdateSaysWhetherItWrote)
{
    Messpunkt_Data row;
    row.Bauleistung_ID = 2;
    row.LfdNr = 12.5f;
    row.Station = 1.1f;
    ASSERT_TRUE(m_db.AddMesspunktRow(row));
    m_db.m_bModified = false;

    struct Case
    {
        const char* name;
        float station;
        float lfdNr;
        bool result;
        bool written;
    };
    // Rewriting the same station writes nothing. A new station writes and sets both changed and
    // m_bModified. A running number with no row gives false.
    const Case cases[] = {
        {"unchanged", 1.1f, 12.5f, true, false},
        {"changed", 1.2f, 12.5f, true, true},
        {"missing", 1.2f, 13.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Messpunkt_Data update = row;
        update.Station = c.station;
        update.LfdNr = c.lfdNr;
        bool changed = false;
        m_db.m_bModified = false;
        EXPECT_EQ(m_db.UpdateMesspunktRow(update, changed), c.result);
        EXPECT_EQ(changed, c.written);
        EXPECT_EQ(m_db.m_bModified, c.written);
    }
    Messpunkt_Data read;
    EXPECT_TRUE(m_db.ReadMesspunktRow(2, 12.5f, read));
    // Only the changed case wrote, so the stored station is 1.2.
    EXPECT_EQ(read.Station, 1.2f);
}

} // namespace

namespace {

TEST_F(CDbListsTest, ReopeningLoadsTheListsOfTheCurrentWorkItem)
{
    Sql(QStringLiteral("INSERT INTO Objekt (Bauleistung_ID, LfdNr, Station_Anfang) VALUES (6, 1, 2), (6, 2, 1)"));
    Sql(QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr) VALUES (6, 1), (6, 2), (6, 3)"));
    m_db.m_nBauleistungID = 6;
    // Close empties the object list but keeps m_nBauleistungID, for which Open then loads objects
    // and points.
    m_db.Close();
    EXPECT_EQ(m_db.GetObjektCount(), 0);
    ASSERT_TRUE(m_db.Open(m_file.Path()));
    EXPECT_EQ(m_db.GetObjektCount(), 2);
    EXPECT_EQ(m_db.GetMesspunktCount(), 3);
}

} // namespace
