// The sheet's series as the view shows and offers them, for the layouts the
// view makes and for layouts an archive may bring.

#include "core/model/BLObjektList.h"
#include "core/model/StringHelpers.h"
#include "core/sheet/AufmassRaster.h"
#include "core/sheet/AufmassSerien.h"
#include "core/sheet/AufmassZeile.h"
#include "SheetGrid.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace AufmassSpalte;
using Masks = std::array<int, 5>;
using Flags = std::array<bool, 5>;

// The fixture's work item has surface course, binder and base course 1.
class AufmassSerienTest : public ::testing::Test
{
protected:
    void SetUp() override { SetUserDecimalSeparator(QLatin1Char(',')); }
    void TearDown() override { SetUserDecimalSeparator(QChar()); }

    void SetMasks(const Masks& masks)
    {
        for (int i = 0; i < 5; ++i)
            m_sheet.blatt.SetMessType(i, static_cast<uint8_t>(masks[static_cast<size_t>(i)]));
    }

    QStringList Offered(int series) const
    {
        QStringList names;
        for (const Messsystematik& s : AufmassSerien(m_sheet.bauleistung, m_sheet.blatt).Offered(series))
            names << QString::fromLatin1(s.name);
        return names;
    }

    SheetGrid m_sheet;
};

TEST_F(AufmassSerienTest, WhatEachSeriesShowsAndOffers)
{
    struct Case
    {
        const char* name;
        Masks stored;
        Flags choosable;
        Flags shown;
        int series; // whose list is compared
        QStringList offered;
    };
    const QString nicht = QStringLiteral("nicht gemessen");
    const Case cases[] = {
        {"as the view makes it", {1, 3, 0, 7, 0}, {1, 1, 0, 1, 0}, {1, 1, 0, 1, 0}, 0,
         {nicht, "DS", "BS", "TS1"}},
        {"no series at a missing layer's place", {1, 3, 0, 7, 0}, {1, 1, 0, 1, 0}, {1, 1, 0, 1, 0},
         2, {}},
        // Base course 1 in series 3, the place of the missing base course 2:
        // kept or given up, but no other layout made there.
        {"imported, series 3", {1, 3, 7, 0, 0}, {1, 1, 1, 1, 0}, {1, 1, 1, 0, 0}, 2,
         {nicht, "DS+BS+TS1"}},
        {"imported, series 4 at its place", {1, 3, 7, 0, 0}, {1, 1, 1, 1, 0}, {1, 1, 1, 0, 0}, 3,
         {nicht, "BS", "TS1"}},
        // An upgraded sheet with the full layout: down to base course 1
        // through the missing base course 2 is shown and offered as its own.
        {"full layout", {1, 3, 11, 15, 31}, {1, 1, 0, 1, 0}, {1, 1, 0, 1, 0}, 3,
         {nicht, "DS+BS+TS1", "DS+BS+TS2+TS1", "BS", "TS1"}},
        // Down to a missing layer at a place the work item has: not shown,
        // and its list selects nothing, so that the mask stays.
        {"down to a missing layer", {1, 3, 0, 31, 0}, {1, 1, 0, 1, 0}, {1, 1, 0, 0, 0}, 3,
         {nicht, "DS+BS+TS1", "BS", "TS1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetMasks(c.stored);
        const AufmassSerien serien(m_sheet.bauleistung, m_sheet.blatt);
        Flags choosable{};
        Flags shown{};
        for (int i = 0; i < 5; ++i) {
            choosable[static_cast<size_t>(i)] = serien.IsChoosable(i);
            shown[static_cast<size_t>(i)] = m_sheet.blatt.ShowsSeries(m_sheet.bauleistung, i);
        }
        EXPECT_EQ(choosable, c.choosable);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Offered(c.series), c.offered);
    }
}

TEST_F(AufmassSerienTest, AnImportedLayoutsValuesStandUnderTheirLayers)
{
    SetMasks({1, 3, 7, 0, 0});
    const AufmassKontext kontext = m_sheet.Kontext();
    const GridCells grid = AufmassRaster(kontext).Fill(
        {MakeMessung(1, 0.0f, "li", {4.5f, 8.2f, 12.0f, 0, 0})}, BLObjektList(), 0);
    EXPECT_EQ(grid.GetItemText(3, kDS), QStringLiteral("4,5"));
    EXPECT_EQ(grid.GetItemText(3, kBS), QStringLiteral("3,7"));
    EXPECT_EQ(grid.GetItemText(3, kTS1), QStringLiteral("3,8"));
    EXPECT_FALSE(grid.IsItemReadOnly(3, kWert1 + 2));
    EXPECT_TRUE(grid.IsItemReadOnly(3, kWert1 + 3));
}

TEST_F(AufmassSerienTest, AMissingLayerStaysEmptyWhereAStoredSeriesReachesIntoIt)
{
    // Series 5 reaches the foundation layer the work item lacks; its value
    // stays where it is, but neither is it editable nor gives it a layer.
    SetMasks({1, 3, 0, 7, 23});
    const AufmassKontext kontext = m_sheet.Kontext();
    const GridCells grid = AufmassRaster(kontext).Fill(
        {MakeMessung(1, 0.0f, "li", {4.5f, 8.2f, 0, 12.0f, 30.0f})}, BLObjektList(), 0);
    EXPECT_EQ(grid.GetItemText(3, kWert1 + 4), QStringLiteral("30,0"));
    EXPECT_TRUE(grid.IsItemReadOnly(3, kWert1 + 4));
    EXPECT_EQ(grid.GetItemText(3, kFS), QString());
    EXPECT_EQ(grid.GetItemText(3, kTS1), QStringLiteral("3,8"));
}

} // namespace
