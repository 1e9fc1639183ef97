/*
 * Tests the list of measuring points and the point methods it relies on, first on in-memory lists
 * and then against a small database. The in-memory tests build points with the Point helper and
 * check lookup by running number, reading by index, replacement and the station texts with ditto
 * marks. The database tests share the MesspunktListDb fixture, whose SetUp writes one work item,
 * two sheets, three points and four measurements in one transaction before each test. Load,
 * LoadForSheet, Find and GetValue read from that data. CMessungIterator::Store and Delete are
 * checked to keep the point rows in step with the measurements they write or remove.
 */
#include "core/evaluation/MesspunktList.h"

#include "core/db/CDb.h"
#include "core/evaluation/CMessungIterator.h"
#include "core/model/CBauleistung.h"
#include "core/model/CKonvert.h"
#include "core/platform/DaoTransaction.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "EvaluationRows.h"

#include <gtest/gtest.h>

namespace {

// Builds a point of work item 1. A sheet id of -1 gives a point without a measuring sheet, which
// is how the Load test sees unmeasured points.
CMesspunkt Point(float lfdNr, int32_t sheet, float deckschicht = 0.0f)
{
    CMesspunkt p;
    p.Bauleistung_ID = 1;
    p.LfdNr = lfdNr;
    p.m_nAufmassblattID = sheet;
    p.m_fDeckschicht = deckschicht;
    return p;
}

TEST(MesspunktList, FindByLfdNrSkipsEmptyPointsUnlessAccepted)
{
    MesspunktList list;
    list.Append(Point(1, -1));
    list.Append(Point(2, 5, 4.0f));
    CMesspunkt p;
    // Point 1 has sheet -1, so it is found only when the last argument accepts such empty points.
    // Number 3 is absent and fails even when empty points are accepted.
    EXPECT_FALSE(list.FindByLfdNr(1, p, false));
    EXPECT_TRUE(list.FindByLfdNr(1, p, true));
    EXPECT_TRUE(list.FindByLfdNr(2, p, false));
    EXPECT_EQ(p.m_fDeckschicht, 4.0f);
    EXPECT_FALSE(list.FindByLfdNr(3, p, true));
}

TEST(MesspunktList, GetAtBeyondTheEndClears)
{
    MesspunktList list;
    list.Append(Point(1, 5, 4.0f));
    CMesspunkt p;
    list.GetAt(0, p);
    EXPECT_EQ(p.LfdNr, 1.0f);
    // Index 1 lies past the single entry. GetAt resets p to a default point instead of keeping the
    // values from index 0, so every field checked below is back at its default.
    list.GetAt(1, p);
    EXPECT_EQ(p.LfdNr, 0.0f);
    EXPECT_EQ(p.Bauleistung_ID, 0);
    EXPECT_EQ(p.m_fDeckschicht, 0.0f);
    EXPECT_EQ(p.LageZurAchse, CMesspunkt::kLageNichtGesetzt);
}

TEST(MesspunktList, ReplaceOverwritesTheFirstMatch)
{
    MesspunktList list;
    list.Append(Point(12.5f, -1));
    CMesspunkt changed = Point(12.5f, 8, 3.0f);
    // Replace matches the work item as well as the running number. With work item 1 and 12.5 it
    // overwrites the appended point's sheet; once the work item is 2 nothing matches and it
    // returns false.
    EXPECT_TRUE(list.Replace(changed));
    EXPECT_EQ(list[0].m_nAufmassblattID, 8);
    changed.Bauleistung_ID = 2;
    EXPECT_FALSE(list.Replace(changed));
}

TEST(CMesspunkt, StationTextWithDitto)
{
    const float stations[] = {0.1f, 0.1f, 0.12f};
    // A start value no real station has, so the first point is written in full. GetStationText
    // updates previous on each call, so an equal station after it gives a ditto mark.
    float previous = -999999.0f;
    QStringList decimal;
    for (float s : stations) {
        CMesspunkt p;
        p.Station = s;
        decimal << p.GetStationText(CKonvert::DecimalComma, previous);
    }
    // Each station is written with three decimals: 0.1 gives 0,100, and the repeated 0.1 becomes
    // the ditto mark. In plus notation the whole part and the decimals are joined by " + ".
    EXPECT_EQ(decimal, QStringList({"0,100", "\"", "0,120"}));
    previous = -999999.0f;
    QStringList plus;
    for (float s : stations) {
        CMesspunkt p;
        p.Station = s;
        plus << p.GetStationText(CKonvert::Station, previous);
    }
    EXPECT_EQ(plus, QStringList({"0 + 100", "\"", "0 + 120"}));
}

TEST(CMesspunkt, FormatStationDittoComparesTheTextsInTheWorkItemsNotation)
{
    CBauleistung plus;
    plus.PlusNotation = true;
    CBauleistung profil;
    profil.ProfilNr = true;
    struct Case
    {
        const CBauleistung& bauleistung;
        std::vector<float> stations;
        QStringList expected;
    };
    const Case cases[] = {
        {plus, {2.1f, 2.1f, 2.12f, 2.1f}, {"2 + 100", "\"", "2 + 120", "2 + 100"}},
        // Profile numbers: 12.1 and 12.4 are both profile 12.
        {profil, {12.1f, 12.4f, 13.0f}, {"12", "\"", "13"}},
    };
    for (const Case& c : cases) {
        // previous holds the last text, not the last station, so stations that format alike give a
        // ditto. 12.1 and 12.4 both show as profile 12; 2.1 after 2.12 is written in full, because
        // only the text just before counts.
        QString previous;
        QStringList texts;
        for (float s : c.stations) {
            CMesspunkt p;
            p.Station = s;
            texts << p.FormatStationDitto(previous, c.bauleistung);
        }
        EXPECT_EQ(texts, c.expected);
    }
    CMesspunkt p;
    p.Station = 2.1f;
    // FormatStation gives the same text without any ditto comparison.
    EXPECT_EQ(p.FormatStation(plus), QStringLiteral("2 + 100"));
}

TEST(CMesspunkt, HasFraction)
{
    CMesspunkt p;
    // A whole running number has no fraction; 12.5 has one.
    p.LfdNr = 12.0f;
    EXPECT_FALSE(p.HasFraction());
    p.LfdNr = 12.5f;
    EXPECT_TRUE(p.HasFraction());
}

// A work item 1 with two sheets (ids 4 and 2) in an open database.
class MesspunktListDb : public ::testing::Test
{
protected:
    // The rows are committed before the test body runs. m_nBauleistungID is set only after the
    // commit, making work item 1 the database's current one.
    void SetUp() override
    {
        ASSERT_TRUE(m_db.Open(m_file.Path()));
        DaoTransaction inserts(m_db.m_db);
        Bauleistung_Data bl;
        bl.Bauleistung_ID = 1;
        bl.Deckschicht_ID = 1;
        bl.Binderschicht_ID = 1;
        bl.SpAuswertung = 1; // SH: surface course capped at 4.8
        InsertBauleistung(m_db.m_db, bl);
        InsertAufmassblatt(m_db.m_db, MakeSheet(4, 1));
        // The binder values expected below, 7.0 and 4.5, equal the second value minus the first in
        // the measurement rows for points 1 and 2.
        InsertAufmassblatt(m_db.m_db, MakeSheet(2, 1, {1, 3, 0, 0, 0}));
        for (int i = 1; i <= 3; ++i)
            InsertMesspunkt(m_db.m_db, 1, static_cast<float>(i), 0.1f * i, "li");
        InsertMessung(m_db.m_db, 4, 1, {5.0f, 12.0f, 0, 0, 0});
        InsertMessung(m_db.m_db, 2, 2, {4.0f, 8.5f, 0, 0, 0});
        // Sheet 2 measures point 1 as well; this row counts only when that sheet is merged back
        // in.
        InsertMessung(m_db.m_db, 2, 1, {4.0f, 9.0f, 0, 0, 0});
        InsertMessung(m_db.m_db, 2, 7, {4.0f, 9.0f, 0, 0, 0}); // no point 7
        inserts.Commit();
        m_db.m_nBauleistungID = 1;
    }

    ScriptedMessages m_messages;
    TestDatabase m_file;
    CDb m_db;
};

TEST_F(MesspunktListDb, LoadMergesEverySheetButTheGivenOne)
{
    MesspunktList list;
    // The last argument false leaves out sheet 2's measurements. Only sheet 4's measurement of
    // point 1 remains: its surface course of 5.0 is capped to 4.8 and flagged, and points 2 and 3
    // stay unmeasured with sheet -1.
    list.Load(m_db, 1, 2, false);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list[0].m_nAufmassblattID, 4);
    EXPECT_EQ(list[0].m_fDeckschicht, 4.8f);
    EXPECT_TRUE(list[0].m_bGekappt);
    EXPECT_EQ(list[0].m_fBinderschicht, 7.0f);
    EXPECT_EQ(list[1].m_nAufmassblattID, -1);
    EXPECT_EQ(list[1].m_fDeckschicht, 0.0f);
    EXPECT_EQ(list[2].m_nAufmassblattID, -1);

    // With true, the given sheet's measurements are merged as well, so point 2 now carries sheet
    // 2's values.
    list.Load(m_db, 1, 2, true);
    EXPECT_EQ(list[1].m_nAufmassblattID, 2);
    EXPECT_EQ(list[1].m_fBinderschicht, 4.5f);
    // Sheets merge in id order: sheet 4 measured point 1 after sheet 2.
    EXPECT_EQ(list[0].m_nAufmassblattID, 4);
    // No message was shown, although sheet 2 holds a measurement of point 7, which has no point
    // row.
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(MesspunktListDb, LoadForSheetKeepsMeasuredPointsOnly)
{
    MesspunktList list;
    // Only points that sheet 2 measured are kept: 1 and 2. Point 3 has no measurement there, and
    // point 7 has no point row.
    list.LoadForSheet(m_db, 2);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[0].LfdNr, 1.0f);
    EXPECT_EQ(list[1].LfdNr, 2.0f);
    EXPECT_EQ(list[1].m_fBinderschicht, 4.5f);
}

TEST_F(MesspunktListDb, FindAndGetValueByStationAndPosition)
{
    MesspunktList list;
    CMesspunkt wanted;
    wanted.Station = 0.2f;
    wanted.LZA = "li";
    // Find matches station and side and fills in the running number. GetValue returns that number,
    // or -1 when no point matches, as for side "re".
    EXPECT_TRUE(list.Find(m_db, 1, 2, wanted));
    EXPECT_EQ(wanted.LfdNr, 2.0f);
    EXPECT_EQ(list.GetValue(m_db, 1, 2, wanted), 2.0f);
    wanted.LZA = "re";
    EXPECT_EQ(list.GetValue(m_db, 1, 2, wanted), -1.0f);
}

TEST_F(MesspunktListDb, StoreKeepsAreasAndRemarkOfThePoint)
{
    // Point 9 gets an area and a remark, which storing a measurement must leave as they are.
    InsertRow<CTable_Messpunkt>(m_db.m_db, [](CTable_Messpunkt& t) {
        t.m_Row = Messpunkt_Data();
        t.m_Row.Bauleistung_ID = 1;
        t.m_Row.LfdNr = 9;
        t.m_Row.Station = 0.9f;
        t.m_Row.Flaeche_TS = 12.5f;
        t.m_Row.Bemerkungen = "Riss";
    });
    CMessungIterator it(m_db, 1);
    CMessung m;
    m.Aufmassblatt_ID = 2;
    m.LfdNr = 9;
    m.Schicht1 = 4.2f;
    m.m_fStation = 0.95f;
    m.m_strLZA = "mi";
    bool added = false;
    // No measurement row exists yet, so Store reports it as added. It copies the station and side
    // to point 9.
    EXPECT_TRUE(it.Store(m, added));
    EXPECT_TRUE(added); // the measurement row is new

    Messpunkt_Data stored;
    ASSERT_TRUE(m_db.ReadMesspunktRow(1, 9, stored));
    EXPECT_EQ(stored.Station, 0.95f);
    EXPECT_EQ(stored.LZA, "mi");
    EXPECT_EQ(stored.Flaeche_TS, 12.5f);
    EXPECT_EQ(stored.Bemerkungen, "Riss");

    // Storing the same sheet and number again updates the existing row, so added stays false.
    m.Schicht1 = 4.4f;
    added = false;
    EXPECT_TRUE(it.Store(m, added));
    EXPECT_FALSE(added);
    // Reopens on sheet 2 and walks to point 9 to read back the stored row.
    it.Open(2);
    while (!it.IsEOF() && it.LfdNr != 9.0f)
        it.MoveNext();
    ASSERT_FALSE(it.IsEOF());
    EXPECT_EQ(it.Schicht1, 4.4f);
    EXPECT_EQ(it.m_strLZA, "mi");

    // Deleting sheet 2's measurement of point 9 also removes the point row.
    EXPECT_TRUE(it.Delete(2, 9));
    EXPECT_FALSE(m_db.ReadMesspunktRow(1, 9, stored));
    // Any message texts are joined into the failure output.
    EXPECT_TRUE(m_messages.Texts().isEmpty()) << m_messages.Texts().join("\n").toStdString();
}

TEST_F(MesspunktListDb, StoreAddsAMissingPoint)
{
    CMessungIterator it(m_db, 1);
    CMessung m;
    m.Aufmassblatt_ID = 4;
    // No point 12.5 exists; Store creates it with the measurement's station and a zero area.
    m.LfdNr = 12.5f;
    m.m_fStation = 0.125f;
    bool added = false;
    EXPECT_TRUE(it.Store(m, added));
    EXPECT_TRUE(added);
    Messpunkt_Data stored;
    ASSERT_TRUE(m_db.ReadMesspunktRow(1, 12.5f, stored));
    EXPECT_EQ(stored.Station, 0.125f);
    EXPECT_EQ(stored.Flaeche_TS, 0.0f);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

} // namespace
