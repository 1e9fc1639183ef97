/*
 * Checks that creating a database gives a file that opens at the current version without any
 * question, and that holds the built-in regulation rows, value lists and a single defaults row
 * while the record tables stay empty. The fixture gives each test a temporary folder, a path
 * inside it and a ScriptedMessages whose Texts and Shown record the messages, so a test can check
 * them instead of a dialog waiting. CreateNewDatabase must run before a file is opened or dumped.
 * The two failure tests check that an existing file or a missing folder gives false, exactly one
 * message and no new file.
 */
#include "core/db/CDb.h"
#include "core/db/upgrade/NewDatabase.h"
#include "support/ScriptedMessages.h"
#include "support/TableDump.h"
#include "support/TempDir.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class NewDatabaseTest : public ::testing::Test
{
protected:
    // Declared before m_path, whose initializer calls m_dir.File; members are built in declaration
    // order, so moving this below m_path would use the folder before it exists.
    TempDir m_dir;
    ScriptedMessages m_messages;
    QString m_path = m_dir.File(QStringLiteral("Korvanex.mdb"));
};

TEST_F(NewDatabaseTest, OpensWithoutQuestionAndHoldsTheCurrentVersion)
{
    // ASSERT rather than EXPECT, so the open and the dump never run on a file that was not
    // created.
    ASSERT_TRUE(CreateNewDatabase(m_path));
    CDb db;
    ASSERT_TRUE(db.Open(m_path));
    // No recorded message means the open raised neither an upgrade question nor a conflict.
    EXPECT_TRUE(m_messages.Texts().isEmpty());
    // Opening a freshly created file must not count as a change.
    EXPECT_FALSE(db.m_bModified);
    // Closed before the Version table is dumped from the file by its path.
    db.Close();
    // 9 September 2020, midnight in Berlin, stored in UTC.
    EXPECT_EQ(DumpTable(m_path, "Version", "rowid"),
              QStringList{"Bemerkungen=;Datum=2020-09-08T22:00:00Z;VersNr=4.0"});
}

TEST_F(NewDatabaseTest, HoldsTheBuiltInRegulations)
{
    ASSERT_TRUE(CreateNewDatabase(m_path));
    // A single TPD row with id 1, which the Standard row's TPD_ID=1 names in the defaults test.
    EXPECT_EQ(DumpTable(m_path, "TPD", "TPD_ID"),
              QStringList{"Fassung=12;TPD_ID=1;Vorschrift=TP D-StB 12;eigene_Def=0"});
    EXPECT_EQ(
        DumpTable(m_path, "ZTVT", "ZTVT_ID"),
        (QStringList{"AD_ATS=10.0;ED_ATS=3.0;Fassung=98;Vorschrift=ZTVT - StB 95 (Asphaltoberbau);"
                     "ZTVT_ID=0;eigene_Def=0",
                     "AD_ATS=10.0;ED_ATS=2.5;Fassung=98;Vorschrift=ZTVT - StB 95;ZTVT_ID=1;"
                     "eigene_Def=0"}));
    // As the expected strings show, each row comes back as name=value pairs joined by ';' in
    // column-name order, and rows come in the order of the named column.
    const QStringList ztva = DumpTable(m_path, "ZTV_Asphalt", "ZTV_Asphalt_ID");
    // Checked first so that indexing ztva[0] to ztva[6] below stays in range.
    ASSERT_EQ(ztva.size(), 7);
    // Columns in name order: AD_GR_*, AD_KL_*, ED_*, Fassung, Vorschrift, ...
    const QString kLimits07 = "AD_GR_DE=10.0;AD_GR_DEATS=0.0;AD_GR_DEBI=10.0;AD_GR_DEBIATS=0.0;"
                              "AD_GR_TDS=10.0;AD_KL_DE=15.0;AD_KL_DE3=0.0;AD_KL_DE4=0.0;"
                              "AD_KL_DEATS=0.0;AD_KL_DEBI=15.0;AD_KL_DEBIATS=0.0;AD_KL_TDS=15.0;"
                              "ED_DE=25.0;ED_DEATS=15.0;ED_DEBI=15.0;ED_DEBIATS=10.0;ED_TDS=25.0;";
    // Rows 0 to 4 share the same limits and differ only in Fassung, Vorschrift and def_ZTVT_ID;
    // only row 1 names ZTVT row 0, the others name row 1.
    EXPECT_EQ(ztva[0], kLimits07
                           + "Fassung=07;Vorschrift=ZTV Asphalt - StB 07;ZTV_Asphalt_ID=0;"
                             "def_ZTVT_ID=1;eigene_Def=0;vergueteter_ME=5.0");
    EXPECT_EQ(ztva[1], kLimits07
                           + "Fassung=07;Vorschrift=ZTV Asphalt - StB 07 (Asphaltoberbau);"
                             "ZTV_Asphalt_ID=1;def_ZTVT_ID=0;eigene_Def=0;vergueteter_ME=5.0");
    EXPECT_EQ(ztva[2], kLimits07
                           + "Fassung=13;Vorschrift=ZTV Asphalt - StB 07 (Vollgeb. Oberbau);"
                             "ZTV_Asphalt_ID=2;def_ZTVT_ID=1;eigene_Def=0;vergueteter_ME=5.0");
    EXPECT_EQ(ztva[3], kLimits07
                           + "Fassung=13;Vorschrift=ZTV Asphalt - StB 07 / 13;"
                             "ZTV_Asphalt_ID=3;def_ZTVT_ID=1;eigene_Def=0;vergueteter_ME=5.0");
    EXPECT_EQ(ztva[4], kLimits07
                           + "Fassung=13;Vorschrift=ZTV Asphalt - StB 07 / 13 (Vollgeb. "
                             "Oberbau);ZTV_Asphalt_ID=4;def_ZTVT_ID=1;eigene_Def=0;"
                             "vergueteter_ME=5.0");
    // Row 5 has limits of its own, with zeros in the DEBI columns, and a vergueteter_ME of 10.0
    // instead of 5.0.
    EXPECT_EQ(ztva[5],
              "AD_GR_DE=10.0;AD_GR_DEATS=0.0;AD_GR_DEBI=0.0;AD_GR_DEBIATS=0.0;AD_GR_TDS=10.0;"
              "AD_KL_DE=10.0;AD_KL_DE3=0.0;AD_KL_DE4=0.0;AD_KL_DEATS=0.0;AD_KL_DEBI=0.0;"
              "AD_KL_DEBIATS=0.0;AD_KL_TDS=10.0;ED_DE=15.0;ED_DEATS=15.0;ED_DEBI=0.0;"
              "ED_DEBIATS=0.0;ED_TDS=15.0;Fassung=16;Vorschrift=ZTV LW 16;ZTV_Asphalt_ID=5;"
              "def_ZTVT_ID=1;eigene_Def=0;vergueteter_ME=10.0");
    // Row 6 names ZTVT row -1, the same value a new regulation row takes in TableRecordsetsTest.
    EXPECT_EQ(ztva[6],
              "AD_GR_DE=10.0;AD_GR_DEATS=0.0;AD_GR_DEBI=0.0;AD_GR_DEBIATS=0.0;AD_GR_TDS=0.0;"
              "AD_KL_DE=0.0;AD_KL_DE3=15.0;AD_KL_DE4=15.0;AD_KL_DEATS=0.0;AD_KL_DEBI=0.0;"
              "AD_KL_DEBIATS=0.0;AD_KL_TDS=0.0;ED_DE=0.0;ED_DEATS=0.0;ED_DEBI=0.0;"
              "ED_DEBIATS=0.0;ED_TDS=0.0;Fassung=09/13;Vorschrift=ZTV BEA;ZTV_Asphalt_ID=6;"
              "def_ZTVT_ID=-1;eigene_Def=0;vergueteter_ME=0.0");
}

TEST_F(NewDatabaseTest, HoldsTheBuiltInValueListsAndDefaults)
{
    ASSERT_TRUE(CreateNewDatabase(m_path));
    // Measuring methods are numbered from 0, while the Gegenpol ids below start at 1.
    EXPECT_EQ(DumpTable(m_path, "Messmethode", "Messmethode_ID"),
              (QStringList{"Messmethode=elektromagnetisch;Messmethode_ID=0",
                           "Messmethode=Wirbelstromverfahren;Messmethode_ID=1",
                           "Messmethode=Puls-Induktionsverfahren;Messmethode_ID=2",
                           "Messmethode=Nivellement;Messmethode_ID=3"}));
    EXPECT_EQ(DumpTable(m_path, "Gegenpol", "Gegenpol_ID"),
              (QStringList{"Gegenpol=AL 30x50;Gegenpol_ID=1", "Gegenpol=AL 30x60;Gegenpol_ID=2",
                           "Gegenpol=AL 30x70;Gegenpol_ID=3", "Gegenpol=AL 30x100;Gegenpol_ID=4",
                           "Gegenpol=AL 33x33;Gegenpol_ID=5", "Gegenpol=AL 16,5x16,5;Gegenpol_ID=6",
                           "Gegenpol=AL RO 07;Gegenpol_ID=7", "Gegenpol=AL RO 12;Gegenpol_ID=8",
                           "Gegenpol=AL RO 30;Gegenpol_ID=9", "Gegenpol=ST RO 30;Gegenpol_ID=10"}));
    // The single Ort row has id 0, the value both OrtAufmassblatt_ID and OrtAuswertung_ID hold in
    // the Standard row.
    EXPECT_EQ(DumpTable(m_path, "Ort", "Ort_ID"), QStringList{"Ort=Ort;Ort_ID=0"});
    const QStringList standard = DumpTable(m_path, "Standard", "rowid");
    // Exactly one defaults row; the ASSERT keeps standard[0] valid.
    ASSERT_EQ(standard.size(), 1);
    // Each field is a substring test on the one dumped row, so column order does not matter; the
    // trailing ';' ends the value, so "Waehrungs_ID=1;" cannot match a value of 10.
    for (const char* field : {"Messmethode_ID=0;", "OrtAufmassblatt_ID=0;", "OrtAuswertung_ID=0;",
                              "Waehrungs_ID=1;", "Aufm_AG=0;", "Ausw_AN=0;", "SpAuswertung=0;",
                              // The regulations name rows of the new database.
                              "TPD_ID=1;", "ZTVA_ID=0;", "ZTVT_ID=0", "QSNr_ID=0;"})
        EXPECT_TRUE(standard[0].contains(field)) << field;
    // The QA-number row 0 holds a single blank, the row QSNr_ID=0 in the defaults names.
    EXPECT_EQ(DumpTable(m_path, "QSNr", "QSNr_ID"), QStringList{"QSNr= ;QSNr_ID=0"});
    // The currency the defaults name exists, and a first work item finds schemes.
    EXPECT_EQ(DumpTable(m_path, "Waehrung", "Waehrungs_ID"),
              QStringList{QString::fromUtf8("Waehrung=€;Waehrungs_ID=1")});
    EXPECT_EQ(DumpTable(m_path, "Lage_zur_Achse", "LZA_ID"),
              (QStringList{"LZA=li ; re;LZA_ID=0", "LZA=li ; mi ; re;LZA_ID=1"}));
    // Record tables start empty; rowid orders the dump even where the table has no key column.
    for (const char* table : {"Baumassnahme", "Bauleistung", "Aufmassblatt", "Messung",
                              "Auftraggeber"})
        EXPECT_TRUE(DumpTable(m_path, table, "rowid").isEmpty()) << table;
}

TEST_F(NewDatabaseTest, RefusesAnExistingFileAndLeavesItAlone)
{
    // The four bytes "keep" let the test tell afterwards whether the file was overwritten.
    QFile existing(m_path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();
    // An existing path is refused before anything is written.
    EXPECT_FALSE(CreateNewDatabase(m_path));
    // Exactly one message, with the Stop icon.
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Stop);
    // Reading back the original bytes shows the file was neither truncated nor replaced.
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("keep"));
}

TEST_F(NewDatabaseTest, FailsInAMissingFolderWithoutLeavingAFile)
{
    // The subfolder "fehlt" is never created, so creation has to fail.
    const QString path = m_dir.File(QStringLiteral("fehlt/Korvanex.mdb"));
    EXPECT_FALSE(CreateNewDatabase(path));
    EXPECT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(path));
    // Neither the target nor a file with ".neu" appended to its name may be left behind.
    EXPECT_FALSE(QFileInfo::exists(path + ".neu"));
}

} // namespace
