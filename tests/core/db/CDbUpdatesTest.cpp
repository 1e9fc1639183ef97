/*
 * Checks the CDb update methods. Each compares the given record with its stored row and writes
 * only when they differ. The write stamps geaendert_am from the fixture's m_clock, and m_bModified
 * is set only after it succeeds. StoredArea adds an area stamped kNow - 500, then resets the clock
 * and the flag so each case measures only its own update. Table-driven cases list, per record
 * type, which field changes count as a difference. Further cases cover the lot area's decimal
 * round trip and a forced engine failure.
 */
#include "WritesFixture.h"

#include "core/evaluation/CMessung.h"
#include "core/model/CAG.h"
#include "core/model/CAbrBereich.h"
#include "core/model/CAbzugsberechnung.h"
#include "core/model/CBauleistung.h"
#include "core/model/CGeraetetyp.h"
#include "core/model/CQSNr.h"
#include "core/model/CZTVA.h"
#include "core/model/CZTVT.h"

#include <functional>

namespace {

class CDbUpdatesTest : public WritesFixture
{
protected:
    CAbrBereich StoredArea()
    {
        CAbrBereich area;
        area.Bauleistung_ID = 3;
        area.Kostenstelle = QStringLiteral("K1");
        area.Station_Anfang = 1.25f;
        // The add is stamped 500 earlier than later updates, so a changed stamp is visible.
        m_clock.Set(kNow - 500);
        EXPECT_TRUE(m_db.AddAbrBereich(area));
        m_clock.Set(kNow);
        // The flag is cleared so only the update under test can set it.
        m_db.m_bModified = false;
        return area;
    }
};

TEST_F(CDbUpdatesTest, UnchangedRecordWritesNothing)
{
    const CAbrBereich area = StoredArea();
    // An unchanged record returns true, is not written, and keeps the stamp from its creation.
    EXPECT_TRUE(m_db.UpdateAbrBer(area));
    EXPECT_FALSE(m_db.m_bModified);
    EXPECT_EQ(Value(QStringLiteral("SELECT geaendert_am FROM Abrechnungsbereich")), kNow - 500);
}

TEST_F(CDbUpdatesTest, ChangedRecordIsWrittenAndStamped)
{
    CAbrBereich area = StoredArea();
    area.Bemerkungen = QStringLiteral("neu");
    // The change date becomes kNow while angelegt_am keeps kNow - 500, and the caller's record is
    // not stamped.
    EXPECT_TRUE(m_db.UpdateAbrBer(area));
    EXPECT_TRUE(m_db.m_bModified);
    EXPECT_EQ(Value(QStringLiteral("SELECT geaendert_am FROM Abrechnungsbereich")), kNow);
    EXPECT_EQ(Value(QStringLiteral("SELECT angelegt_am FROM Abrechnungsbereich")), kNow - 500);
    EXPECT_EQ(area.geaendert_am, 0) << "the caller's record keeps its date";
}

TEST_F(CDbUpdatesTest, MissingRowIsFalseWithoutMessage)
{
    CQSNr qs;
    qs.QSNr_ID = 7;
    qs.QSNr = QStringLiteral("x");
    // Updating a row that does not exist gives false, no write and no message.
    EXPECT_FALSE(m_db.UpdateQSNr(qs));
    EXPECT_FALSE(m_db.m_bModified);
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(CDbUpdatesTest, RegulationLinkAloneIsNoChange)
{
    CZTVA ztva;
    ztva.Vorschrift = QStringLiteral("ZTV Asphalt-StB");
    ztva.ED_DE = 10;
    ASSERT_TRUE(m_db.AddZTVA(ztva));
    m_db.m_bModified = false;

    // A new def_ZTVT_ID alone is no difference and the column keeps -1. Once ED_DE changes too,
    // the write carries def_ZTVT_ID 4 along.
    ztva.def_ZTVT_ID = 4;
    EXPECT_TRUE(m_db.UpdateZTVA(ztva));
    EXPECT_FALSE(m_db.m_bModified);
    EXPECT_EQ(Value(QStringLiteral("SELECT def_ZTVT_ID FROM ZTV_Asphalt")), -1);

    ztva.ED_DE = 12;
    EXPECT_TRUE(m_db.UpdateZTVA(ztva));
    EXPECT_TRUE(m_db.m_bModified);
    EXPECT_EQ(Value(QStringLiteral("SELECT def_ZTVT_ID FROM ZTV_Asphalt")), 4);
}

TEST_F(CDbUpdatesTest, MeasurementComparesSeriesValuesAndRemarkOnly)
{
    CMessung messung;
    messung.Aufmassblatt_ID = 2;
    messung.LfdNr = 12.5f;
    messung.Schicht1 = 4.0f;
    messung.HoeheDecke = 101.5;
    ASSERT_TRUE(m_db.AddMessung(messung));
    m_db.m_bModified = false;

    struct Case
    {
        const char* name;
        void (*change)(CMessung&);
        bool written;
    };
    // Changes to the height and to LageZurAchse are not compared; a series value or the remark is.
    // The flag argument reports whether a write happened.
    const Case cases[] = {
        {"height", [](CMessung& m) { m.HoeheDecke = 99.0; }, false},
        {"position", [](CMessung& m) { m.LageZurAchse = 3; }, false},
        {"series value", [](CMessung& m) { m.Schicht3 = 7.5f; }, true},
        {"remark", [](CMessung& m) { m.Bemerkungen = QStringLiteral("Riss"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a copy of the stored record, so one change never carries into the
        // next case.
        CMessung changed = messung;
        c.change(changed);
        bool flag = false;
        m_db.m_bModified = false;
        EXPECT_TRUE(m_db.UpdateMessung(changed, flag));
        EXPECT_EQ(flag, c.written);
        EXPECT_EQ(m_db.m_bModified, c.written);
    }
    // After all four cases the stored height is still 101.5.
    EXPECT_EQ(Value(QStringLiteral("SELECT HoeheDecke FROM Messung")), 101.5)
        << "the heights stay as stored";
}

TEST_F(CDbUpdatesTest, WorkItemRowGetsChangeDateOnly)
{
    CBauleistung bl;
    bl.Name = QStringLiteral("B 1");
    m_clock.Set(kNow - 100);
    ASSERT_TRUE(m_db.AddBauleistung(bl));
    m_clock.Set(kNow);
    bl.Name = QStringLiteral("B 2");
    // The row gets kNow, but bl.geaendert_am stays 0.
    EXPECT_TRUE(m_db.UpdateBauleistung(bl));
    EXPECT_EQ(Value(QStringLiteral("SELECT geaendert_am FROM Bauleistung")), kNow);
    EXPECT_EQ(bl.geaendert_am, 0);

    // The stored change date now differs from the record's, so the same
    // record is written again.
    m_db.m_bModified = false;
    // Moving the clock 60 seconds makes the second write's stamp distinguishable from the first.
    m_clock.Set(kNow + 60);
    EXPECT_TRUE(m_db.UpdateBauleistung(bl));
    EXPECT_TRUE(m_db.m_bModified);
    EXPECT_EQ(Value(QStringLiteral("SELECT geaendert_am FROM Bauleistung")), kNow + 60);
}

// A lot area keeps its tenth at every size its field takes (a single holds
// none from 1,048,576 m² on): taken as typed, stored with a work item and
// with the defaults, read back and shown.
TEST_F(CDbUpdatesTest, TheLotAreaKeepsItsTenth)
{
    const struct
    {
        const char* getippt;
        const char* gezeigt;
    } faelle[] = {{"3000000,1", "3000000.1"}, {"5000000,3", "5000000.3"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        CBauleistung bl;
        QString meldung;
        // SetFromRadio with choice 2 parses the comma-decimal text; on failure meldung holds the
        // reason, which the assertion prints.
        ASSERT_TRUE(bl.Baulos.SetFromRadio(2, QString::fromLatin1(f.getippt), meldung)) << meldung.toStdString();
        ASSERT_TRUE(m_db.AddBauleistung(bl));
        // The same lot type and m² are copied into the defaults so the Standard row is checked
        // alongside the work item.
        m_db.m_Standard.BaulosTyp = bl.Baulos.BaulosTyp;
        m_db.m_Standard.BaulosM2 = bl.Baulos.BaulosM2;
        ASSERT_TRUE(m_db.WriteStandard());

        // Closing and reopening makes both values come back from the file rather than from the
        // cache.
        m_db.Close();
        ASSERT_TRUE(m_db.Open(m_file.Path()));
        CBauleistung gelesen;
        gelesen.Bauleistung_ID = bl.Bauleistung_ID;
        ASSERT_TRUE(m_db.GetBauleistung(gelesen));
        EXPECT_EQ(gelesen.Baulos.GetM2Text(), f.gezeigt);
        const Standard_Data& s = m_db.m_Standard;
        // A CBaulos built from the three Standard fields must show the same text as the work
        // item's lot.
        EXPECT_EQ(CBaulos({s.Grosses_Baulos, s.BaulosTyp, s.BaulosM2}).GetM2Text(), f.gezeigt);
    }
}

TEST_F(CDbUpdatesTest, EngineFailureIsShownAndLeavesFlagClear)
{
    CAbrBereich area = StoredArea();
    // FailOn makes the UPDATE on Abrechnungsbereich fail, and the new OZ1 makes the record differ
    // so that an update is attempted.
    FailOn(QStringLiteral("UPDATE"), QStringLiteral("Abrechnungsbereich"));
    area.OZ1 = QStringLiteral("1.2");
    EXPECT_FALSE(m_db.UpdateAbrBer(area));
    EXPECT_FALSE(m_db.m_bModified);
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_TRUE(m_messages.Texts().front().startsWith(QStringLiteral("DAO error ")));
}

} // namespace

namespace {

using CDbValueListUpdateTest = WritesFixture;

TEST_F(CDbValueListUpdateTest, OnlyADifferenceWrites)
{
    CGeraetetyp device;
    device.Geraetetyp_ID = 1;
    device.Geraetetyp = QStringLiteral("MIT");
    ASSERT_TRUE(m_db.AddGeraetetyp(device));
    CAG ag;
    ag.Auftraggeber_ID = 2;
    ag.AG1 = QStringLiteral("Land");
    ASSERT_TRUE(m_db.AddAG(ag));
    CZTVT ztvt;
    ASSERT_TRUE(m_db.AddZTVT(ztvt));
    CAbzugsberechnung abzug;
    abzug.Bauleistung_ID = 5;
    ASSERT_TRUE(m_db.AddAbzugsberechnung(abzug));

    struct Case
    {
        const char* name;
        // std::function holds the lambdas, which capture the stored records by reference.
        std::function<bool()> update;
        bool written;
    };
    // Upper-casing "Land" counts as a change, so text comparison is case-sensitive. A mean slot
    // without a column writes nothing, while m_bEinzel[5] is stored.
    const Case cases[] = {
        {"device unchanged", [&] { return m_db.UpdateGeraetetyp(device); }, false},
        {"device info", [&] { CGeraetetyp d = device; d.Info = QStringLiteral("i"); return m_db.UpdateGeraetetyp(d); }, true},
        {"client unchanged", [&] { return m_db.UpdateAG(ag); }, false},
        {"client case", [&] { CAG a = ag; a.AG1 = QStringLiteral("LAND"); return m_db.UpdateAG(a); }, true},
        {"regulation unchanged", [&] { return m_db.UpdateZTVT(ztvt); }, false},
        {"regulation tolerance", [&] { CZTVT z = ztvt; z.AD_ATS = 5; return m_db.UpdateZTVT(z); }, true},
        {"deduction unchanged", [&] { return m_db.UpdateAbzugsberechnung(abzug); }, false},
        {"deduction mean slot without column",
         [&] { CAbzugsberechnung a = abzug; a.m_bMittel[4] = true; return m_db.UpdateAbzugsberechnung(a); },
         false},
        {"deduction single value of base course 2",
         [&] { CAbzugsberechnung a = abzug; a.m_bEinzel[5] = true; return m_db.UpdateAbzugsberechnung(a); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is cleared before each case so it reflects that case's update alone.
        m_db.m_bModified = false;
        EXPECT_TRUE(c.update());
        EXPECT_EQ(m_db.m_bModified, c.written);
    }
    EXPECT_TRUE(m_messages.Shown().empty());
}

} // namespace
