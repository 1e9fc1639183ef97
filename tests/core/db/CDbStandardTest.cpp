/*
 * Checks how CDb keeps its single Standard row of defaults. The values are cached in m_Standard
 * and in the m_bMittel and m_bEinzel slot arrays. WriteStandard writes only when the cache differs
 * from the row, sets m_bModified only after the write succeeds, and inserts the row again if it is
 * gone. ReadStandard copies the columns into the cache and the slots. Further cases cover the
 * blank QS number entry and its id m_nLeerQSNrID, and the Ort reads and writes, including the
 * default evaluation place.
 */
#include "WritesFixture.h"

#include "core/model/COrt.h"

namespace {

class StandardFixture : public WritesFixture
{
protected:
    // Reads one column of the Standard table through Value, quoting the name as an SQL identifier.
    double Column(const QString& column)
    {
        return Value(QStringLiteral("SELECT \"%1\" FROM Standard").arg(column));
    }
};

TEST_F(StandardFixture, BlankQsNumberIsAddedOncePerRun)
{
    // After the fixture opens the file there is exactly one QSNr row, the blank ' ' entry, and its
    // id, 0, is held in m_nLeerQSNrID.
    ASSERT_EQ(Count(QStringLiteral("QSNr")), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT QSNr_ID FROM QSNr WHERE QSNr = ' '")),
              m_db.m_nLeerQSNrID);
    EXPECT_EQ(m_db.m_nLeerQSNrID, 0);

    // The row is deleted and the file reopened; no new blank row appears and the id stays 0.
    Sql(QStringLiteral("DELETE FROM QSNr"));
    m_db.Close();
    ASSERT_TRUE(m_db.Open(m_file.Path()));
    EXPECT_EQ(Count(QStringLiteral("QSNr")), 0) << "a later read of the run does not search again";
    EXPECT_EQ(m_db.m_nLeerQSNrID, 0);
}

TEST_F(StandardFixture, OpeningANewDatabaseLeavesItUnmodified)
{
    // A separate, newly created database opens with m_bModified clear and m_nLeerQSNrID at 0.
    CDb db;
    TestDatabase file;
    ASSERT_TRUE(db.Open(file.Path()));
    EXPECT_FALSE(db.m_bModified);
    EXPECT_EQ(db.m_nLeerQSNrID, 0);
}

TEST_F(StandardFixture, WriteWithoutChangesWritesNothing)
{
    m_db.WriteStandard();
    EXPECT_FALSE(m_db.m_bModified);
    // m_bMittel slots 4 and 5 and m_bEinzel slot 5 have no Standard column of their own, so
    // changing them leaves nothing to write.
    m_db.m_bMittel[4] = true;
    m_db.m_bMittel[5] = true;
    m_db.m_bEinzel[5] = true;
    m_db.WriteStandard();
    EXPECT_FALSE(m_db.m_bModified) << "slots without a column are not written";
}

TEST_F(StandardFixture, ToggledSwitchIsWrittenOnceAndKept)
{
    // SetOhneKopf(true) ends up as Aufm_AG 1 while Aufm_AN stays 0. m_bEinzel[4] goes to
    // Einzel_Gesamt and m_bMittel[1] goes to Mittel_BS.
    m_db.SetOhneKopf(true);
    m_db.m_bEinzel[4] = true;
    m_db.m_bMittel[1] = true;
    m_db.WriteStandard();
    EXPECT_TRUE(m_db.m_bModified);
    EXPECT_EQ(Column(QStringLiteral("Aufm_AG")), 1);
    EXPECT_EQ(Column(QStringLiteral("Einzel_Gesamt")), 1);
    EXPECT_EQ(Column(QStringLiteral("Mittel_BS")), 1);
    EXPECT_EQ(Column(QStringLiteral("Aufm_AN")), 0);
    EXPECT_TRUE(m_db.m_Standard.Mittel_BS) << "the cache holds what was written";

    // The flag is cleared by hand so the second call shows it finds no difference.
    m_db.m_bModified = false;
    m_db.WriteStandard();
    EXPECT_FALSE(m_db.m_bModified) << "a second call without changes writes nothing";

    // SetOhneAGAN then sets Aufm_AN in the cache, and GetOhneKopf still reads true.
    m_db.SetOhneAGAN(true);
    EXPECT_TRUE(m_db.GetOhneKopf());
    EXPECT_TRUE(m_db.GetOhneAGAN());
    EXPECT_TRUE(m_db.m_Standard.Aufm_AN);
}

TEST_F(StandardFixture, DeductionDefaultsWinOverTheirCopies)
{
    // Only the cached Mittel_TS is set, not the matching slot. WriteStandard resets it to false,
    // writes nothing, and the column stays 0, so the slot arrays win.
    m_db.m_Standard.Mittel_TS = true;
    m_db.WriteStandard();
    EXPECT_FALSE(m_db.m_bModified);
    EXPECT_FALSE(m_db.m_Standard.Mittel_TS);
    EXPECT_EQ(Column(QStringLiteral("Mittel_TS")), 0);
}

TEST_F(StandardFixture, ReadCopiesBaseCourse1ToSlot5)
{
    // The column values reach the slots: slot 5 of both arrays copies base course 1, and
    // Einzel_Gesamt fills m_bEinzel[4].
    Sql(QStringLiteral("UPDATE Standard SET Mittel_TS = 1, Einzel_TS = 1, Einzel_Gesamt = 1, "
                       "OrtAuswertung_ID = 4, Flags = 9"));
    // Slot 4 of the means is preset so that the test can show ReadStandard does not touch it.
    m_db.m_bMittel[4] = true;
    m_db.ReadStandard();
    EXPECT_TRUE(m_db.m_bMittel[0]);
    EXPECT_TRUE(m_db.m_bMittel[5]);
    EXPECT_TRUE(m_db.m_bMittel[4]) << "slot 4 of the means is not read";
    EXPECT_TRUE(m_db.m_bEinzel[5]);
    EXPECT_TRUE(m_db.m_bEinzel[4]);
    // m_bEinzel[1] has no set column behind it and stays false.
    EXPECT_FALSE(m_db.m_bEinzel[1]);
    EXPECT_EQ(m_db.m_Standard.OrtAuswertung_ID, 4);
    EXPECT_EQ(m_db.m_Standard.Flags, 9);
}

TEST_F(StandardFixture, FailedWriteIsReportedAndNotTakenAsWritten)
{
    // FailOn makes the UPDATE on Standard fail. One "DAO error" message appears, m_bModified stays
    // clear, and Aufm_AG keeps 0.
    FailOn(QStringLiteral("UPDATE"), QStringLiteral("Standard"));
    m_db.SetOhneKopf(true);
    m_db.WriteStandard();
    ASSERT_EQ(m_messages.Texts().size(), 1);
    EXPECT_TRUE(m_messages.Texts()[0].startsWith(QStringLiteral("DAO error")));
    EXPECT_FALSE(m_db.m_bModified);
    EXPECT_EQ(Column(QStringLiteral("Aufm_AG")), 0);
}

TEST_F(StandardFixture, MissingDefaultsRowIsWrittenAnew)
{
    // With no row left, ReadStandard keeps the cached Flags 5. The next write inserts a fresh row
    // carrying the whole cache: Flags 5 and Ausw_AN 1.
    Sql(QStringLiteral("DELETE FROM Standard"));
    m_db.m_Standard.Flags = 5;
    m_db.ReadStandard();
    EXPECT_EQ(m_db.m_Standard.Flags, 5) << "no row: the cached defaults stay";
    m_db.m_Standard.Ausw_AN = true;
    m_db.WriteStandard();
    EXPECT_TRUE(m_db.m_bModified);
    EXPECT_EQ(Count(QStringLiteral("Standard")), 1);
    EXPECT_EQ(Column(QStringLiteral("Flags")), 5);
    EXPECT_EQ(Column(QStringLiteral("Ausw_AN")), 1);
}

TEST_F(StandardFixture, PlaceReadsAndDefaultPlace)
{
    Sql(QStringLiteral("INSERT INTO Ort (Ort_ID, Ort) VALUES (4, 'Kiel')"));
    COrt ort;
    // Ort_ID -1 reads as id 0 with an empty name, and the missing id 9 also succeeds with an empty
    // name.
    ort.Ort_ID = -1;
    ort.Ort = QStringLiteral("old");
    EXPECT_TRUE(m_db.GetOrt(ort));
    EXPECT_EQ(ort.Ort_ID, 0);
    EXPECT_TRUE(ort.Ort.isEmpty());
    ort.Ort_ID = 9;
    EXPECT_TRUE(m_db.GetOrt(ort)) << "a missing place is no error";
    EXPECT_TRUE(ort.Ort.isEmpty());

    // GetStandardOrtAuswertung looks up m_Standard.OrtAuswertung_ID: 7 has no row and gives a null
    // string, and 4 gives 'Kiel'. Neither lookup sets m_bModified.
    m_db.m_Standard.OrtAuswertung_ID = 7;
    EXPECT_EQ(m_db.GetStandardOrtAuswertung(), QString());
    m_db.m_Standard.OrtAuswertung_ID = 4;
    EXPECT_EQ(m_db.GetStandardOrtAuswertung(), QStringLiteral("Kiel"));
    EXPECT_FALSE(m_db.m_bModified);
}

TEST_F(StandardFixture, PlaceWrites)
{
    COrt kiel;
    kiel.Ort_ID = 2;
    kiel.Ort = QStringLiteral("Kiel");
    // AddOrt sets m_bModified. A second add with the same id fails and shows exactly one message.
    ASSERT_TRUE(m_db.AddOrt(kiel));
    EXPECT_TRUE(m_db.m_bModified);
    EXPECT_FALSE(m_db.AddOrt(kiel)) << "the id is taken";
    EXPECT_EQ(m_messages.Texts().size(), 1u);

    m_db.m_bModified = false;
    // UpdateOrt with an unchanged name returns true without writing. A changed name is written and
    // read back.
    EXPECT_TRUE(m_db.UpdateOrt(kiel));
    EXPECT_FALSE(m_db.m_bModified) << "an unchanged name is not written";
    kiel.Ort = QStringLiteral("Kiel-Nord");
    EXPECT_TRUE(m_db.UpdateOrt(kiel));
    EXPECT_TRUE(m_db.m_bModified);
    COrt read;
    read.Ort_ID = 2;
    ASSERT_TRUE(m_db.GetOrt(read));
    EXPECT_EQ(read.Ort, QStringLiteral("Kiel-Nord"));

    COrt missing;
    missing.Ort_ID = 3;
    // Updating or deleting the missing id 3 returns false, and the failed delete leaves the flag
    // clear.
    EXPECT_FALSE(m_db.UpdateOrt(missing));
    m_db.m_bModified = false;
    EXPECT_FALSE(m_db.DeleteOrt(3));
    EXPECT_FALSE(m_db.m_bModified);
    EXPECT_TRUE(m_db.DeleteOrt(2));
    EXPECT_TRUE(m_db.m_bModified);
    EXPECT_EQ(Count(QStringLiteral("Ort")), 0);
    // Once row 2 is deleted, the same record can be added again after the earlier failed add.
    EXPECT_TRUE(m_db.AddOrt(kiel)) << "the recordset is usable after a failed add";
}

} // namespace
