/*
 * Drives CDb::Open over old files made by CreateOldDatabase at a given version number and checks
 * the upgrade chain from start to end. The schema and built-in tables must match a file from
 * CreateNewDatabase. The progress lines collected by ScriptedUpgradeUi must be the tail of
 * kProgress that starts at the entry version, and converted rows must hold the expected values.
 * Failure cases check the exact sequence of texts gathered by ScriptedMessages, and that the
 * file's bytes are unchanged afterwards. Helpers here reopen a file directly, after CDb has closed
 * it, to read its schema, its table contents and its Standard row.
 */
#include "UpgradeTestSupport.h"

#include "core/db/CDb.h"
#include "core/db/tables/CTable_Standard.h"
#include "core/db/upgrade/BuiltInRows.h"
#include "core/db/upgrade/NewDatabase.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoStatement.h"
#include "support/OldDatabase.h"
#include "support/ScriptedMessages.h"
#include "support/TableDump.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Every progress line a full chain reports, in the order the steps run. A later entry version is
// expected to report the suffix that begins at its first version, so this order must match the
// chain's order.
const QStringList kProgress{
    "Update auf Version 1.2 vom 11.10.1999", "Update auf Version 1.4 vom 23.06.2000",
    "Update auf Version 1.5 vom 14.05.2006", "Update auf Version 1.7 vom 25.10.2009",
    "Update auf Version 1.8 vom 15.07.2013", "Update auf Version 1.9 vom 15.08.2013",
    "Update auf Version 2.0 vom 20.08.2013", "Update auf Version 2.1 vom 14.10.2013",
    "Update auf Version 2.2 vom 04.11.2013", "Update auf Version 2.3 vom 20.11.2013",
    "Update auf Version 2.4 vom 03.02.2014", "Update auf Version 2.5 vom 31.03.2014",
    "Update auf Version 2.6 vom 22.04.2014", "Update auf Version 2.7 vom 22.05.2014",
    "Update auf Version 2.8 vom 08.10.2014", "Update auf Version 2.9 vom 09.04.2015",
    "Update auf Version 3.0 vom 21.06.2016", "Update auf Version 3.1 vom 15.08.2016",
    "Update auf Version 3.2 vom 19.01.2017", "Update auf Version 3.3 vom 19.04.2017",
    "Update auf Version 3.4 vom 23.08.2017", "Update auf Version 3.5 vom 05.09.2018",
    "Update auf Version 3.6 vom 05.08.2019", "Update auf Version 3.7 vom 14.02.2020",
    "Update auf Version 3.8 vom 20.07.2020", "Update auf Version 4.0 vom 09.09.2020"};

// The rows of every table but "Version".
std::vector<QStringList> ContentOf(const QString& path)
{
    std::vector<QStringList> content;
    // Table names come back as one comma-joined string sorted by name, so two files give their
    // tables in the same order. Each entry begins with its table's name, so a mismatch shows which
    // table differs.
    const QStringList tables =
        Value(path, "SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type = 'table' "
                    "AND name <> 'Version' ORDER BY name)")
            .split(u',');
    // Rows are dumped in rowid order, so equal content in an equal insertion order compares equal.
    for (const QString& table : tables)
        content.push_back(QStringList{table} + DumpTable(path, table, QStringLiteral("rowid")));
    return content;
}

// "table:column type" of every column, sorted, and the "sql" of the indexes.
QStringList SchemaOf(const QString& path)
{
    DaoDatabase db;
    db.Open(path);
    // Each line reads "Table:Column TYPE pkN". Here N is the column's position in the primary key,
    // or 0 when the column is not part of it, so a changed type or key order changes the list.
    // ORDER BY 1 lets two files be compared line by line.
    DaoStatement stmt(db.Handle(),
                      "SELECT m.name || ':' || p.name || ' ' || p.type || ' pk' || p.pk "
                      "FROM sqlite_master m JOIN pragma_table_info(m.name) p "
                      "WHERE m.type = 'table' ORDER BY 1",
                      "test");
    QStringList columns;
    while (stmt.Step())
        columns.append(stmt.ColumnText(0));
    return columns;
}

// Reads the first Standard row through CTable_Standard rather than through SQL, so comparisons go
// through Standard_Data's equality and cover the fields that class maps.
Standard_Data StandardRow(const QString& path)
{
    DaoDatabase db;
    db.Open(path);
    CTable_Standard standard(db);
    standard.Open();
    standard.MoveFirst();
    return standard.m_Row;
}

// m_old and m_new are built from m_dir, so m_dir must stay declared before them; members are
// initialised in declaration order.
class UpgradeChainTest : public ::testing::Test
{
protected:
    TempDir m_dir;
    QString m_old = m_dir.File("temp.mdb");
    QString m_new = m_dir.File("Korvanex.mdb");
    // Tests that open several files clear this between cases, so the texts belong to the current
    // case alone.
    ScriptedMessages m_messages;
};

TEST_F(UpgradeChainTest, Version10BecomesANewDatabase)
{
    // The rows below form one Bauleistung with two sheets whose measurements share running number
    // 3. This gives the upgrade a merge, an ID-to-text conversion and a station lookup to do.
    CreateOldDatabase(m_old, 10);
    RunSql(m_old, "INSERT INTO Baumassnahme (Baumassnahme_ID, Name) VALUES (1, 'Projekt')");
    RunSql(m_old, "INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID, Name, Tragschicht_ID, "
                  "Deckschicht_ID) VALUES (1, 1, 'B1', 2, 5)");
    RunSql(m_old,
           "INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr, Teilleistung1_ID, "
           "Teilleistung2_ID) VALUES (1, 1, 1, 1, 0), (2, 1, 2, 0, 2)");
    RunSql(m_old, "INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Schicht1, Schicht2) VALUES "
                  "(1, 1, 4, 0), (1, 2, 4, 0), (1, 3, 4, 0), (2, 3, 0, 2), (2, 4, 0, 2)");
    RunSql(m_old, "INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station) VALUES (1, 1, 0.1), "
                  "(1, 2, 0.2), (1, 3, 0.3), (1, 4, 0.4)");
    // Running numbers 2 and 4 resolve through Messpunkt to stations 0.2 and 0.4, which the
    // Abrechnungsbereich check near the end expects.
    RunSql(m_old,
           "INSERT INTO Abrechnungsbereich (Bauleistung_ID, AbrBer_ID, LfdNr_von, LfdNr_bis) "
           "VALUES (1, 0, 2, 4)");
    // The freshly created file is the reference for schema and built-in tables.
    ASSERT_TRUE(CreateNewDatabase(m_new));
    ScriptedUpgradeUi ui;
    CDb db;
    ASSERT_TRUE(db.Open(m_old));
    EXPECT_TRUE(db.m_bModified);
    db.Close();
    EXPECT_TRUE(m_messages.Texts().isEmpty()) << m_messages.Texts().join('|').toStdString();
    // One question, one start, one end and all 26 progress lines: entering at version 10 runs
    // every step of the chain.
    EXPECT_EQ(ui.questions, 1);
    EXPECT_EQ(ui.started, 1);
    EXPECT_EQ(ui.ended, 1);
    EXPECT_EQ(ui.progress, kProgress);

    EXPECT_EQ(SchemaOf(m_old), SchemaOf(m_new));
    EXPECT_EQ(Value(m_old, "SELECT VersNr || ' ' || Datum FROM Version"),
              "4.0 2020-09-08T22:00:00Z");
    for (const auto& [table, key] : {std::pair{"TPD", "TPD_ID"},
                                     {"ZTVT", "ZTVT_ID"},
                                     {"ZTV_Asphalt", "ZTV_Asphalt_ID"},
                                     {"Messmethode", "Messmethode_ID"},
                                     {"Gegenpol", "Gegenpol_ID"},
                                     {"Ort", "Ort_ID"},
                                     {"QSNr", "QSNr_ID"}})
        EXPECT_EQ(DumpTable(m_old, table, key), DumpTable(m_new, table, key)) << table;
    // Old databases carry their own TP D rows, which the upgrade keeps as
    // they are; a new one has only its one row and names it as the default.
    Standard_Data neu = StandardRow(m_new);
    EXPECT_EQ(neu.TPD_ID, BuiltInRows::kTpdStB12.id);
    // Copying the old TPD_ID over the new one lets the next comparison check every other Standard
    // field.
    neu.TPD_ID = StandardRow(m_old).TPD_ID;
    EXPECT_EQ(StandardRow(m_old), neu);

    // Sheet 2's measurement 3 is merged into sheet 1's measurement 3, so Schicht2 2 joins Schicht1
    // 4. Its measurement 4 has no partner on sheet 1 and stays on sheet 2. The values come back as
    // reals.
    EXPECT_EQ(Value(m_old, "SELECT group_concat(Aufmassblatt_ID || ':' || LfdNr || ':' || Schicht1 "
                           "|| ':' || Schicht2, ' ') FROM Messung"),
              "1:1.0:4.0:0.0 1:2.0:4.0:0.0 1:3.0:4.0:2.0 2:4.0:0.0:2.0");
    // The Teilleistung IDs have become texts. Sheet 1 took sheet 2's second text, leaving sheet 2
    // with empty strings rather than NULLs, since a NULL would drop the whole entry from
    // group_concat.
    EXPECT_EQ(Value(m_old, "SELECT group_concat(Aufmassblatt_ID || ':' || Teilleistung1 || ':' || "
                           "Teilleistung2, ' ') FROM Aufmassblatt"),
              "1:AB:Abi1 2::");
    // The old Tragschicht_ID 2 has moved to Tragschicht2_ID, leaving 0 behind. Deckschicht_ID 5 is
    // kept.
    EXPECT_EQ(Value(m_old,
                    "SELECT Name || ':' || Tragschicht_ID || ':' || Tragschicht2_ID || ':' || "
                    "Deckschicht_ID || ':' || Messmethode_ID FROM Bauleistung"),
              "B1:0:2:5:0");
    EXPECT_EQ(Value(m_old, "SELECT Station_Anfang || ':' || Station_Ende FROM Abrechnungsbereich"),
              "0.2:0.4");
    // The three relationships of work items to the mixes are gone.
    EXPECT_FALSE(Value(m_old, "SELECT sql FROM sqlite_master WHERE name = 'Bauleistung'")
                     .contains("FOREIGN KEY"));
    // Measurements from before levelling have no position across the road.
    EXPECT_EQ(Value(m_old, "SELECT COUNT(*) FROM Messung WHERE LageZurAchse = -99999999"), "4");
}

TEST_F(UpgradeChainTest, EveryOldVersionEntersTheLadderAtItsRungAndReachesTheCurrentSchema)
{
    ASSERT_TRUE(CreateNewDatabase(m_new));
    const QStringList current = SchemaOf(m_new);
    // Entry points where the chains differ, with the first version shown;
    // version 1.0 runs them all above.
    const std::pair<int, const char*> cases[] = {
        {11, "1.2"}, {12, "1.4"}, {14, "1.5"}, {15, "1.7"}, {16, "1.7"}, {17, "1.8"}, {22, "2.3"},
        {26, "2.7"}, {27, "2.8"}, {30, "3.1"}, {31, "3.2"}, {35, "3.6"}, {39, "4.0"}};
    // Each case gets its own file, so one case's upgrade cannot affect another.
    for (const auto& [number, first] : cases) {
        SCOPED_TRACE(number);
        const QString path = m_dir.File(QStringLiteral("v%1.mdb").arg(number));
        CreateOldDatabase(path, number);
        ScriptedUpgradeUi ui;
        CDb db;
        EXPECT_TRUE(db.Open(path));
        db.Close();
        EXPECT_TRUE(m_messages.Texts().isEmpty()) << m_messages.Texts().join('|').toStdString();
        // m_messages lives as long as the fixture, so it is cleared here to keep one case's texts
        // out of the next case's check.
        m_messages.Clear();
        EXPECT_EQ(SchemaOf(path), current);
        // The trailing space makes the prefix match end at the whole version number. For example,
        // case 16 maps to "1.7", which sits at index 3, so 23 progress lines are expected; case 39
        // maps to "4.0" and expects only the last line.
        const auto firstLine =
            std::find_if(kProgress.begin(), kProgress.end(), [&](const QString& line) {
                return line.startsWith(QStringLiteral("Update auf Version %1 ").arg(first));
            });
        EXPECT_EQ(ui.progress, kProgress.mid(firstLine - kProgress.begin()));
        EXPECT_EQ(Value(path, "SELECT VersNr FROM Version"), "4.0");
    }
}

// A column that exists already: its step shows the failure and the upgrade
// completes when nothing is missing at the end.
TEST_F(UpgradeChainTest, AnExistingColumnIsReportedAndTheRestIsCreated)
{
    // existing adds the column before the upgrade; listText is the exact second message; query and
    // expected check that the rest of that step still ran.
    struct Case
    {
        int number;
        const char* existing;
        const char* listText;
        const char* query;
        const char* expected;
    };
    const Case cases[] = {
        {14, "ALTER TABLE Standard ADD COLUMN Aufm_AG BOOLEAN",
         "Konnte folgende Felder nicht erstellen:Standard:Aufm_AG;",
         "SELECT COUNT(*) FROM pragma_table_info('Standard') WHERE name IN ('Messmethode_ID', "
         "'OrtAuswertung_ID', 'OrtAufmassblatt_ID', 'Aufm_AN', 'Ausw_AG', 'Ausw_AN')",
         "6"},
        {29, "ALTER TABLE Bauleistung ADD COLUMN DeckSchicht48 BOOLEAN",
         "Konnte folgende Felder nicht erstellen:Bauleistung:DeckSchicht48;",
         "SELECT COUNT(*) FROM pragma_table_info('Standard') WHERE name = 'DeckSchicht48'", "1"},
        // The work items' flag is not converted again; the defaults' is.
        {33, "ALTER TABLE Bauleistung ADD COLUMN SpAuswertung INTEGER",
         "Konnte folgende Felder nicht erstellen:Bauleistung:SpAuswertung;",
         "SELECT b.SpAuswertung || '|' || s.SpAuswertung FROM Bauleistung b, Standard s", "3|1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const QString path = m_dir.File(QStringLiteral("e%1.mdb").arg(c.number));
        CreateOldDatabase(path, c.number);
        RunSql(path, c.existing);
        // Among these cases only 33 reaches here. It gives a Bauleistung row a SpAuswertung of 3
        // and sets Standard's DeckSchicht48, so the conversion has values to act on.
        if (c.number >= 30) {
            RunSql(path, "INSERT INTO Bauleistung (Bauleistung_ID, DeckSchicht48, SpAuswertung) "
                         "VALUES (1, 1, 3)");
            RunSql(path, "UPDATE Standard SET DeckSchicht48 = 1");
        }
        m_messages.Clear();
        ScriptedUpgradeUi ui;
        CDb db;
        EXPECT_TRUE(db.Open(path));
        db.Close();
        // Exactly two messages are expected: the database error for the failed ALTER, then the
        // list of fields. No failure message follows, because Open still succeeds.
        ASSERT_EQ(m_messages.Texts().size(), 2);
        EXPECT_TRUE(m_messages.Texts()[0].startsWith("DAO error "));
        EXPECT_EQ(m_messages.Texts()[1], c.listText);
        EXPECT_EQ(Value(path, c.query), c.expected);
        EXPECT_EQ(Value(path, "SELECT VersNr FROM Version"), "4.0");
    }
}

// A structure step that cannot make its change (the column is there already,
// so the version row is wrong) fails the upgrade at once: no data step runs
// on data of a later version, and the file stays as it was.
TEST_F(UpgradeChainTest, AStructureStepThatFailsFailsTheUpgradeWithoutChanges)
{
    struct Case
    {
        int number;
        const char* existing;
        const char* listText;
    };
    const Case cases[] = {
        {17, "ALTER TABLE Bauleistung ADD COLUMN Rautiefe REAL",
         "Konnte folgende Felder nicht erstellen:Bauleistung:Rautiefe;"},
        {29, "ALTER TABLE Standard ADD COLUMN DeckSchicht48 BOOLEAN",
         "Konnte folgende Felder nicht erstellen:Standard:DeckSchicht48;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const QString path = m_dir.File(QStringLiteral("s%1.mdb").arg(c.number));
        CreateOldDatabase(path, c.number);
        // A Messung row with Schicht1 -1 gives data steps something they could change, so a data
        // step that ran by mistake would alter the file.
        RunSql(path, "INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Schicht1) VALUES (1, 1, -1)");
        RunSql(path, c.existing);
        const QByteArray before = FileBytes(path);
        m_messages.Clear();
        ScriptedUpgradeUi ui;
        CDb db;
        EXPECT_FALSE(db.Open(path));
        db.Close();
        // Four messages in this order: the database error, the field list, then the two failure
        // texts.
        ASSERT_EQ(m_messages.Texts().size(), 4) << m_messages.Texts().join('|').toStdString();
        EXPECT_TRUE(m_messages.Texts()[0].startsWith("DAO error "));
        EXPECT_EQ(m_messages.Texts()[1], c.listText);
        EXPECT_EQ(m_messages.Texts()[2], "Update fehlgeschlagen!");
        EXPECT_EQ(m_messages.Texts()[3], "Fehler bei Update!");
        // No progress line is reported, because the failure comes before any step is announced.
        EXPECT_TRUE(ui.progress.isEmpty());
        EXPECT_EQ(FileBytes(path), before);
    }
}

TEST_F(UpgradeChainTest, AFailingStepLeavesTheFileAsItWas)
{
    CreateOldDatabase(m_old, 17);
    RunSql(m_old, "INSERT INTO Bauleistung (Bauleistung_ID, Name) VALUES (1, 'A')");
    RunSql(m_old,
           "INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr) VALUES (1, 1, 1)");
    // The trigger makes the first UPDATE of Aufmassblatt in the chain abort with "gesperrt", and
    // the first message must carry that text.
    RunSql(m_old, "CREATE TRIGGER stop BEFORE UPDATE ON Aufmassblatt BEGIN "
                  "SELECT RAISE(ABORT, 'gesperrt'); END");
    const QByteArray before = FileBytes(m_old);
    ScriptedUpgradeUi ui;
    CDb db;
    EXPECT_FALSE(db.Open(m_old));
    db.Close();
    ASSERT_EQ(m_messages.Shown().size(), 3u);
    EXPECT_TRUE(m_messages.Texts()[0].startsWith("DAO error "))
        << m_messages.Texts()[0].toStdString();
    EXPECT_TRUE(m_messages.Texts()[0].contains("gesperrt"));
    EXPECT_EQ(m_messages.Texts()[1], "Update fehlgeschlagen!");
    EXPECT_EQ(m_messages.Texts()[2], "Fehler bei Update!");
    // The end of progress is still reported once, even though the upgrade fails.
    EXPECT_EQ(ui.ended, 1);
    // Identical bytes show that every change made before the failing step was undone.
    EXPECT_EQ(FileBytes(m_old), before);
}

TEST_F(UpgradeChainTest, AVersionWithoutStepsFailsAndChangesNothing)
{
    // Per the test's name, version 13 has no steps. The user is still asked once, then shown the
    // list of fields that could not be created, naming TPD:eigene_Def, and then the failure
    // message.
    CreateOldDatabase(m_old, 13);
    const QByteArray before = FileBytes(m_old);
    ScriptedUpgradeUi ui;
    CDb db;
    EXPECT_FALSE(db.Open(m_old));
    db.Close();
    EXPECT_EQ(ui.questions, 1);
    ASSERT_EQ(m_messages.Texts().size(), 3);
    EXPECT_TRUE(m_messages.Texts()[0].startsWith("Konnte folgende Felder nicht erstellen:"));
    EXPECT_TRUE(m_messages.Texts()[0].contains("TPD:eigene_Def;"));
    EXPECT_EQ(m_messages.Texts()[1], "Update fehlgeschlagen!");
    EXPECT_EQ(FileBytes(m_old), before);
}

} // namespace

namespace {

// A file of the current schema whose version row says older: the question
// is asked, and Yes corrects the version row and changes nothing else.
TEST_F(UpgradeChainTest, TheCurrentSchemaUnderAnOlderVersionRowOnlyGetsItsVersionRowCorrected)
{
    ASSERT_TRUE(CreateNewDatabase(m_old));
    // Values of -1 in Schicht4 and Schicht5 give data steps something they could change, so
    // unchanged content shows none ran.
    RunSql(m_old, "INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Schicht4, Schicht5) VALUES (1, 1, -1, -1)");
    // Datum 0 differs from the date the correction writes, so the rewrite is visible in the check
    // below.
    RunSql(m_old, "UPDATE Version SET VersNr = '1.7', Datum = 0");
    const QStringList schema = SchemaOf(m_old);
    const std::vector<QStringList> before = ContentOf(m_old);
    // More than 20 tables ensure the content comparison covers the real file, not two near-empty
    // lists.
    ASSERT_GT(before.size(), 20u);
    ScriptedUpgradeUi ui;
    CDb db;
    EXPECT_TRUE(db.Open(m_old));
    EXPECT_TRUE(db.m_bModified);
    db.Close();
    EXPECT_TRUE(m_messages.Texts().isEmpty()) << m_messages.Texts().join('|').toStdString();
    EXPECT_EQ(ui.questions, 1);
    // No progress lines: only the version row is rewritten, and no step runs.
    EXPECT_TRUE(ui.progress.isEmpty());
    EXPECT_EQ(Value(m_old, "SELECT VersNr || ' ' || Datum FROM Version"), "4.0 2020-09-08T22:00:00Z");
    EXPECT_EQ(SchemaOf(m_old), schema);
    EXPECT_EQ(ContentOf(m_old), before);
}

} // namespace
