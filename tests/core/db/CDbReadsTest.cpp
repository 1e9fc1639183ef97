/*
 * Checks that the CDb read methods fill model records from SQLite rows, using the fixture's open
 * database m_db, rows seeded through Sql, and shown messages captured in m_messages. Value-list
 * lookups count a missing row as success and return empty texts. Project-tree lookups return false
 * when the row is missing. Joined reads must succeed as a whole or leave the record untouched: a
 * project with its address lines, and a measurement with its measuring point. Other cases cover
 * fixed values restored on a read, text forms built from several columns, and reads on a database
 * that was never opened.
 */
#include "WritesFixture.h"

#include "core/evaluation/CMesspunkt.h"
#include "core/evaluation/CMessung.h"
#include "core/model/CAG.h"
#include "core/model/CAN.h"
#include "core/model/CAbrBereich.h"
#include "core/model/CAbzugsberechnung.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBLObjekt.h"
#include "core/model/CBauleistung.h"
#include "core/model/CBaumassnahme.h"
#include "core/model/CGeraetetyp.h"
#include "core/model/CLZA.h"
#include "core/model/CQSNr.h"
#include "core/model/CTPD.h"
#include "core/model/CWaehrung.h"
#include "core/model/CZTVA.h"
#include "core/model/CZTVT.h"

namespace {

using CDbReadsTest = WritesFixture;

TEST_F(CDbReadsTest, MissingValueListRowsReadAsEmptyTexts)
{
    // The record starts with id 9 and non-empty lines so the read visibly overwrites them; key -1
    // comes back as id 0 with all three lines empty.
    CAG ag{9, QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old")};
    EXPECT_TRUE(m_db.GetAG(ag, -1));
    EXPECT_EQ(ag.Auftraggeber_ID, 0);
    EXPECT_TRUE(ag.AG1.isEmpty() && ag.AG2.isEmpty() && ag.AG3.isEmpty());
    // No contractor row 12 exists in the fresh database, yet the call succeeds and clears AN1.
    CAN an{3, QStringLiteral("x"), QString(), QString()};
    EXPECT_TRUE(m_db.GetAN(an, 12));
    EXPECT_TRUE(an.AN1.isEmpty());

    // Each value-list record starts with stale text, so an empty text after the read shows that
    // the read cleared it.
    CLZA lza{4, QStringLiteral("li;re")};
    EXPECT_TRUE(m_db.GetLZA(lza));
    EXPECT_TRUE(lza.LZA.isEmpty());
    CQSNr qsnr;
    qsnr.QSNr_ID = 77;
    qsnr.QSNr = QStringLiteral("old");
    EXPECT_TRUE(m_db.GetQSNr(qsnr));
    EXPECT_TRUE(qsnr.QSNr.isEmpty());
    CWaehrung waehrung{3, QStringLiteral("DM")};
    EXPECT_TRUE(m_db.GetWaehrung(waehrung));
    EXPECT_TRUE(waehrung.Waehrung.isEmpty());
    // Name lookups for ids without a row return a null QString instead of reporting failure.
    EXPECT_EQ(m_db.GetMessmethodeName(2), QString());
    EXPECT_EQ(m_db.GetGegenpolName(2), QString());
    // None of these absent rows makes the database show a message.
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(CDbReadsTest, NoDeviceTypeForNegativeIds)
{
    // A row with id -1 really exists, so the empty result below comes from the negative id and not
    // from a missing row.
    Sql(QStringLiteral("INSERT INTO Geraetetyp (Geraetetyp_ID, Geraetetyp, Geraetename, Lastcalib, Info) "
                       "VALUES (-1, 'T', 'N', 'L', 'I')"));
    // Both -1 and the smallest int16_t are tried; a negative id counts as "no device" however far
    // below zero it is.
    for (int16_t id : {int16_t(-1), int16_t(-32768)}) {
        CGeraetetyp device{5, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           QStringLiteral("info")};
        EXPECT_TRUE(m_db.GetGeraetetyp(device, id));
        // IsEmpty holds while Info keeps "info", so a negative-id read clears the fields IsEmpty
        // checks but leaves Info alone.
        EXPECT_TRUE(device.IsEmpty()) << id;
        EXPECT_EQ(device.Info, QStringLiteral("info")) << id;
    }
    // A positive id reads the stored row, Info included.
    Sql(QStringLiteral("INSERT INTO Geraetetyp (Geraetetyp_ID, Geraetetyp, Geraetename, Lastcalib, Info) "
        "VALUES (4, 'MIT', 'Scan', '1.2.20', 'i')"));
    CGeraetetyp device;
    ASSERT_TRUE(m_db.GetGeraetetyp(device, 4));
    EXPECT_EQ(device.Geraetetyp_ID, 4);
    EXPECT_EQ(device.Geraetename, QStringLiteral("Scan"));
    EXPECT_EQ(device.Info, QStringLiteral("i"));
}

TEST_F(CDbReadsTest, MissingProjectTreeRowsAreNotFound)
{
    // The project tree is empty here, so every lookup below reports false.
    CBaumassnahme bm;
    bm.Baumassnahme_ID = 1;
    EXPECT_FALSE(m_db.GetBaumassnahme(bm));
    CBauleistung bl;
    bl.Bauleistung_ID = 1;
    EXPECT_FALSE(m_db.GetBauleistung(bl));
    CAufmassblatt ab;
    ab.Aufmassblatt_ID = 1;
    EXPECT_FALSE(m_db.GetAufmassblatt(ab));
    EXPECT_FALSE(m_db.FindAufmassblattByLfdNr(ab));
    CAbrBereich area;
    area.AbrBer_ID = 1;
    EXPECT_FALSE(m_db.GetAbrBereich(area));
    CAbzugsberechnung abzug;
    abzug.Bauleistung_ID = 1;
    EXPECT_FALSE(m_db.GetAbzugsberechnung(abzug));
    // After the failed deduction read the record still holds Waehrungs_ID 255.
    EXPECT_EQ(abzug.Waehrungs_ID, 255);
    CBLObjekt objekt;
    // Default-constructed objekt, tpd, ztvt and ztva are looked up with their default keys and
    // find nothing.
    EXPECT_FALSE(m_db.GetObjekt(objekt));
    CTPD tpd;
    EXPECT_FALSE(m_db.GetTPD(tpd));
    CZTVT ztvt;
    EXPECT_FALSE(m_db.GetZTVT(ztvt));
    CZTVA ztva;
    EXPECT_FALSE(m_db.GetZTVA(ztva));
    // Counting the sheets of a work item that has none gives 0, not an error.
    EXPECT_EQ(m_db.GetAufmassblattCount(1), 0);
    EXPECT_TRUE(m_messages.Shown().empty());
    // Failed reads neither show a message nor mark the database as modified.
    EXPECT_FALSE(m_db.m_bModified);
}

TEST_F(CDbReadsTest, ProjectCarriesTheAddressLines)
{
    Sql(QStringLiteral("INSERT INTO Auftraggeber (Auftraggeber_ID, AG1, AG2, AG3) "
                       "VALUES (2, 'Stadt', 'Tiefbauamt', 'Ort')"));
    // Auftragnehmer_ID -1 has no row, so the contractor lines stay empty while the client row 2
    // supplies the client lines.
    Sql(QStringLiteral("INSERT INTO Baumassnahme (Baumassnahme_ID, Auftraggeber_ID, "
                       "Auftragnehmer_ID, Name, geaendert_am) VALUES (7, 2, -1, 'B 27', 99)"));
    CBaumassnahme bm;
    bm.Baumassnahme_ID = 7;
    ASSERT_TRUE(m_db.GetBaumassnahme(bm));
    EXPECT_EQ(bm.Name, QStringLiteral("B 27"));
    EXPECT_EQ(bm.geaendert_am, 99);
    // The project read joins in the client row, so m_strAG2 holds its second line.
    EXPECT_EQ(bm.m_strAG2, QStringLiteral("Tiefbauamt"));
    EXPECT_TRUE(bm.m_strAN1.isEmpty());
    QString l1, l2, l3;
    // GetAGLines reads through m_db and fills all three lines; the third is 'Ort'.
    EXPECT_TRUE(bm.GetAGLines(m_db, l1, l2, l3));
    EXPECT_EQ(l3, QStringLiteral("Ort"));
}

TEST_F(CDbReadsTest, ProjectIsNotTakenWhenItsAddressCannotBeRead)
{
    Sql(QStringLiteral("INSERT INTO Baumassnahme (Baumassnahme_ID, Auftraggeber_ID, "
                       "Auftragnehmer_ID, Name) VALUES (7, 2, 3, 'B 27')"));
    // Dropping Auftragnehmer makes the lookup for contractor 3 fail inside the engine rather than
    // just finding no row.
    Sql(QStringLiteral("DROP TABLE Auftragnehmer"));
    CBaumassnahme bm;
    bm.Baumassnahme_ID = 7;
    bm.Name = QStringLiteral("unchanged");
    EXPECT_FALSE(m_db.GetBaumassnahme(bm));
    // The whole read is rejected, so the name set before the call survives even though the project
    // row itself exists.
    EXPECT_EQ(bm.Name, QStringLiteral("unchanged"));
    // Exactly one message is shown, and it starts with "DAO error".
    ASSERT_EQ(m_messages.Texts().size(), 1);
    EXPECT_TRUE(m_messages.Texts()[0].startsWith(QStringLiteral("DAO error")));
}

TEST_F(CDbReadsTest, ZtvaReadRestoresTheFixedMeans)
{
    // The row leaves AD_GR_PA, AD_TDS_NurTS2, AD_KL_PA and ED_PA unset, so only the read can give
    // them values.
    Sql(QStringLiteral("INSERT INTO ZTV_Asphalt (ZTV_Asphalt_ID, Vorschrift, Fassung, eigene_Def, "
                       "ED_DE, AD_KL_DE3, AD_KL_DE4, def_ZTVT_ID) "
                       "VALUES (3, 'ZTV Asphalt - StB 07', '07', 0, 10, 12, 13, 2)"));
    CZTVA ztva;
    ztva.ZTV_Asphalt_ID = 3;
    // The record starts with values unlike the fixed ones. After the read AD_GR_PA is 10,
    // AD_TDS_NurTS2 is 25 and AD_KL_PA is 15, while ED_PA keeps the 11 it was given.
    ztva.ED_PA = 11;
    ztva.AD_GR_PA = 0;
    ztva.AD_TDS_NurTS2 = 0;
    ztva.AD_KL_PA = 0;
    ASSERT_TRUE(m_db.GetZTVA(ztva));
    EXPECT_EQ(ztva.ED_DE, 10.0f);
    EXPECT_EQ(ztva.AD_KL_DE3, 12.0f);
    EXPECT_EQ(ztva.AD_KL_DE4, 13.0f);
    EXPECT_EQ(ztva.def_ZTVT_ID, 2);
    EXPECT_EQ(ztva.AD_GR_PA, 10.0f);
    EXPECT_EQ(ztva.AD_TDS_NurTS2, 25.0f);
    EXPECT_EQ(ztva.AD_KL_PA, 15.0f);
    EXPECT_EQ(ztva.ED_PA, 11.0f) << "the porous single value keeps the record's value";

    // GetZTVAValue succeeds for id 3, which has a row, and fails for id 4, which has none.
    CBauleistung bl;
    bl.ZTV_Asphalt_ID = 3;
    EXPECT_TRUE(bl.GetZTVAValue(m_db));
    bl.ZTV_Asphalt_ID = 4;
    EXPECT_FALSE(bl.GetZTVAValue(m_db));
}

TEST_F(CDbReadsTest, WorkItemNamesThroughTheDatabase)
{
    // Two TPD rows, one with Fassung '94' and one with an empty Fassung, produce the two text
    // forms checked below.
    Sql(QStringLiteral("INSERT INTO TPD (TPD_ID, Vorschrift, Fassung, eigene_Def) "
                       "VALUES (1, 'TP D-StB', '94', 0), (2, 'TP D-StB', '', 0)"));
    Sql(QStringLiteral("INSERT INTO QSNr (QSNr_ID, QSNr) VALUES (5, 'QS-17')"));
    Sql(QStringLiteral("INSERT INTO Lage_zur_Achse (LZA_ID, LZA) VALUES (6, 'li ; mi ; re')"));
    // A Gegenpol stored as '<leer>' reads back as a single space.
    Sql(QStringLiteral("INSERT INTO Gegenpol (Gegenpol_ID, Gegenpol) VALUES (1, '<leer>')"));
    Sql(QStringLiteral("INSERT INTO Messmethode (Messmethode_ID, Messmethode) VALUES (2, 'Nivellement')"));
    CBauleistung bl;
    bl.TPD_ID = 1;
    bl.QSNr_ID = 5;
    bl.LZA_ID = 6;
    bl.Gegenpol_ID = 1;
    bl.Messmethode_ID = 2;
    // " (Fassung: 94)" is added only when Fassung is not empty. Id 3 has no row and gives a null
    // string.
    EXPECT_EQ(bl.GetTPDText(m_db), QStringLiteral("TP D-StB (Fassung: 94)"));
    EXPECT_EQ(bl.GetQSNrText(m_db), QStringLiteral("QS-17"));
    EXPECT_EQ(bl.GetLZAText(m_db), QStringLiteral("li ; mi ; re"));
    EXPECT_EQ(bl.GetGegenpolName(m_db), QStringLiteral(" "));
    EXPECT_EQ(bl.GetMessmethodeName(m_db), QStringLiteral("Nivellement"));
    bl.TPD_ID = 2;
    EXPECT_EQ(bl.GetTPDText(m_db), QStringLiteral("TP D-StB"));
    bl.TPD_ID = 3;
    EXPECT_EQ(bl.GetTPDText(m_db), QString());
    // No Geraetetyp rows exist, so the device comes back empty although it started with id 1 and
    // text "a".
    CGeraetetyp device{1, QStringLiteral("a"), QString(), QString(), QString()};
    bl.GetGeraetetyp(m_db, device);
    EXPECT_TRUE(device.IsEmpty());

    // Only Gegenpol3 holds an existing id. Index 2 reads it and gives " ", while indexes 0 and 5
    // give a null string.
    CAufmassblatt sheet;
    sheet.Gegenpol3 = 1;
    EXPECT_EQ(sheet.GetGegenpolName(m_db, 2), QStringLiteral(" "));
    EXPECT_EQ(sheet.GetGegenpolName(m_db, 0), QString());
    EXPECT_EQ(sheet.GetGegenpolName(m_db, 5), QString());
}

TEST_F(CDbReadsTest, SheetByPositionLeavesThePrimaryKeyCurrent)
{
    // Work items 4 and 5 each have a sheet with LfdNr 1, so finding a sheet by position must match
    // on both the work item and LfdNr.
    Sql(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr, Ort) "
                       "VALUES (10, 4, 1, 'A'), (11, 4, 2, 'B'), (12, 5, 1, 'C')"));
    CAufmassblatt sheet;
    sheet.Bauleistung_ID = 4;
    sheet.LfdNr = 2;
    // Finding by Bauleistung_ID and LfdNr writes the primary key of the row it found, 11, into the
    // record.
    ASSERT_TRUE(m_db.FindAufmassblattByLfdNr(sheet));
    EXPECT_EQ(sheet.Aufmassblatt_ID, 11);
    // Work item 4 has no sheet with LfdNr 3.
    sheet.LfdNr = 3;
    EXPECT_FALSE(m_db.FindAufmassblattByLfdNr(sheet));

    CAufmassblatt byId;
    byId.Aufmassblatt_ID = 12;
    ASSERT_TRUE(m_db.GetAufmassblatt(byId));
    EXPECT_EQ(byId.Ort, QStringLiteral("C"));
    // The count is per work item: 2 for item 4, leaving out item 5's sheet.
    EXPECT_EQ(m_db.GetAufmassblattCount(4), 2);
}

TEST_F(CDbReadsTest, ObjectAreaAndDeductionRows)
{
    // Objekt rows are keyed by Bauleistung_ID and LfdNr; the stored 1 for Messwerte_erfassen reads
    // back as true.
    Sql(QStringLiteral("INSERT INTO Objekt (Bauleistung_ID, LfdNr, Station_Anfang, Station_Ende, "
                       "LZA, Messwerte_erfassen, Name) VALUES (3, 2, 1.5, 2.25, 'li', 1, 'Brücke')"));
    CBLObjekt objekt;
    objekt.Bauleistung_ID = 3;
    objekt.LfdNr = 2;
    ASSERT_TRUE(m_db.GetObjekt(objekt));
    EXPECT_EQ(objekt.Name, QStringLiteral("Brücke"));
    EXPECT_EQ(objekt.Station_Ende, 2.25f);
    EXPECT_TRUE(objekt.Messwerte_erfassen);

    // The fractional LfdNr_von 12.5 reads back exactly.
    Sql(QStringLiteral("INSERT INTO Abrechnungsbereich (Bauleistung_ID, AbrBer_ID, LfdNr_von, "
                       "LfdNr_bis, Auftraggeber_ID, Auftragnehmer_ID, OZ2) "
                       "VALUES (3, 8, 12.5, 40, 1, 2, 'oz')"));
    CAbrBereich area;
    area.AbrBer_ID = 8;
    ASSERT_TRUE(m_db.GetAbrBereich(area));
    EXPECT_EQ(area.LfdNr_von, 12.5f);
    EXPECT_EQ(area.OZ2, QStringLiteral("oz"));
    EXPECT_EQ(area.Auftragnehmer_ID, 2);

    Sql(QStringLiteral("INSERT INTO Abzugsberechnung (Bauleistung_ID, Waehrungs_ID, Mittel_TS, "
                       "Mittel_TS2, Einzel_Gesamt, Anz_DS, Anz_TS2) VALUES (3, 1, 1, 1, 1, 7, 9)"));
    CAbzugsberechnung abzug;
    abzug.Bauleistung_ID = 3;
    // The preset m_bMittel[4] and m_strEinzelSumme[0] show which fields the read leaves alone
    // because they have no column.
    abzug.m_bMittel[4] = true;
    abzug.m_strEinzelSumme[0] = QStringLiteral("1.00");
    ASSERT_TRUE(m_db.GetAbzugsberechnung(abzug));
    EXPECT_EQ(abzug.Waehrungs_ID, 1);
    // Mittel_TS and Mittel_TS2 are both 1 and slots 0 and 5 read true. Einzel_Gesamt sets
    // m_bEinzel[4]. Anz_DS 7 lands in m_nAnzahl[2] and Anz_TS2 9 in m_nAnzahl[5].
    EXPECT_TRUE(abzug.m_bMittel[0]);
    EXPECT_TRUE(abzug.m_bMittel[5]);
    EXPECT_TRUE(abzug.m_bMittel[4]) << "slot 4 has no column and keeps its value";
    EXPECT_TRUE(abzug.m_bEinzel[4]);
    EXPECT_EQ(abzug.m_nAnzahl[2], 7);
    EXPECT_EQ(abzug.m_nAnzahl[5], 9);
    EXPECT_EQ(abzug.m_strEinzelSumme[0], QStringLiteral("1.00"));
}

TEST_F(CDbReadsTest, MeasurementTakesStationAndPositionFromItsPoint)
{
    // Sheet 2 has measurements at LfdNr 12.5 and 13, but only 12.5 has a Messpunkt, and that point
    // belongs to work item 6.
    Sql(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Schicht1, Bemerkungen) "
                       "VALUES (2, 12.5, 4.2, 'Riss'), (2, 13, 3.9, '')"));
    Sql(QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA, Flaeche_TS2) "
                       "VALUES (6, 12.5, 1.25, 'mi', 3.5)"));
    CMesspunkt punkt;
    punkt.Bauleistung_ID = 6;
    punkt.LfdNr = 12.5f;
    ASSERT_TRUE(m_db.GetMesspunkt(punkt));
    EXPECT_EQ(punkt.Flaeche_TS2, 3.5f);

    CMessung messung;
    messung.Aufmassblatt_ID = 2;
    messung.LfdNr = 12.5f;
    // The second argument names the work item whose measuring point at the same LfdNr supplies
    // m_fStation and m_strLZA.
    ASSERT_TRUE(m_db.GetMessung(messung, 6));
    EXPECT_EQ(messung.Schicht1, 4.2f);
    EXPECT_EQ(messung.Bemerkungen, QStringLiteral("Riss"));
    EXPECT_EQ(messung.m_fStation, 1.25f);
    EXPECT_EQ(messung.m_strLZA, QStringLiteral("mi"));

    // There are three failures: 13 has no point, work item 7 has no point at 12.5, and 14 has no
    // measurement at all.
    messung.LfdNr = 13;
    EXPECT_FALSE(m_db.GetMessung(messung, 6)) << "the measuring point is missing";
    messung.LfdNr = 12.5f;
    EXPECT_FALSE(m_db.GetMessung(messung, 7));
    messung.LfdNr = 14;
    EXPECT_FALSE(m_db.GetMessung(messung, 6));
    // Not one of these failures shows a message.
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(CDbReadsTest, MixNames)
{
    QString name;
    // kind starts at -5 so that the test can see GetTragschichtName set it.
    int kind = -5;
    // No rows are seeded here. Id 12 succeeds with an empty name, 21 gives 'PA 8', and 8 gives 'AC
    // 16 T D' with kind 3.
    EXPECT_TRUE(m_db.GetBinderschichtName(12, name));
    EXPECT_TRUE(name.isEmpty());
    EXPECT_TRUE(m_db.GetDeckschichtName(21, name));
    EXPECT_EQ(name, QStringLiteral("PA 8"));
    EXPECT_TRUE(m_db.GetTragschichtName(8, name, kind));
    EXPECT_EQ(name, QStringLiteral("AC 16 T D"));
    EXPECT_EQ(kind, 3);
    // Ids 15 and -1 both give kind 0.
    EXPECT_EQ(m_db.GetTragschichtKind(15), 0);
    EXPECT_EQ(m_db.GetTragschichtKind(-1), 0);
}

TEST(CDbReadsClosed, ReadsOnAClosedDatabaseFailWithoutCrashing)
{
    // The database is constructed but never opened. Each read returns false or a null string
    // instead of crashing.
    CDb db;
    CBauleistung bl;
    EXPECT_FALSE(db.GetBauleistung(bl));
    CAufmassblatt sheet;
    EXPECT_FALSE(db.FindAufmassblattByLfdNr(sheet));
    CAG ag;
    EXPECT_FALSE(db.GetAG(ag, 1));
    EXPECT_EQ(db.GetGegenpolName(1), QString());
}

} // namespace
