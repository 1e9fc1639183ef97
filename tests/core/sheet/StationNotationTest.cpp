// Station notation and the pattern of positions and stations along a sheet.

#include "core/model/CAufmassblatt.h"
#include "core/model/CBauleistung.h"
#include "core/model/LZAList.h"
#include "core/sheet/AufmassRaster.h"
#include "core/sheet/StationNotation.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(StationNotationTest, FormatsParsesAndSteps)
{
    // Each case formats a station, then steps it one spacing forward and one back and formats
    // those results.
    struct Case
    {
        bool profil;
        bool plus;
        int abstand;
        float station;
        const char* text;
        const char* next;
        const char* back;
    };
    // In plus notation, 1.25 km shows as "1 + 250" and a 50 m step reaches 1 + 300. In profile
    // notation, 12.7 shows as "12" and steps by whole numbers.
    const Case cases[] = {
        {false, true, 50, 1.25f, "1 + 250", "1 + 300", "1 + 200"},
        {false, false, 20, 0.5f, "0,500", "0,520", "0,480"},
        // Spacing 0 counts as 50 m, so a step always moves.
        {false, true, 0, 0.0f, "0 + 000", "0 + 050", "-0 + 050"},
        {true, true, 50, 12.7f, "12", "13", "11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const StationNotation notation(c.profil, c.plus, c.abstand);
        EXPECT_EQ(notation.FormatStation(c.station), QString::fromLatin1(c.text));
        EXPECT_EQ(notation.FormatStation(notation.StepStation(c.station, 1)),
                  QString::fromLatin1(c.next));
        EXPECT_EQ(notation.FormatStation(notation.StepStation(c.station, -1)),
                  QString::fromLatin1(c.back));
    }
    const StationNotation plus(false, true, 50);
    EXPECT_FLOAT_EQ(plus.ParseStation(QStringLiteral("1 + 250")), 1.25f);
    EXPECT_FLOAT_EQ(plus.ParseStation(QStringLiteral("1,25")), 1.025f); // two digits are metres
    // Text that cannot be read parses as 0.
    EXPECT_FLOAT_EQ(plus.ParseStation(QStringLiteral("abc")), 0.0f);
}

// Whole stations take a shortcut around writing the text and reading it
// back; it must give the same texts and steps as the round trip, near zero,
// across the range and at its end.
TEST(StationNotationTest, WholeStationsFormatAndStepAsTheirText)
{
    // Checks every whole value near zero, every 997th across ±2 million, and single values on both
    // sides of 2 million and of 2^23 (8,388,608), beyond which a float holds no fraction.
    std::vector<int64_t> wholes;
    for (int64_t w = -2000; w <= 2000; ++w)
        wholes.push_back(w);
    for (int64_t w = -2'000'100; w <= 2'000'100; w += 997)
        wholes.push_back(w);
    for (int64_t w : {1'999'999, -1'999'999, 2'000'000, 8'388'607, 8'388'608, 9'000'000})
        wholes.push_back(w);
    struct Notation
    {
        bool profil;
        bool plus;
    };
    for (const Notation n : {Notation{false, true}, Notation{false, false}, Notation{true, true}}) {
        for (int abstand : {1, 20, 50, 1000}) {
            const StationNotation notation(n.profil, n.plus, abstand);
            // The step is in the station's own unit. A profile steps by 1, otherwise the spacing
            // in metres is divided by 1000, so 20 gives 0.02 km.
            const double step = n.profil ? 1.0 : abstand / 1000.0;
            // The expected result formats the exact sum and parses it back, the way the slow path
            // would.
            const auto roundTrip = [&](double station) {
                return notation.ParseStation(
                    CBauleistung::FormatStation(static_cast<float>(station), n.profil, n.plus));
            };
            for (int64_t w : wholes) {
                // Outside profile notation, w counts metres, so w = 1250 becomes 1.25f.
                const float station = n.profil ? static_cast<float>(w)
                                               : static_cast<float>(static_cast<double>(w) / 1000.0);
                SCOPED_TRACE(testing::Message() << "profil=" << n.profil << " abstand=" << abstand
                                                << " station=" << w);
                ASSERT_EQ(notation.FormatStation(station),
                          CBauleistung::FormatStation(station, n.profil, n.plus));
                for (int by : {1, -1, 3}) {
                    const float stepped = notation.StepStation(station, by);
                    const float expected = roundTrip(static_cast<double>(station) + by * step);
                    ASSERT_EQ(stepped, expected);
                    // ASSERT_EQ counts -0.0 equal to 0.0, so the sign is compared on its own. "-0
                    // + 050" shows that the sign is visible in the text.
                    ASSERT_EQ(std::signbit(stepped), std::signbit(expected));
                }
            }
        }
    }
}

// The pattern as "k@station" for `steps` rows from station 0 + 000.
QStringList Pattern(int lzaTyp, const QStringList& positions, bool descending, int steps)
{
    CBauleistung bauleistung;
    bauleistung.LZA_Typ = static_cast<int16_t>(lzaTyp);
    bauleistung.Station_Abstand = 50;
    bauleistung.SetFlag16(descending);
    CAufmassblatt blatt;
    LZAList lza;
    for (const QString& p : positions)
        lza.append(p);
    const AufmassKontext kontext(bauleistung, blatt, lza);
    const AufmassRaster raster(kontext);
    AufmassRaster::Cursor cursor;
    // The cursor starts at 1 + 000 with its position index at its default.
    cursor.s = 1.0f;
    QStringList seen;
    for (int i = 0; i < steps; ++i) {
        seen.append(QStringLiteral("%1@%2").arg(cursor.k).arg(kontext.notation.FormatStation(cursor.s)));
        // Every advance in the pattern must move the cursor.
        EXPECT_TRUE(raster.AdvancePosition(cursor));
    }
    return seen;
}

TEST(StationNotationTest, AdvancePositionByArrangement)
{
    const QStringList three{QStringLiteral("li"), QStringLiteral("mi"), QStringLiteral("re")};
    const QStringList two{QStringLiteral("li"), QStringLiteral("re")};
    struct Case
    {
        int typ;
        QStringList positions;
        bool descending;
        QStringList expected;
    };
    // Type 0 visits every position at a station before the next one. Type 1 takes one position per
    // station in a cycle. Type 2 runs through the positions and back again, one per station. When
    // descending, the stations fall from 1 + 000 to 0 + 950.
    const Case cases[] = {
        {0, three, false, {"0@1 + 000", "1@1 + 000", "2@1 + 000", "0@1 + 050", "1@1 + 050"}},
        {0, two, false, {"0@1 + 000", "1@1 + 000", "0@1 + 050", "1@1 + 050", "0@1 + 100"}},
        {0, three, true, {"0@1 + 000", "1@1 + 000", "2@1 + 000", "0@0 + 950", "1@0 + 950"}},
        {1, three, false, {"0@1 + 000", "1@1 + 050", "2@1 + 100", "0@1 + 150", "1@1 + 200"}},
        {1, two, false, {"0@1 + 000", "1@1 + 050", "0@1 + 100", "1@1 + 150", "0@1 + 200"}},
        {2, three, false,
         {"0@1 + 000", "1@1 + 050", "2@1 + 100", "1@1 + 150", "0@1 + 200", "1@1 + 250",
          "2@1 + 300", "1@1 + 350", "0@1 + 400"}},
        {2, two, false,
         {"0@1 + 000", "1@1 + 050", "1@1 + 100", "0@1 + 150", "1@1 + 200", "1@1 + 250",
          "0@1 + 300"}},
        // Any other arrangement goes up and down as well.
        {7, two, false, {"0@1 + 000", "1@1 + 050", "1@1 + 100", "0@1 + 150"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typ << " n=" << c.positions.size() << " desc=" << c.descending);
        EXPECT_EQ(Pattern(c.typ, c.positions, c.descending, static_cast<int>(c.expected.size())),
                  c.expected);
    }
}

TEST(StationNotationTest, AdvancePositionReportsAStationThatCannotMove)
{
    CBauleistung bauleistung;
    // With a spacing of 1 m and a single position, each advance must add 0.001 km to the station.
    bauleistung.Station_Abstand = 1;
    CAufmassblatt blatt;
    LZAList lza;
    lza.append(QStringLiteral("mi"));
    const AufmassKontext kontext(bauleistung, blatt, lza);
    AufmassRaster::Cursor cursor;
    // Between 2^24 and 2^25, adjacent floats are 2 apart, so adding 0.001 km to 3e7 leaves the
    // value unchanged.
    cursor.s = 3e7f; // a metre is below the precision of a float here
    // The cursor cannot move, and AdvancePosition reports this by returning false.
    EXPECT_FALSE(AufmassRaster(kontext).AdvancePosition(cursor));
}

} // namespace
