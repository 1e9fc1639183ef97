/*
 * Checks single data conversions of the upgrade chain. Each test builds an old file at one version
 * number with Fixture, inserts rows that exercise one step, and runs the whole chain through
 * Upgrade. It then reads the results back as "|"-joined strings with Get or Rows. Upgrade demands
 * a clean run, with no messages and the version row at 4.0, before any data is examined. The fixed
 * clock pins the time written into changed sheets, so merged rows compare exactly.
 */
#include "UpgradeTestSupport.h"

#include "core/db/CDb.h"
#include "support/FixedClock.h"
#include "support/OldDatabase.h"
#include "support/ScriptedMessages.h"
#include "support/TableDump.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class UpgradeStepsTest : public ::testing::Test
{
protected:
    void Fixture(int number) { CreateOldDatabase(m_path, number); }
    void Sql(const QString& sql, const std::vector<DaoValue>& values = {})
    {
        RunSql(m_path, sql, values);
    }
    QString Get(const QString& sql) { return Value(m_path, sql); }
    QStringList Dump(const QString& table, const QString& orderBy, const QString& columns)
    {
        return DumpTable(m_path, table, orderBy + QStringLiteral(" /* ") + columns + " */");
    }
    // The rows of a query as "a|b|c" lines.
    QStringList Rows(const QString& sql)
    {
        QStringList rows;
        // Fetches one row per query with LIMIT 1 OFFSET i and stops at the first null result,
        // which the loop takes as the offset past the last row. The query needs its own ORDER BY
        // for the offsets to be stable.
        for (int i = 0;; ++i) {
            const QString row = Value(m_path, sql + QStringLiteral(" LIMIT 1 OFFSET %1").arg(i));
            if (row.isNull())
                return rows;
            rows.append(row);
        }
    }
    void Upgrade()
    {
        ScriptedUpgradeUi ui;
        CDb db;
        // These ASSERTs return only from this helper. The failure is still recorded, but the
        // calling test goes on.
        ASSERT_TRUE(db.Open(m_path));
        db.Close();
        ASSERT_TRUE(m_messages.Texts().isEmpty()) << m_messages.Texts().join('|').toStdString();
        ASSERT_EQ(Get("SELECT VersNr FROM Version"), "4.0");
    }

    TempDir m_dir;
    QString m_path = m_dir.File("temp.mdb");
    ScriptedMessages m_messages;
    // The merge test expects this exact value in geaendert_am of the merged sheet.
    FixedClock m_clock{1700000000};
};

TEST_F(UpgradeStepsTest, BillingAreasTakeTheStationsOfTheirRunningNumbers)
{
    Fixture(10);
    // Only the exact running number 12.5 of Bauleistung 1 matches, giving station 1.25. The row
    // numbered 12 is not taken by rounding, and number 7 exists only for Bauleistung 2, so the end
    // station stays 0.0.
    Sql("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station) VALUES (1, 12.5, 1.25), "
        "(1, 12, 9.0), (2, 7, 9.0)");
    Sql("INSERT INTO Abrechnungsbereich (Bauleistung_ID, AbrBer_ID, LfdNr_von, LfdNr_bis) "
        "VALUES (1, 0, 12.5, 7)");
    Upgrade();
    EXPECT_EQ(Get("SELECT Station_Anfang || '|' || Station_Ende FROM Abrechnungsbereich"),
              "1.25|0.0");
}

TEST_F(UpgradeStepsTest, OnlyTheOriginalTpdIsBuiltIn)
{
    Fixture(12);
    // Only row 0 keeps eigene_Def 0. Row 1 shares row 0's Vorschrift but not its Fassung and
    // becomes 1, like row 2. The upgrade appends its own row at ID 3 with eigene_Def 0.
    Sql("INSERT INTO TPD (TPD_ID, Vorschrift, Fassung) VALUES (0, 'TPD - StB 89', '89'), "
        "(1, 'TPD - StB 89', '90'), (2, 'Eigene', '89')");
    Upgrade();
    EXPECT_EQ(
        Rows("SELECT TPD_ID || '|' || Vorschrift || '|' || eigene_Def FROM TPD ORDER BY TPD_ID"),
        (QStringList{"0|TPD - StB 89|0", "1|TPD - StB 89|1", "2|Eigene|1", "3|TP D-StB 12|0"}));
}

TEST_F(UpgradeStepsTest, AnEqualZtvtRowIsReusedAndTheOtherTakesTheFirstFreeId)
{
    Fixture(15);
    Sql("INSERT INTO ZTVT (ZTVT_ID, Fassung, Vorschrift, eigene_Def, ED_ATS, AD_ATS) "
        "VALUES (3, '98', 'ZTVT - StB 95', 0, 2.5, 10.0)");
    Upgrade();
    // The existing row 3 is reused by one new ZTV_Asphalt row. The other ZTVT row is created at ID
    // 0, and each ZTV_Asphalt row of Fassung '07' points to one of the two.
    EXPECT_EQ(Rows("SELECT ZTVT_ID || '|' || Vorschrift FROM ZTVT ORDER BY ZTVT_ID"),
              (QStringList{"0|ZTVT - StB 95 (Asphaltoberbau)", "3|ZTVT - StB 95"}));
    EXPECT_EQ(Rows("SELECT Vorschrift || '|' || def_ZTVT_ID FROM ZTV_Asphalt WHERE Fassung = '07' "
                   "ORDER BY ZTV_Asphalt_ID"),
              (QStringList{"ZTV Asphalt - StB 07|3", "ZTV Asphalt - StB 07 (Asphaltoberbau)|0"}));
}

TEST_F(UpgradeStepsTest, KindTextsTextureFlagsAndMeasuringMethods)
{
    Fixture(20);
    Sql("INSERT INTO Bauleistung (Bauleistung_ID, Rautiefe) VALUES (1, 0), (2, 5)");
    // Sheet 1's IDs 7, 3, 1 become "", "Abi" and "ATS" with masks 0, 2 and 10. These masks are
    // concatenated without separators, hence "0210". Sheet 2's ID 2 becomes "SMA" with mask 1.
    Sql("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr, Teilleistung1_ID, "
        "Teilleistung2_ID, Teilleistung3_ID) VALUES (1, 1, 1, 7, 3, 1), (2, 2, 1, 2, 0, 0)");
    Sql("DELETE FROM Messmethode");
    Sql("INSERT INTO Messmethode (Messmethode_ID, Messmethode) VALUES (0, 'elektromagnetisch'), "
        "(1, 'Wirbelstromverfahren')");
    Upgrade();
    EXPECT_EQ(
        Rows("SELECT Teilleistung1 || '|' || Teilleistung2 || '|' || Teilleistung3 || '|' || "
             "MessType1 || MessType2 || MessType3 FROM Aufmassblatt ORDER BY Aufmassblatt_ID"),
        (QStringList{"|Abi|ATS|0210", "SMA|||100"}));
    // Rautiefe 0 gives RautiefeOK 0 and Rautiefe 5 gives 1; BlOld is 1 for both.
    EXPECT_EQ(Rows("SELECT RautiefeOK || '|' || BlOld FROM Bauleistung ORDER BY Bauleistung_ID"),
              (QStringList{"0|1", "1|1"}));
    // IDs 0 and 1 keep their own texts, and only IDs 3 and 4 are added.
    EXPECT_EQ(Rows("SELECT Messmethode_ID || '|' || Messmethode FROM Messmethode ORDER BY 1"),
              (QStringList{"0|elektromagnetisch", "1|Wirbelstromverfahren",
                           "3|Puls-Induktionsverfahren", "4|Nivellement"}));
}

TEST_F(UpgradeStepsTest, LayerMasksFollowTheKindTexts)
{
    Fixture(21);
    Sql("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr, Teilleistung1, "
        "Teilleistung2, Teilleistung3) VALUES (1, 1, 1, '', 'x', 'y'), (2, 1, 2, 'a', 'b', 'c'), "
        "(3, 1, 3, 'a', '', 'c')");
    Upgrade();
    // A non-empty text k gets its own bit, 2^(k-1), plus the bits of every earlier non-empty text;
    // an empty text gets 0. For example, ('a', '', 'c') gives 1, 0 and 4+1+... minus the empty
    // second, that is 1, 0 and 9, while ('', 'x', 'y') gives 0, 2 and 10.
    EXPECT_EQ(Rows("SELECT MessType1 || ',' || MessType2 || ',' || MessType3 || ',' || MessType4 "
                   "|| ',' || MessType5 FROM Aufmassblatt ORDER BY Aufmassblatt_ID"),
              (QStringList{"0,2,10,0,0", "1,3,11,0,0", "1,0,9,0,0"}));
}

TEST_F(UpgradeStepsTest, SheetsWithTheSameRunningNumbersAreMerged)
{
    Fixture(22);
    Sql("INSERT INTO Bauleistung (Bauleistung_ID, Tragschicht_ID, AD_Tragschicht, "
        "Soll_Tragschicht) "
        "VALUES (1, 3, 10.5, 12.0)");
    Sql("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr, Teilleistung1, "
        "Teilleistung2, Teilleistung3, MessType1, MessType2, geaendert_am) VALUES "
        "(10, 1, 1, 'AB', '', '', 1, 0, 5), (11, 1, 2, '', 'Abi', '', 0, 2, 5)");
    // Sheets 10 and 11 each get measurements 1 to 10: sheet 10 fills only Schicht1 and sheet 11
    // only Schicht2.
    Sql("WITH RECURSIVE n(lfd) AS (SELECT 1 UNION ALL SELECT lfd + 1 FROM n WHERE lfd < 10) "
        "INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Schicht1, Schicht2) "
        "SELECT 10, lfd, 4.0, 0 FROM n UNION ALL SELECT 11, lfd, 0, 3.5 FROM n");
    Upgrade();
    // The 20 measurements collapse into 10 on sheet 10, each holding 4.0 and 3.5, and no
    // measurement is left on sheet 11.
    EXPECT_EQ(Get("SELECT COUNT(*) || '|' || MIN(Schicht1) || '|' || MIN(Schicht2) || '|' || "
                  "MAX(Aufmassblatt_ID) FROM Messung"),
              "10|4.0|3.5|10");
    EXPECT_EQ(
        Rows("SELECT Aufmassblatt_ID || '|' || Teilleistung1 || '|' || Teilleistung2 || '|' || "
             "MessType1 || MessType2 || MessType3 || '|' || geaendert_am FROM Aufmassblatt"),
        QStringList{"10|AB|Abi|120|1700000000"});
    // The Tragschicht ID, AD and Soll move to the second slot. The first slot keeps AD 10.5 but
    // its ID and Soll are zeroed.
    EXPECT_EQ(Get("SELECT Tragschicht2_ID || '|' || AD_Tragschicht2 || '|' || Soll_Tragschicht2 || "
                  "'|' || Tragschicht_ID || '|' || AD_Tragschicht || '|' || Soll_Tragschicht "
                  "FROM Bauleistung"),
              "3|10.5|12.0|0|10.5|0.0");
}

TEST_F(UpgradeStepsTest, ThreeSheetsMergeIntoTheFirstAndKeepWhatIsLeft)
{
    Fixture(22);
    Sql("INSERT INTO Bauleistung (Bauleistung_ID) VALUES (1)");
    Sql("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr) VALUES (1, 1, 1), "
        "(2, 1, 2), (3, 1, 3)");
    Sql("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Schicht1, Schicht2, Bemerkungen) VALUES "
        "(1, 1, 0, 0, ''), (1, 2, 5, 5, ''), (2, 1, 4, 0, ''), (3, 1, 2, -1, 'r3'), (3, 3, 1, 1, "
        "'')");
    Upgrade();
    // On sheet 1, measurement 1 takes Schicht1 4.0 from sheet 2 and Schicht2 -1.0 and the remark
    // from sheet 3; the remark comes back with a leading space. Sheet 3's measurement 3 has no
    // partner, so it stays on sheet 3.
    EXPECT_EQ(Rows("SELECT Aufmassblatt_ID || '|' || LfdNr || '|' || Schicht1 || '|' || Schicht2 "
                   "|| '|' || Bemerkungen FROM Messung ORDER BY Aufmassblatt_ID, LfdNr"),
              (QStringList{"1|1.0|4.0|-1.0| r3", "1|2.0|5.0|5.0|", "3|3.0|1.0|1.0|"}));
    // Sheet 2 had all its rows merged and is removed, while sheet 3 keeps a row and survives.
    EXPECT_EQ(Rows("SELECT Aufmassblatt_ID FROM Aufmassblatt ORDER BY 1"), (QStringList{"1", "3"}));
}

TEST_F(UpgradeStepsTest, TheNewRegulationsOf2014Skip07_13VollgebWhenItExists)
{
    Fixture(25);
    Sql("INSERT INTO ZTV_Asphalt (ZTV_Asphalt_ID, Vorschrift, Fassung, eigene_Def) "
        "VALUES (5, 'ZTV Asphalt - StB 07 / 13 (Vollgeb. Oberbau)', 'x', 1)");
    Upgrade();
    // The row at ID 5 is kept, no second row with its Vorschrift is added, and the new rows take
    // IDs 6 to 9.
    EXPECT_EQ(Rows("SELECT ZTV_Asphalt_ID || '|' || Vorschrift FROM ZTV_Asphalt ORDER BY 1"),
              (QStringList{"5|ZTV Asphalt - StB 07 / 13 (Vollgeb. Oberbau)",
                           "6|ZTV Asphalt - StB 07 (Vollgeb. Oberbau)",
                           "7|ZTV Asphalt - StB 07 / 13", "8|ZTV LW 16", "9|ZTV BEA"}));
}

TEST_F(UpgradeStepsTest, WorkItemsOfTheFullConstructionRegulationsGetTheirZtvt)
{
    Fixture(31);
    Sql("INSERT INTO ZTVT (ZTVT_ID, Vorschrift) VALUES (0, 'x'), (2, 'ZTVT - StB 95 "
        "(Asphaltoberbau)')");
    Sql("INSERT INTO ZTV_Asphalt (ZTV_Asphalt_ID, Vorschrift, def_ZTVT_ID) VALUES "
        "(0, 'ZTV Asphalt - StB 07 (Vollgeb. Oberbau)', 1), (1, 'andere', 1), "
        "(2, 'ZTV LW 16', 9)");
    Sql("INSERT INTO Bauleistung (Bauleistung_ID, ZTV_Asphalt_ID, ZTVT_ID) VALUES (1, 0, 7), (2, "
        "1, 7)");
    Upgrade();
    // Bauleistung 1 uses ZTV_Asphalt row 0 and gets ZTVT ID 2, the ID of the "(Asphaltoberbau)"
    // ZTVT row. Bauleistung 2 keeps 7.
    EXPECT_EQ(Rows("SELECT ZTVT_ID FROM Bauleistung ORDER BY Bauleistung_ID"),
              (QStringList{"2", "7"}));
    // Row 0's def_ZTVT_ID becomes 2, rows 1 and 2 keep theirs, and a fourth row is appended with
    // -1.
    EXPECT_EQ(Rows("SELECT def_ZTVT_ID FROM ZTV_Asphalt ORDER BY ZTV_Asphalt_ID"),
              (QStringList{"2", "1", "9", "-1"}));
}

TEST_F(UpgradeStepsTest, ASetSpecialEvaluationFlagBecomesEvaluation1)
{
    Fixture(33);
    Sql("INSERT INTO Bauleistung (Bauleistung_ID, DeckSchicht48) VALUES (1, 1), (2, 0), (3, NULL)");
    Sql("UPDATE Standard SET DeckSchicht48 = 1");
    Upgrade();
    // Only a DeckSchicht48 of 1 gives 1; both 0 and NULL give 0.
    EXPECT_EQ(Rows("SELECT SpAuswertung FROM Bauleistung ORDER BY Bauleistung_ID"),
              (QStringList{"1", "0", "0"}));
    EXPECT_EQ(Get("SELECT SpAuswertung FROM Standard"), "1");
}

TEST_F(UpgradeStepsTest, SheetsTakeTheDeviceOfTheirWorkItemAndCounterPolesAreCompleted)
{
    Fixture(38);
    Sql("INSERT INTO Bauleistung (Bauleistung_ID, Geraetetyp_ID) VALUES (1, 7)");
    Sql("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr) VALUES (1, 1, 1), (2, "
        "9, 1)");
    Sql("INSERT INTO Gegenpol (Gegenpol_ID, Gegenpol) VALUES (4, 'AL 33x33')");
    Upgrade();
    // Sheet 1 takes device 7 from Bauleistung 1. Sheet 2's Bauleistung 9 does not exist, so it
    // gets 0. ORDER BY 1 sorts on the joined text.
    EXPECT_EQ(Rows("SELECT GeraeteTyp_ID || '|' || Gegenpol1 FROM Aufmassblatt ORDER BY 1"),
              (QStringList{"0|0", "7|0"}));
    const QStringList poles =
        Rows("SELECT Gegenpol_ID || '|' || Gegenpol FROM Gegenpol ORDER BY Gegenpol_ID");
    // The existing ID 4 stays first, and nine rows are added at IDs 5 to 13.
    ASSERT_EQ(poles.size(), 10);
    EXPECT_EQ(poles.first(), "4|AL 33x33");
    EXPECT_EQ(poles[1], "5|AL 30x50");
    EXPECT_EQ(poles.last(), "13|ST RO 30");
}

} // namespace
