#include "DialogFixture.h"

#include "core/workitem/AbrBereichPunkte.h"
#include "core/workitem/AbrBereichZeilen.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/CAbrBereich.h"

#include <utility>

namespace {

class AbrBereichPunkteTest : public DialogFixture
{
protected:
    // Points 1..5 at 1.00, 1.05, 1.10, 1.20, 1.30 km of the work item.
    void SetUp() override
    {
        DialogFixture::SetUp();
        const float stations[] = {1.0f, 1.05f, 1.1f, 1.2f, 1.3f};
        for (int i = 0; i < 5; ++i)
            AddPoint(kBauleistung, static_cast<float>(i + 1), stations[i]);
        AddPoint(kBauleistung + 1, 1, 0.5f);
        ASSERT_TRUE(m_points.Load(m_db, kBauleistung));
    }
    AbrBereichPunkte m_points;
};

TEST_F(AbrBereichPunkteTest, StationsAndSearches)
{
    EXPECT_EQ(m_points.StationOf(2), 1.05f);
    EXPECT_FALSE(m_points.StationOf(6).has_value());
    EXPECT_EQ(m_points.FindFirstPointFrom(1.05f), 2);
    EXPECT_EQ(m_points.FindFirstPointFrom(1.06f), 3);
    EXPECT_EQ(m_points.FindFirstPointFrom(9.0f), 5);
    EXPECT_EQ(m_points.FindLastPointUpTo(1.15f), 3);
    EXPECT_EQ(m_points.FindLastPointUpTo(0.5f), 1);
    AbrBereichPunkte none;
    ASSERT_TRUE(none.Load(m_db, 7));
    EXPECT_EQ(none.FindFirstPointFrom(1.0f), 1);
    EXPECT_EQ(none.FindLastPointUpTo(1.0f), 1);
}

TEST_F(AbrBereichPunkteTest, TypedStationsMoveTheEnds)
{
    // Beyond the first point: jump to the first point at or beyond it.
    EXPECT_EQ(m_points.FirstForStart(1.15f, 1, -1), 4);
    // Before the first point: walk back while the points lie in between.
    EXPECT_EQ(m_points.FirstForStart(1.04f, 4, 5), 2);
    EXPECT_EQ(m_points.FirstForStart(1.05f, 4, 5), 2);
    EXPECT_EQ(m_points.FirstForStart(0.1f, 4, 5), 1);
    // Without a first number the last one is the reference.
    EXPECT_EQ(m_points.FirstForStart(1.1f, -1, 4), 3);
    EXPECT_EQ(m_points.FirstForStart(1.0f, -1, -1), 1);
    EXPECT_EQ(m_points.LastForEnd(1.12f, 1, 5, 5), 3);
    EXPECT_EQ(m_points.LastForEnd(1.25f, 1, 2, 5), 4);
    EXPECT_EQ(m_points.LastForEnd(9.0f, 1, 2, 4), 4);
    EXPECT_EQ(m_points.LastForEnd(1.3f, -1, -1, 5), 5);
}

TEST_F(AbrBereichPunkteTest, WalksPassInsertedPointsAndStopAtAGap)
{
    // Whole numbers 1 to 4, 6 and 7 one metre apart; inserted points, one
    // far off the road, lie between them and are passed over.
    const int32_t item = kBauleistung + 2;
    const std::pair<float, float> points[] = {{1, 1.0f},    {2, 1.001f},   {2.5f, 5.0f}, {3, 1.002f},
                                              {3.3f, 1.0f}, {3.6f, 1.0f},  {4, 1.003f},  {6, 1.005f},
                                              {7, 1.006f}};
    for (const auto& [lfdNr, station] : points)
        AddPoint(item, lfdNr, station);
    AbrBereichPunkte walk;
    ASSERT_TRUE(walk.Load(m_db, item));
    EXPECT_EQ(walk.FirstForStart(0.9f, 4, 7), 1);
    EXPECT_EQ(walk.FirstForStart(0.9f, 7, -1), 6) << "5 is missing";
    EXPECT_EQ(walk.FirstForStart(1.0015f, 4, 7), 3) << "2 lies before the typed station";
    EXPECT_EQ(walk.LastForEnd(1.2f, 1, -1, 7), 4) << "5 is missing";
    EXPECT_EQ(walk.LastForEnd(1.0025f, 1, 1, 7), 3) << "4 lies beyond the typed station";
    EXPECT_EQ(walk.LastForEnd(1.2f, 6, 6, 7), 7);
    EXPECT_EQ(walk.LastForEnd(1.2f, 6, 6, 6), 6) << "not beyond the highest number";
    EXPECT_EQ(walk.LastForEnd(2.0f, 5, 5, 7), 7) << "from a missing number, whose station counts as 0";
}

// Rows as the evaluation builds them: object comment rows carry a number.
CAuswertung Evaluation(int points)
{
    CAuswertung a;
    for (int i = 1; i <= points; ++i) {
        if (i % 50 == 1) {
            CAuswertungszeile objekt;
            objekt.SetLfdNr(static_cast<float>(i));
            objekt.m_bKommentar = 1;
            a.m_Zeilen.push_back(objekt);
        }
        CAuswertungszeile zeile;
        zeile.SetLfdNr(static_cast<float>(i));
        a.m_Zeilen.push_back(zeile);
        if (i == 20) {
            CAuswertungszeile inserted;
            inserted.SetLfdNr(20.5f);
            a.m_Zeilen.push_back(inserted);
        }
    }
    return a;
}

TEST(AbrBereichZeilen, MeasuredRowsOnly)
{
    const CAuswertung a = Evaluation(150);
    const std::vector<int> numbers = MeasuredLfdNr(a);
    ASSERT_EQ(numbers.size(), 150u);
    EXPECT_EQ(numbers.front(), 1);
    EXPECT_EQ(numbers.back(), 150);
}

TEST(AbrBereichZeilen, AreaRowsNeverFallBackToTheWholeWorkItem)
{
    const CAuswertung a = Evaluation(150);
    struct Case
    {
        float von;
        float bis;
        std::pair<int, int> rows;
    };
    // Row indexes: comment rows before points 1, 51, 101; an inserted point
    // after 20. Bounds stored the wrong way round are read as their range.
    const Case cases[] = {
        {1, 150, {1, 153}},  {13, 12, {12, 13}},   {20, 21, {20, 22}},
        {51, 51, {53, 53}},  {200, 300, {0, -1}},  {0, 0, {0, -1}},
        {149.5f, 200, {152, 153}},
    };
    for (const Case& c : cases) {
        CAbrBereich b;
        b.LfdNr_von = c.von;
        b.LfdNr_bis = c.bis;
        EXPECT_EQ(AreaRows(a, b), c.rows) << c.von << "-" << c.bis;
    }
    CAuswertung restricted = Evaluation(150);
    CAbrBereich b;
    b.AbrBer_ID = 4;
    b.LfdNr_von = 200;
    b.LfdNr_bis = 300;
    RestrictToArea(restricted, b);
    EXPECT_EQ(restricted.m_nAbrBerID, 4);
    EXPECT_EQ(restricted.m_nMesszeilen, 0);
    EXPECT_LT(restricted.m_nLetzteZeile, restricted.m_nErsteZeile);
}

} // namespace
