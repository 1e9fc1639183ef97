/*
 * Checks CDb's FindOrAdd lookups. A record whose texts and values match a stored row gets that
 * row's id; otherwise a new row is added under the smallest free id. Either way the id is written
 * into the record. A failed add gives -1 with one message, and the Find-only calls return a
 * not-found value without adding anything.
 */
#include "WritesFixture.h"

#include "core/model/CAG.h"
#include "core/model/CGeraetetyp.h"
#include "core/model/CQSNr.h"
#include "core/model/CZTVT.h"

#include <cmath>

namespace {

using CDbFindOrAddTest = WritesFixture;

int FindOrAddText(CDb& db, const QString& text)
{
    CQSNr qs;
    qs.QSNr = text;
    const int id = db.FindOrAddQSNr(qs);
    EXPECT_EQ(qs.QSNr_ID, id) << "the id goes into the record";
    return id;
}

TEST_F(CDbFindOrAddTest, NewRowTakesSmallestFreeId)
{
    struct Case
    {
        std::vector<int> stored;
        int expected;
    };
    // Ids count from 0 and negatives are ignored: 0, 1 and 3 leave 2 free; 1 and 2 leave 0; -5 and
    // 0 give 1.
    const Case cases[] = {{{}, 0}, {{0, 1, 3}, 2}, {{1, 2}, 0}, {{0, 1, 2}, 3}, {{-5, 0}, 1}};
    for (const Case& c : cases) {
        Sql(QStringLiteral("DELETE FROM QSNr"));
        for (int id : c.stored)
            Sql(QStringLiteral("INSERT INTO QSNr (QSNr_ID, QSNr) VALUES (?, 'old')"), {id});
        EXPECT_EQ(FindOrAddText(m_db, QStringLiteral(" ")), c.expected);
        // The stored rows hold 'old', so the first call adds a row and the second finds that new
        // row.
        EXPECT_EQ(FindOrAddText(m_db, QStringLiteral(" ")), c.expected) << "found, not added again";
        EXPECT_EQ(Count(QStringLiteral("QSNr")), static_cast<int>(c.stored.size()) + 1);
    }
}

TEST_F(CDbFindOrAddTest, TextsCompareExactly)
{
    CAG ag;
    ag.AG1 = QStringLiteral("Stadt Kassel");
    ag.AG2 = QStringLiteral("Tiefbauamt");
    ASSERT_EQ(m_db.FindOrAddAG(ag), 0);
    CAG lower = ag;
    lower.AG1 = QStringLiteral("stadt kassel");
    // Only AG1's letter case differs, yet a new row 1 is added.
    EXPECT_EQ(m_db.FindOrAddAG(lower), 1);
    CAG same = ag;
    same.Auftraggeber_ID = 9;
    // The id set in the record is not compared; the texts alone find row 0.
    EXPECT_EQ(m_db.FindOrAddAG(same), 0);

    CZTVT ztvt;
    ztvt.Vorschrift = QStringLiteral("ZTV T-StB");
    ztvt.ED_ATS = 1.5f;
    ASSERT_EQ(m_db.FindOrAddZTVT(ztvt), 0);
    ztvt.ED_ATS = 1.6f;
    EXPECT_EQ(m_db.FindOrAddZTVT(ztvt), 1) << "another tolerance is another row";
    // A tolerance is the one-decimal figure its editor shows: a row stored
    // with 1.15 is the 1.2 an archive brings.
    ztvt.ED_ATS = std::nextafter(1.5f, 2.0f);
    EXPECT_EQ(m_db.FindOrAddZTVT(ztvt), 0) << "a tolerance one bit apart is the same figure";
    ztvt.ED_ATS = 1.15f;
    // 1.15 matches neither 1.5 nor 1.6, so it adds row 2.
    ASSERT_EQ(m_db.FindOrAddZTVT(ztvt), 2);
    ztvt.ED_ATS = 1.2f;
    EXPECT_EQ(m_db.FindOrAddZTVT(ztvt), 2);
}

TEST_F(CDbFindOrAddTest, EmptyDeviceTypeIsFoundAgain)
{
    CGeraetetyp device;
    device.Geraetename = QStringLiteral("MIT-SCAN");
    const int first = m_db.FindOrAddGeraetetyp(device);
    CGeraetetyp again;
    again.Geraetename = QStringLiteral("MIT-SCAN");
    again.Info = QStringLiteral("other info");
    // Same name with other Info: the first row is found and none is added.
    EXPECT_EQ(m_db.FindOrAddGeraetetyp(again), first);
    EXPECT_EQ(Count(QStringLiteral("Geraetetyp")), 1);
}

TEST_F(CDbFindOrAddTest, FailedAddGivesMinusOne)
{
    FailOn(QStringLiteral("INSERT"), QStringLiteral("QSNr"));
    // The -1 is also written into the record, as FindOrAddText checks.
    EXPECT_EQ(FindOrAddText(m_db, QStringLiteral("A")), -1);
    EXPECT_EQ(m_messages.Shown().size(), 1u);
}

TEST_F(CDbFindOrAddTest, FindOnly)
{
    EXPECT_EQ(m_db.FindZTVT(QStringLiteral("nix")), -1);
    // Not-found values differ: -1 for FindZTVT, 0 for the currency and layer lookups.
    EXPECT_EQ(m_db.FindWaehrung(QStringLiteral("nix")), 0);
    Sql(QStringLiteral("INSERT INTO Waehrung (Waehrungs_ID, Waehrung) VALUES (3, 'EUR')"));
    EXPECT_EQ(m_db.FindWaehrung(QStringLiteral("EUR")), 3);
    EXPECT_EQ(m_db.FindTragschicht(QStringLiteral("nix")), 0);
    // These layer rows are not inserted here, so they come with the fixture's database.
    EXPECT_EQ(m_db.FindTragschicht(QStringLiteral("AC 16 T D")), 8);
    EXPECT_EQ(m_db.FindBinderschicht(QStringLiteral("AC 22 B S")), 3);
    EXPECT_EQ(m_db.FindDeckschicht(QStringLiteral("nix")), 0);
}

} // namespace
