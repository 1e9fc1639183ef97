// Station notation and the pattern of positions and stations along a sheet.

#include "core/model/CAufmassblatt.h"
#include "core/model/CBauleistung.h"
#include "core/model/LZAList.h"
#include "core/sheet/AufmassRaster.h"
#include "core/sheet/StationNotation.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(StationNotationTest, FormatsParsesAndSteps)
{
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
    EXPECT_FLOAT_EQ(plus.ParseStation(QStringLiteral("abc")), 0.0f);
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
    cursor.s = 1.0f;
    QStringList seen;
    for (int i = 0; i < steps; ++i) {
        seen.append(QStringLiteral("%1@%2").arg(cursor.k).arg(kontext.notation.FormatStation(cursor.s)));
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
    bauleistung.Station_Abstand = 1;
    CAufmassblatt blatt;
    LZAList lza;
    lza.append(QStringLiteral("mi"));
    const AufmassKontext kontext(bauleistung, blatt, lza);
    AufmassRaster::Cursor cursor;
    cursor.s = 3e7f; // a metre is below the precision of a float here
    EXPECT_FALSE(AufmassRaster(kontext).AdvancePosition(cursor));
}

} // namespace
