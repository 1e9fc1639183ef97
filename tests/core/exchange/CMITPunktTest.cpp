/*
 * Checks three computations of CMITPunkt on fields set directly in each test: the station text
 * read as kilometres, the layer code turned into a bit mask, and the padded preview line. Each
 * table case prints its input when it fails.
 */
#include "core/exchange/CMITPunkt.h"

#include <gtest/gtest.h>

namespace {

TEST(CMITPunktTest, StationIsScannedAsKilometresAndMetres)
{
    struct Case
    {
        const char* text;
        float km;
    };
    // Each expectation is the kilometre count plus the metre count over 1000; for example "-1
    // km500 m" gives -1 + 500/1000 = -0.5, and "12 km 7" gives 12.007 even without a trailing "m".
    const Case cases[] = {
        {"12 km345 m", 12.345f},
        {"12km345m", 12.345f},
        {"  12 km  345 m", 12.345f},
        {"12 km", 12.0f},             // no metre count
        {"12 km 7", 12.007f},
        {"12,5 km345 m", 12.0f},      // the scan stops at the comma
        {"12 m345", 12.0f},           // "km" missing: metres not read
        {"", 0.0f},
        {"A", 0.0f},
        {"km345 m", 0.0f},            // no kilometre count: nothing counts
        {"-1 km500 m", -0.5f},
        {"0 km-250 m", -0.25f},
        {"+3 km+4", 3.004f},
        {"99999999999999999999 km999 m", 2147483648.0f}, // saturates
        {"-99999999999999999999 km", -2147483648.0f},
    };
    for (const Case& c : cases) {
        CMITPunkt punkt;
        punkt.m_strStation = QString::fromLatin1(c.text);
        EXPECT_FLOAT_EQ(punkt.GetStationKm(), c.km) << c.text;
    }
}

TEST(CMITPunktTest, LayerCodesGiveTheSharedLayerMasks)
{
    struct Case
    {
        const char* code;
        uint8_t mask;
    };
    // D, B and T add 1, 2 and 8, so "DBT" is 1 + 2 + 8 = 11. Only upper-case letters in that order
    // count; lower case, another order or a trailing space gives 0.
    const Case cases[] = {{"D", 1},  {"B", 2},  {"T", 8},  {"DB", 3}, {"DT", 9}, {"BT", 10},
                          {"DBT", 11}, {"db", 0}, {"", 0},  {"BD", 0}, {"D ", 0}, {"TBD", 0}};
    for (const Case& c : cases) {
        CMITPunkt punkt;
        punkt.m_strSchicht = QString::fromLatin1(c.code);
        punkt.CalcSchichtMaske();
        EXPECT_EQ(punkt.m_nSchichtMaske, c.mask) << c.code;
    }
}

TEST(CMITPunktTest, UnknownCodeLeavesAComputedMask)
{
    CMITPunkt punkt;
    // The mask is set to 3 first, so the check shows that the code "X" leaves the earlier value in
    // place rather than clearing it.
    punkt.m_nSchichtMaske = 3;
    punkt.m_strSchicht = QStringLiteral("X");
    punkt.CalcSchichtMaske();
    EXPECT_EQ(punkt.m_nSchichtMaske, 3);
}

TEST(CMITPunktTest, PreviewLinePadsItsColumns)
{
    CMITPunkt punkt;
    punkt.m_strOrt = QStringLiteral("A");
    punkt.m_strStation = QStringLiteral("1 km250 m");
    punkt.m_fTiefe = 4.25f;
    punkt.m_strSchicht = QStringLiteral("DB");
    punkt.m_strLZA = QStringLiteral("L");
    punkt.m_strText = QStringLiteral("Riss");
    // Depth is rounded to one decimal and right-aligned in 5 characters, layer and LZA in 4, and
    // text in 10. The second case shows that wider values are written in full and not cut.
    EXPECT_EQ(punkt.GetPreviewLine(), QStringLiteral("A: 1 km250 m;  4.3;  DB;   L;      Riss"));

    punkt.m_fTiefe = 1234.5f;
    punkt.m_strText = QStringLiteral("ein langer Text");
    punkt.m_strSchicht = QStringLiteral("DBTX");
    EXPECT_EQ(punkt.GetPreviewLine(),
              QStringLiteral("A: 1 km250 m;1234.5;DBTX;   L;ein langer Text"));
}

} // namespace
