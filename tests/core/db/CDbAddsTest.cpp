/*
 * Checks the id, date and key rules of CDb's Add methods. A new row takes the id the cases in
 * IdRules show, and ids are read back from the record, where the Add wrote the chosen one. A sheet
 * gets its creation date from m_clock and its LastKalDate from the newest stored sheet. An add
 * that breaks a key is refused with one message and no change.
 */
#include "WritesFixture.h"

#include "core/evaluation/CMessung.h"
#include "core/model/CAbrBereich.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBaumassnahme.h"
#include "core/model/CTPD.h"

namespace {

using CDbAddsTest = WritesFixture;

int32_t AddProject(CDb& db, int32_t id)
{
    CBaumassnahme bm;
    bm.Baumassnahme_ID = id;
    EXPECT_TRUE(db.AddBaumassnahme(bm));
    return bm.Baumassnahme_ID;
}

TEST_F(CDbAddsTest, IdRules)
{
    struct Case
    {
        std::vector<int32_t> stored;
        int32_t given;
        int32_t expected;
    };
    // On an empty table the id is 0 whatever is given; with 0, 1 and 4 stored, -1 gives 5, one
    // above the highest, and a free 2 is kept.
    const Case cases[] = {
        {{}, -1, 0},
        {{}, 7, 0},
        {{0, 1, 4}, -1, 5},
        {{0, 1, 4}, 2, 2},
    };
    for (const Case& c : cases) {
        Sql(QStringLiteral("DELETE FROM Baumassnahme"));
        for (int32_t id : c.stored)
            Sql(QStringLiteral("INSERT INTO Baumassnahme (Baumassnahme_ID) VALUES (?)"), {id});
        EXPECT_EQ(AddProject(m_db, c.given), c.expected);
    }
    EXPECT_TRUE(m_db.m_bModified);
}

TEST_F(CDbAddsTest, DeletedTopIdIsGivenAgain)
{
    AddProject(m_db, -1);
    const int32_t top = AddProject(m_db, -1);
    ASSERT_TRUE(m_db.DeleteBaumassnahme(top));
    // After deleting top, 1 here, the highest stored id is 0 again, so the next add gives 1 once
    // more.
    EXPECT_EQ(AddProject(m_db, -1), top);
}

TEST_F(CDbAddsTest, AreaIdsAreSharedByAllWorkItems)
{
    CAbrBereich a;
    a.Bauleistung_ID = 1;
    ASSERT_TRUE(m_db.AddAbrBereich(a));
    CAbrBereich b;
    b.Bauleistung_ID = 2;
    ASSERT_TRUE(m_db.AddAbrBereich(b));
    // Work item 2's area gets 1 after work item 1's 0: the next id is counted over the whole
    // table, not per work item.
    EXPECT_EQ(b.AbrBer_ID, 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT angelegt_am FROM Abrechnungsbereich WHERE AbrBer_ID = 1")),
              kNow);
}

TEST_F(CDbAddsTest, SheetDatesAndCalibrationDate)
{
    CAufmassblatt first;
    // Creation dates come from m_clock, set here to 1000 before kNow.
    m_clock.Set(kNow - 1000);
    ASSERT_TRUE(m_db.AddAufmassblatt(first));
    EXPECT_EQ(first.Aufmassblatt_ID, 0);
    EXPECT_EQ(first.LastKalDate, 0) << "no sheet before the first one";
    EXPECT_EQ(first.angelegt_am, kNow - 1000);

    m_clock.Set(kNow);
    CAufmassblatt second;
    second.Aufmassblatt_ID = -1;
    ASSERT_TRUE(m_db.AddAufmassblatt(second));
    EXPECT_EQ(second.Aufmassblatt_ID, 1);
    EXPECT_EQ(second.LastKalDate, kNow - 1000) << "created date of the newest sheet";
    EXPECT_EQ(second.angelegt_am, kNow);
    EXPECT_EQ(second.geaendert_am, kNow);

    CAufmassblatt third;
    third.Aufmassblatt_ID = -1;
    // A LastKalDate set before the add is kept rather than taken from the newest sheet.
    third.LastKalDate = 42;
    ASSERT_TRUE(m_db.AddAufmassblatt(third));
    EXPECT_EQ(third.LastKalDate, 42);
}

TEST_F(CDbAddsTest, DuplicateKeyIsRefusedAndShown)
{
    CMessung messung;
    messung.Aufmassblatt_ID = 1;
    messung.LfdNr = 3;
    messung.Schicht1 = 4;
    ASSERT_TRUE(m_db.AddMessung(messung));
    // Cleared so the refused add below can be seen to leave it false.
    m_db.m_bModified = false;
    messung.Schicht1 = 9;
    // Same sheet and running number as the stored row, so the new Schicht1 of 9 never reaches the
    // table.
    EXPECT_FALSE(m_db.AddMessung(messung));
    EXPECT_FALSE(m_db.m_bModified);
    EXPECT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_EQ(Value(QStringLiteral("SELECT Schicht1 FROM Messung")), 4);
}

TEST_F(CDbAddsTest, RegulationTakesNextId)
{
    CTPD a;
    ASSERT_TRUE(m_db.AddTPD(a));
    CTPD b;
    ASSERT_TRUE(m_db.AddTPD(b));
    EXPECT_EQ(a.TPD_ID, 0);
    EXPECT_EQ(b.TPD_ID, 1);
}

} // namespace
