// Reading a grid row as a measurement and recomputing an edited row.

#include "core/model/BLObjektList.h"
#include "core/model/StringHelpers.h"
#include "core/sheet/AufmassRaster.h"
#include "core/sheet/AufmassZeile.h"
#include "SheetGrid.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace AufmassSpalte;

class AufmassZeileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUserDecimalSeparator(QLatin1Char(','));
        const AufmassKontext kontext = m_sheet.Kontext();
        m_grid = AufmassRaster(kontext).Fill({}, BLObjektList(), 0);
    }
    void TearDown() override { SetUserDecimalSeparator(QChar()); }

    SheetGrid m_sheet;
    GridCells m_grid;
};

TEST_F(AufmassZeileTest, TypedValuesAreReadAndShownAsStored)
{
    struct Case
    {
        const char* typed;
        const char* shown;
        float value;
    };
    const Case cases[] = {{"4,56", "4,5", 4.5f}, {"-3", "", 0.0f}, {"#", "#", -1.0f},
                          {"abc", "", 0.0f},    {"12.34", "12,3", 12.3f}, {"", "", 0.0f}};
    const AufmassKontext kontext = m_sheet.Kontext();
    const AufmassZeile zeile(kontext);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_grid.SetItemTextMarked(4, kWert1, QString::fromUtf8(c.typed));
        zeile.RecalcRow(m_grid, 4);
        EXPECT_EQ(m_grid.GetItemText(4, kWert1), QString::fromUtf8(c.shown));
        CMessung m;
        // Only a value that shows makes the row a measurement.
        EXPECT_EQ(zeile.GetRowMessung(m_grid, 4, m), c.shown[0] != '\0');
        EXPECT_FLOAT_EQ(m.Schicht1, c.value);
    }
}

TEST_F(AufmassZeileTest, ComputedColumnsAndStationFollowTheRow)
{
    const AufmassKontext kontext = m_sheet.Kontext();
    const AufmassZeile zeile(kontext);
    m_grid.SetItemTextMarked(4, kWert1, QStringLiteral("4,5"));
    m_grid.SetItemTextMarked(4, kWert1 + 1, QStringLiteral("12"));
    m_grid.SetItemTextMarked(4, kWert1 + 3, QStringLiteral("20"));
    zeile.RecalcRow(m_grid, 4);
    EXPECT_EQ(m_grid.GetItemText(4, kDS), QStringLiteral("4,5"));
    EXPECT_EQ(m_grid.GetItemText(4, kBS), QStringLiteral("7,5"));
    EXPECT_EQ(m_grid.GetItemText(4, kTS1), QStringLiteral("8,0"));
    EXPECT_EQ(m_grid.GetItemText(4, kFS), QString());
    CMessung m;
    ASSERT_TRUE(zeile.GetRowMessung(m_grid, 4, m));
    // Row 4 shows a ditto mark: its station is the one above.
    EXPECT_EQ(m_grid.GetItemText(4, kStation), kDitto.toString());
    EXPECT_FLOAT_EQ(m.m_fStation, 0.0f);
    EXPECT_EQ(m.m_strLZA, QStringLiteral("mi"));
    EXPECT_FALSE(m_grid.IsItemMarked(4, kStation));

    // A station typed outside the sheet is marked; an empty cell never.
    m_grid.SetItemTextMarked(4, kStation, QStringLiteral("0 + 300"));
    zeile.RecalcRow(m_grid, 4);
    EXPECT_TRUE(m_grid.IsItemMarked(4, kStation));
    m_grid.SetItemTextMarked(4, kStation, QString());
    m_grid.SetItemStoredText(4, kStation, QStringLiteral("0 + 900"));
    zeile.RecalcRow(m_grid, 4);
    EXPECT_FALSE(m_grid.IsItemMarked(4, kStation));
}

TEST_F(AufmassZeileTest, UntouchedStoredValuesComeBackExactly)
{
    const AufmassKontext kontext = m_sheet.Kontext();
    const AufmassRaster raster(kontext);
    const AufmassZeile zeile(kontext);
    GridCells grid = raster.Fill({MakeMessung(1, 0.0f, "li", {12.34f, -2, 0, 0, 0}),
                                  MakeMessung(2, 0.0f, "mi", {0, 0, 0, 0, 0}, "nur Text")},
                                 BLObjektList(), 0);
    EXPECT_EQ(grid.GetItemText(3, kWert1), QStringLiteral("12,3"));
    CMessung m;
    ASSERT_TRUE(zeile.GetRowMessung(grid, 3, m));
    EXPECT_FLOAT_EQ(m.Schicht1, 12.34f);
    EXPECT_FLOAT_EQ(m.Schicht2, -2.0f);
    // A measurement without a shown value stays one.
    ASSERT_TRUE(zeile.GetRowMessung(grid, 4, m));
    EXPECT_EQ(m.Bemerkungen, QStringLiteral("nur Text"));
    // Typing another value drops the stored one; the hidden -2 stays while
    // its cell is untouched, but clearing every shown value ends the
    // measurement.
    grid.SetItemTextMarked(3, kWert1, QStringLiteral("5"));
    zeile.RecalcRow(grid, 3);
    ASSERT_TRUE(zeile.GetRowMessung(grid, 3, m));
    EXPECT_FLOAT_EQ(m.Schicht1, 5.0f);
    EXPECT_FLOAT_EQ(m.Schicht2, -2.0f);
    grid.SetItemTextMarked(3, kWert1, QString());
    zeile.RecalcRow(grid, 3);
    EXPECT_FALSE(zeile.GetRowMessung(grid, 3, m));
    // Typing into the row without shown values and clearing it again ends it too.
    grid.SetItemTextMarked(4, kWert1, QStringLiteral("1"));
    zeile.RecalcRow(grid, 4);
    grid.SetItemTextMarked(4, kWert1, QString());
    zeile.RecalcRow(grid, 4);
    EXPECT_FALSE(zeile.GetRowMessung(grid, 4, m));
}

TEST_F(AufmassZeileTest, ObjectRowsAreNoMeasurements)
{
    const AufmassKontext kontext = m_sheet.Kontext();
    const AufmassZeile zeile(kontext);
    m_grid.SetItemStoredText(5, kNr, kObjektMarke.toString());
    m_grid.SetItemTextMarked(5, kWert1, QStringLiteral("3"));
    CMessung m;
    EXPECT_FALSE(zeile.GetRowMessung(m_grid, 5, m));
    zeile.UpdateRowStates(m_grid, 5);
    EXPECT_TRUE(m_grid.IsItemReadOnly(5, kWert1));
    EXPECT_TRUE(m_grid.IsItemReadOnly(5, kStation));
}

} // namespace
