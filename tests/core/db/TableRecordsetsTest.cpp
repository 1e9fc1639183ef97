// The row operations of the sheet, measuring-point and measurement
// recordsets, and the value-list recordsets' list texts and defaults.

#include "core/db/CDb.h"
#include "core/db/tables/CDbTables.h"
#include "support/FixedClock.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class TableRecordsetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ASSERT, so no test runs on a database that did not open.
        ASSERT_TRUE(m_db.Open(m_file.Path()));
        // Opening may complete the defaults (a first open adds the blank QA
        // number); the tests watch what the row operations change.
        m_db.m_bModified = false;
    }

    // Writes through CDb's shared sheet recordset with AddNew, m_Row and Update, and returns the
    // data as written. geaendert_am 100 is a marker the tests use to see whether a later write
    // kept it or replaced it.
    Aufmassblatt_Data StoreSheet(int32_t id, int32_t bauleistungId, int16_t lfdNr)
    {
        CTable_Aufmassblatt& rs = *m_db.m_pAufmassblatt;
        Aufmassblatt_Data sheet;
        sheet.Aufmassblatt_ID = id;
        sheet.Bauleistung_ID = bauleistungId;
        sheet.LfdNr = lfdNr;
        sheet.Ort = QStringLiteral("Km 3");
        sheet.geaendert_am = 100;
        rs.AddNew();
        rs.m_Row = sheet;
        rs.Update();
        return sheet;
    }

    Messung_Data StoreMeasurement(int32_t sheetId, float lfdNr)
    {
        Messung_Data row;
        row.Aufmassblatt_ID = sheetId;
        row.LfdNr = lfdNr;
        row.Schicht1 = 4.5f;
        row.HoeheDecke = 101.25;
        // A non-default position, so that changing it alone can be tested.
        row.LageZurAchse = 3;
        m_db.m_pMessung->AddNew();
        m_db.m_pMessung->m_Row = row;
        m_db.m_pMessung->Update();
        return row;
    }

    TestDatabase m_file;
    ScriptedMessages m_messages;
    // Write times come from this clock; test AChangedOrForcedSheet moves it to tell a new change
    // time apart.
    FixedClock m_clock{1700000000};
    CDb m_db;
};

TEST_F(TableRecordsetsTest, AnUnchangedSheetIsNotWritten)
{
    const Aufmassblatt_Data sheet = StoreSheet(1, 7, 1);
    // True because the row exists, though nothing is written: the flag stays false and the stored
    // change time stays 100.
    EXPECT_TRUE(m_db.m_pAufmassblatt->UpdateIfChanged(sheet, m_db.m_bModified, false));
    EXPECT_FALSE(m_db.m_bModified);
    Aufmassblatt_Data read;
    read.Aufmassblatt_ID = 1;
    ASSERT_TRUE(m_db.m_pAufmassblatt->ReadByID(read));
    EXPECT_EQ(read.geaendert_am, 100);
}

TEST_F(TableRecordsetsTest, SheetsDifferingOnlyInIdsAndDatesAreEqual)
{
    // Equal despite differing id, dates and the Teilleistung1/3 ids; the Teilleistung2 text does
    // count.
    Aufmassblatt_Data a;
    Aufmassblatt_Data b;
    b.Aufmassblatt_ID = 9;
    b.angelegt_am = 1;
    b.geaendert_am = 2;
    b.Teilleistung1_ID = 3;
    b.Teilleistung3_ID = 4;
    EXPECT_TRUE(a == b);
    b.Teilleistung2 = QStringLiteral("x");
    EXPECT_FALSE(a == b);
}

TEST_F(TableRecordsetsTest, AChangedOrForcedSheetIsWrittenWithTheCurrentTime)
{
    Aufmassblatt_Data sheet = StoreSheet(1, 7, 1);
    // A forced write sets the flag even with no change; the caller's own copy keeps geaendert_am
    // 100.
    EXPECT_TRUE(m_db.m_pAufmassblatt->UpdateIfChanged(sheet, m_db.m_bModified, true));
    EXPECT_TRUE(m_db.m_bModified);
    EXPECT_EQ(sheet.geaendert_am, 100);

    m_db.m_bModified = false;
    sheet.Bemerkungen = QStringLiteral("neu");
    // The clock is moved so that the stored change time 1700000500 can be told apart from the
    // start time.
    m_clock.Set(1700000500);
    EXPECT_TRUE(m_db.m_pAufmassblatt->UpdateIfChanged(sheet, m_db.m_bModified, false));
    EXPECT_TRUE(m_db.m_bModified);
    Aufmassblatt_Data read;
    read.Aufmassblatt_ID = 1;
    ASSERT_TRUE(m_db.m_pAufmassblatt->ReadByID(read));
    EXPECT_EQ(read.Bemerkungen, QStringLiteral("neu"));
    EXPECT_EQ(read.geaendert_am, 1700000500);
}

TEST_F(TableRecordsetsTest, MissingKeysGiveFalseWithoutMessage)
{
    Aufmassblatt_Data sheet;
    sheet.Aufmassblatt_ID = 42;
    Messpunkt_Data point;
    point.Bauleistung_ID = 1;
    point.LfdNr = 2;
    Messung_Data measurement;
    // Each lookup, delete or update of a missing key gives false, leaves the flag alone and shows
    // no message.
    EXPECT_FALSE(m_db.m_pAufmassblatt->ReadByID(sheet));
    EXPECT_FALSE(m_db.m_pAufmassblatt->DeleteByID(42));
    EXPECT_FALSE(m_db.m_pAufmassblatt->UpdateIfChanged(sheet, m_db.m_bModified, true));
    EXPECT_FALSE(m_db.m_pMesspunkt->DeleteByKey(1, 2));
    EXPECT_FALSE(m_db.m_pMesspunkt->UpdateIfChanged(point, m_db.m_bModified));
    EXPECT_FALSE(m_db.m_pMessung->DeleteByKey(1, 2));
    EXPECT_FALSE(m_db.m_pMessung->UpdateIfChanged(measurement, m_db.m_bModified));
    EXPECT_FALSE(m_db.m_bModified);
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(TableRecordsetsTest, AMeasurementDifferingOnlyInItsPositionIsUnchanged)
{
    Messung_Data row = StoreMeasurement(5, 12.5f);
    // LageZurAchse does not count as a change: the first call writes nothing. Once Hoehe5 changes,
    // the whole row is written, the new position included.
    row.LageZurAchse = -4;
    EXPECT_TRUE(m_db.m_pMessung->UpdateIfChanged(row, m_db.m_bModified));
    EXPECT_FALSE(m_db.m_bModified);
    row.Hoehe5 = 0.5;
    EXPECT_TRUE(m_db.m_pMessung->UpdateIfChanged(row, m_db.m_bModified));
    EXPECT_TRUE(m_db.m_bModified);
    // The key values are given as int32 and float, the types of the sheet id and the running
    // number.
    ASSERT_TRUE(m_db.m_pMessung->SeekPrimaryKey({int32_t{5}, 12.5f}));
    EXPECT_EQ(m_db.m_pMessung->m_Row.Hoehe5, 0.5);
    EXPECT_EQ(m_db.m_pMessung->m_Row.LageZurAchse, -4);
}

TEST_F(TableRecordsetsTest, AMeasuringPointIsFoundByItsExactRunningNumber)
{
    Messpunkt_Data point;
    point.Bauleistung_ID = 3;
    point.LfdNr = 12.5f;
    point.Station = 1.234f;
    point.LZA = QStringLiteral("links");
    ASSERT_TRUE(m_db.m_pMesspunkt->AddRow(point, m_db.m_bModified));
    EXPECT_TRUE(m_db.m_bModified);

    Messpunkt_Data read;
    EXPECT_TRUE(m_db.m_pMesspunkt->ReadByKey(3, 12.5f, read));
    EXPECT_EQ(read, point);
    // Running numbers match only exactly: 12.0 and 13.0 both miss 12.5, so there is no rounding or
    // nearest match.
    EXPECT_FALSE(m_db.m_pMesspunkt->ReadByKey(3, 12.0f, read));
    EXPECT_FALSE(m_db.m_pMesspunkt->ReadByKey(3, 13.0f, read));
}

TEST_F(TableRecordsetsTest, AnExistingKeyIsReportedAndNotAdded)
{
    Messpunkt_Data point;
    point.Bauleistung_ID = 3;
    point.LfdNr = 1;
    ASSERT_TRUE(m_db.m_pMesspunkt->AddRow(point, m_db.m_bModified));
    m_db.m_bModified = false;
    // The duplicate key fails, leaves the flag false, shows exactly one DAO error message and adds
    // no row.
    EXPECT_FALSE(m_db.m_pMesspunkt->AddRow(point, m_db.m_bModified));
    EXPECT_FALSE(m_db.m_bModified);
    ASSERT_EQ(m_messages.Texts().size(), 1);
    EXPECT_TRUE(m_messages.Texts().front().startsWith(QStringLiteral("DAO error 1555, SOURCE = ")));
    EXPECT_EQ(m_db.m_pMesspunkt->GetRecordCount(), 1);
}

TEST_F(TableRecordsetsTest, DeletingAPointLeavesTheOthers)
{
    for (float nr : {1.0f, 1.5f, 2.0f}) {
        Messpunkt_Data point;
        point.Bauleistung_ID = 3;
        point.LfdNr = nr;
        ASSERT_TRUE(m_db.m_pMesspunkt->AddRow(point, m_db.m_bModified));
    }
    // Deletes the middle of three keys, 1.0, 1.5 and 2.0.
    EXPECT_TRUE(m_db.m_pMesspunkt->DeleteByKey(3, 1.5f));
    CTable_Messpunkt& rs = *m_db.m_pMesspunkt;
    EXPECT_EQ(rs.m_Row.LfdNr, 1.0f); // stands on the first row
    rs.MoveNext();
    EXPECT_EQ(rs.m_Row.LfdNr, 2.0f);
}

TEST_F(TableRecordsetsTest, SheetsOfAWorkItemAndBySecondaryKey)
{
    StoreSheet(4, 7, 2);
    StoreSheet(1, 8, 1);
    StoreSheet(2, 7, 1);
    // A recordset apart from CDb's own, so filtering by work item leaves m_pAufmassblatt as it is.
    CTable_Aufmassblatt sheets(m_db.m_db);
    sheets.OpenForBauleistung(7);
    std::vector<int32_t> ids;
    for (; !sheets.IsEOF(); sheets.MoveNext())
        ids.push_back(sheets.m_Row.Aufmassblatt_ID);
    // Sheet 1 of work item 8 is left out; here 2, 4 is both id order and running-number order.
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 4}));

    CTable_Aufmassblatt& rs = *m_db.m_pAufmassblatt;
    rs.SetCurrentIndex(QStringLiteral("SecondaryKey"));
    // The secondary key is sought with work item and running number, both as int32.
    ASSERT_TRUE(rs.Seek({int32_t{7}, int32_t{2}}));
    EXPECT_EQ(rs.m_Row.Aufmassblatt_ID, 4);
    // The row operations go back to the primary key.
    EXPECT_TRUE(rs.DeleteByID(4));
    EXPECT_EQ(rs.GetCurrentIndex(), QStringLiteral("PrimaryKey"));
}

TEST_F(TableRecordsetsTest, ValueListTexts)
{
    CTable_Gegenpol& gegenpol = *m_db.m_pGegenpol;
    gegenpol.Gegenpol = QStringLiteral("<leer>");
    // "<leer>" shows as a single blank; other names show unchanged.
    EXPECT_EQ(gegenpol.GetDisplayText(), QStringLiteral(" "));
    gegenpol.Gegenpol = QStringLiteral("AL 30x50");
    EXPECT_EQ(gegenpol.GetDisplayText(), QStringLiteral("AL 30x50"));
    EXPECT_TRUE(CTable_Gegenpol::IsBuiltInName(QStringLiteral("AL 16,5x16,5")));
    EXPECT_TRUE(CTable_Gegenpol::IsBuiltInName(QStringLiteral("ST RO 30")));
    // The built-in names match only exactly, case included, and "<leer>" is not one of them.
    EXPECT_FALSE(CTable_Gegenpol::IsBuiltInName(QStringLiteral("al 30x50")));
    EXPECT_FALSE(CTable_Gegenpol::IsBuiltInName(QStringLiteral("<leer>")));

    struct Case
    {
        const char* name;
        const char* lastcalib;
        const char* expected;
    };
    // The device type comes first, then name and last calibration joined by ", ", and empty parts
    // are skipped.
    const Case cases[] = {{"", "", "TD 1"},
                          {"", "01.2024", "TD 1, 01.2024"},
                          {"Nr. 5", "", "TD 1, Nr. 5"},
                          {"Nr. 5", "01.2024", "TD 1, Nr. 5, 01.2024"}};
    CTable_Geraetetyp& geraet = *m_db.m_pGeraetetyp;
    geraet.Geraetetyp = QStringLiteral("TD 1");
    geraet.Geraetetyp_ID = 6;
    for (const Case& c : cases) {
        geraet.Geraetename = QString::fromUtf8(c.name);
        geraet.Lastcalib = QString::fromUtf8(c.lastcalib);
        EXPECT_EQ(geraet.GetDisplayText(), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(geraet.GetID(), 6);
}

TEST_F(TableRecordsetsTest, ANewRegulationRowHasNoZtvtRow)
{
    CTable_ZTVA& ztva = *m_db.m_pZTVA;
    // A regulation row starts with ZTVT row -1, and AddNew resets it to -1 along with the other
    // fields.
    EXPECT_EQ(ztva.def_ZTVT_ID, -1);
    ztva.def_ZTVT_ID = 4;
    ztva.ED_DE = 10;
    ztva.Vorschrift = QStringLiteral("alt");
    ztva.AddNew();
    EXPECT_EQ(ztva.def_ZTVT_ID, -1);
    EXPECT_EQ(ztva.ED_DE, 0);
    EXPECT_TRUE(ztva.Vorschrift.isEmpty());
    // Drops the pending new row, so nothing is written.
    ztva.CancelUpdate();
}

TEST_F(TableRecordsetsTest, NewRowsHoldTheirDefaults)
{
    EXPECT_EQ(Messung_Data().LageZurAchse, -99999999);
    const Aufmassblatt_Data sheet;
    // A new sheet's five measuring types take these defaults, unlike the masks the list fixture
    // uses by default.
    EXPECT_EQ((std::vector<int>{sheet.MessType1, sheet.MessType2, sheet.MessType3,
                                sheet.MessType4, sheet.MessType5}),
              (std::vector<int>{1, 3, 11, 15, 31}));
    const Bauleistung_Data work;
    EXPECT_TRUE(work.PlusNotation);
    EXPECT_EQ(work.Bauleistung_ID, 0);
    EXPECT_FALSE(work.autom_Berechnung);
}

} // namespace
