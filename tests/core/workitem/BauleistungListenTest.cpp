/*
 * Tests the helpers behind a work item dialog's lists and settings. It checks which mixes a layer
 * list offers for its two flags and the held id, when one position scheme is a subset of another,
 * which layers the sheets mark as measured, which ZTVT a ZTV Asphalt row forces, and how CBaulos
 * maps radio button and area in both directions. It also checks that a failed write of the
 * defaults leaves both cache and row as they were. Tests that need a database run on
 * DialogFixture, and the pure ones use plain TEST. Ids and Offers reduce offered entries to their
 * ids, so lists compare as plain vectors.
 */
#include "DialogFixture.h"

#include "core/workitem/BauleistungListen.h"
#include "core/workitem/ZTVTVorgabe.h"
#include "core/model/CBaulos.h"

namespace {

using BauleistungListenTest = DialogFixture;

// Keeps the entries' order, so comparing against an expected vector also checks the order in which
// mixes are offered.
std::vector<int> Ids(const std::vector<MischungsEintrag>& entries)
{
    std::vector<int> ids;
    for (const MischungsEintrag& e : entries)
        ids.push_back(e.id);
    return ids;
}

// Only membership counts here, not position; used where a test asserts that hidden mixes stay out.
bool Offers(const std::vector<MischungsEintrag>& entries, int id)
{
    const std::vector<int> ids = Ids(entries);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The expectations show that with the first flag set, binder and base course 1 offer only ids 0, 1
// and 2, and with it cleared they offer other sets; every list checked starts with id 0.
TEST(BauleistungListen, LayerOffersFollowTheGenerationAndKeepTheHeldMix)
{
    using L = MischungsListe;
    EXPECT_EQ(Ids(AngeboteneMischungen(L::Binderschicht, true, false, 0)), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Ids(AngeboteneMischungen(L::Binderschicht, false, false, 0)),
              (std::vector<int>{0, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Ids(AngeboteneMischungen(L::Tragschicht1, true, false, 0)), (std::vector<int>{0, 1, 2}));
    const auto ts1 = AngeboteneMischungen(L::Tragschicht1, false, false, 0);
    EXPECT_FALSE(Offers(ts1, 1) || Offers(ts1, 2) || Offers(ts1, 8));
    EXPECT_EQ(ts1.size(), 12u);
    // Holding id 5 does not bring back the hidden ids 1 and 4, and the leading entry is id 0 with
    // an empty name.
    const auto ds = AngeboteneMischungen(L::Deckschicht, false, false, 5);
    EXPECT_FALSE(Offers(ds, 1) || Offers(ds, 4));
    EXPECT_EQ(ds.front(), (MischungsEintrag{0, QString()}));
    EXPECT_EQ(Ids(AngeboteneMischungen(L::Deckschicht, true, false, 0)).size(), 5u);

    // An upgraded work item with "ATS" as base course 2 keeps it on offer,
    // in table order; the other hidden mixes stay hidden.
    const auto ts2 = AngeboteneMischungen(L::Tragschicht2, true, false, 1);
    // With the first flag set and id 1 held, "ATS" sits at index 1, right after id 0, while 2 and
    // 8 stay hidden.
    EXPECT_EQ(Ids(ts2)[1], 1);
    EXPECT_EQ(ts2[1].name, QStringLiteral("ATS"));
    EXPECT_FALSE(Offers(ts2, 2) || Offers(ts2, 8));
}

// With the second flag set, a layer offers only its held mix, so 5 and 8 each yield a single
// entry.
TEST(BauleistungListen, MeasuredLayerOffersOnlyItsMix)
{
    using L = MischungsListe;
    EXPECT_EQ(Ids(AngeboteneMischungen(L::Deckschicht, false, true, 5)), (std::vector<int>{5}));
    EXPECT_EQ(Ids(AngeboteneMischungen(L::Tragschicht2, false, true, 8)), (std::vector<int>{8}));
    // A binder id without a name in the table is not locked.
    EXPECT_EQ(Ids(AngeboteneMischungen(L::Binderschicht, false, true, 0)).size(), 7u);
    // Id 42, like 0, has no binder name, so the lock does not apply and all seven entries stay on
    // offer.
    EXPECT_EQ(Ids(AngeboteneMischungen(L::Binderschicht, false, true, 42)).size(), 7u);
}

TEST(BauleistungListen, SchemeSubsets)
{
    struct Case
    {
        const char* current;
        const char* row;
        bool subset;
    };
    // Spaces around semicolons and the order of parts do not matter, case does ("Li" is not "li"),
    // an unknown part fails, and fewer parts than the row passes.
    const Case cases[] = {
        {"li ; mi ; re", "li;mi;re", true},  {"li ; re", "li ; mi ; re", true},
        {"li ; mi ; re", "li ; re", false},  {"re;li", "li ; mi ; re", true},
        {"Li", "li ; re", false},            {"li ; xx", "li ; mi ; re", false},
        {"li ; mi", "li ; mi ; re ; ba", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSchemaSubset(QString::fromUtf8(c.current), QString::fromUtf8(c.row)), c.subset)
            << c.current << " in " << c.row;
}

TEST_F(BauleistungListenTest, MeasuredLayersComeFromTheSheets)
{
    // Without sheets every layer reads false; flags from both sheets of the work item combine, and
    // the sheet with flag 2 belongs to another work item and must not count.
    EXPECT_EQ(LeseGemesseneSchichten(m_db, kBauleistung), (GemesseneSchichten{}));
    AddSheet(kBauleistung, 1 | 8);
    AddSheet(kBauleistung, 16);
    AddSheet(kBauleistung + 1, 2);
    EXPECT_EQ(LeseGemesseneSchichten(m_db, kBauleistung),
              (GemesseneSchichten{true, false, true, false, true}));
}

TEST_F(BauleistungListenTest, BuiltInEditionsThatAreNotNamedSeparatelyForceTheirZtvt)
{
    // Built-in editions 07 and 01 force their ZTVT; own and Bea rows, -1 and an unknown id force
    // nothing.
    EXPECT_EQ(ForcedZTVT(m_db, kZtva07), kZtvt07);
    // The forced ZTVT may be the row with id 0.
    EXPECT_EQ(ForcedZTVT(m_db, kZtva01), kZtvt95);
    EXPECT_EQ(ForcedZTVT(m_db, kZtvaEigen), -1);
    EXPECT_EQ(ForcedZTVT(m_db, kZtvaBea), -1);
    EXPECT_EQ(ForcedZTVT(m_db, -1), -1);
    EXPECT_EQ(ForcedZTVT(m_db, 77), -1);
    // Once the 07 row names its own def_ZTVT_ID it is named separately and no longer forces
    // anything.
    Sql(QStringLiteral("UPDATE ZTV_Asphalt SET def_ZTVT_ID = 9 WHERE ZTV_Asphalt_ID = ?"), {kZtva07});
    EXPECT_EQ(ForcedZTVT(m_db, kZtva07), -1);
}

TEST_F(BauleistungListenTest, InTheDefaultsOnlyAChosenBuiltInEdition07ForcesItsZtvt)
{
    // An own row of edition 07 forces nothing either.
    Sql(QStringLiteral("UPDATE ZTV_Asphalt SET Fassung = '07' WHERE ZTV_Asphalt_ID = ?"), {kZtvaEigen});
    // Unlike ForcedZTVT, edition 01 now yields -1, and the own row relabelled '07' above still
    // forces nothing.
    const struct
    {
        int ztva;
        int forced;
    } cases[] = {{kZtva07, kZtvt07}, {kZtva01, -1}, {kZtvaEigen, -1}, {kZtvaBea, -1},
                 {-1, -1},           {77, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(ForcedZTVTOfEdition07(m_db, c.ztva), c.forced) << c.ztva;
    Sql(QStringLiteral("UPDATE ZTV_Asphalt SET def_ZTVT_ID = 9 WHERE ZTV_Asphalt_ID = ?"), {kZtva07});
    EXPECT_EQ(ForcedZTVTOfEdition07(m_db, kZtva07), -1);
}

TEST(CBaulos, RadioAndAreaBothWays)
{
    struct Case
    {
        int radio;
        double area;
        CBaulos expected;
    };
    // Expected second member is the radio index plus one (-1 gives 0); the flag is set for radio
    // 1, and for radio 2 only when the area exceeds 6000, so 6000 leaves it clear and 6000.1 sets
    // it. Radio 0 keeps an area of 7000 without setting the flag.
    const Case cases[] = {
        {0, 0, {false, 1, 0}},      {1, 0, {true, 2, 0}},
        {2, 6000, {false, 3, 6000}}, {2, 6000.1, {true, 3, 6000.1}},
        {-1, 0, {false, 0, 0}},     {0, 7000, {false, 1, 7000}},
    };
    for (const Case& c : cases) {
        // Starting from {true, 9, 1} makes every member prove it was overwritten.
        CBaulos b{true, 9, 1};
        b.SetFromRadio(c.radio, c.area);
        EXPECT_EQ(b, c.expected) << c.radio << " " << c.area;
    }
    EXPECT_EQ((CBaulos{true, 3, 6000.1}).GetRadioIndex(), 2);
    EXPECT_EQ((CBaulos{true, 2, 0}).GetRadioIndex(), 1);
    // A second member of 0 reads back as radio 0, not -1.
    EXPECT_EQ((CBaulos{false, 0, 0}).GetRadioIndex(), 0);
    EXPECT_EQ((CBaulos{false, 3, 6000.1}).GetM2Text(), QStringLiteral("6000.1"));
    // An area of 0 is shown as an empty field.
    EXPECT_EQ((CBaulos{false, 3, 0}).GetM2Text(), QString());
}

// A typed area is kept with the one decimal its field shows, and that figure
// decides the size: 6000,04 is a small Baulos of 6000.0 m² everywhere.
TEST(CBaulos, TheTypedAreaIsTheFigureTheFieldShows)
{
    // The typed text is rounded to one decimal before the size is decided: 6000,04 gives 6000.0
    // and stays small, 6000,05 gives 6000.1 and is large, and 0,04 gives 0.0, shown empty.
    const struct
    {
        const char* typed;
        const char* shown;
        CBaulos stored;
    } cases[] = {
        {"6000,04", "6000.0", {false, 3, 6000.0}},
        {"6000,05", "6000.1", {true, 3, 6000.1}},
        {"0,04", "", {false, 3, 0.0}},
    };
    for (const auto& c : cases) {
        CBaulos b;
        QString meldung;
        ASSERT_TRUE(b.SetFromRadio(2, QString::fromUtf8(c.typed), meldung)) << c.typed;
        EXPECT_EQ(b, c.stored) << c.typed;
        EXPECT_EQ(b.GetM2Text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(CBaulos::M2FeldText(QString::fromUtf8(c.typed)), QString::fromUtf8(c.shown)) << c.typed;
    }
    // An area an older version stored with more digits counts as it shows.
    const CBaulos alt{true, 3, 6000.04f};
    EXPECT_EQ(alt.GetM2Text(), QStringLiteral("6000.0"));
    EXPECT_FALSE(alt.IsGrossesBaulos());
    EXPECT_TRUE((CBaulos{true, 2, 0}).IsGrossesBaulos());
}

TEST_F(BauleistungListenTest, FailedDefaultsWriteKeepsCacheAndRow)
{
    const Standard_Data cached = m_db.m_Standard;
    Standard_Data wanted = cached;
    wanted.AG_ID = 1;
    wanted.Flags = 8;
    // Only the UPDATE on Standard fails; WriteStandard must then return false, keep m_Standard,
    // leave the table as dumped, leave m_bModified clear and report exactly one message.
    FailOn(QStringLiteral("UPDATE"), QStringLiteral("Standard"));
    const QStringList before = DumpWork();
    EXPECT_FALSE(m_db.WriteStandard(wanted));
    EXPECT_EQ(m_db.m_Standard, cached);
    EXPECT_EQ(DumpWork(), before);
    EXPECT_FALSE(m_db.m_bModified);
    EXPECT_EQ(m_messages.Texts().size(), 1);
}

} // namespace
