// The station range of a sheet among the other sheets of its work item.

#include "core/sheet/AufmassBereich.h"
#include "SheetGrid.h"
#include "core/sheet/StationNotation.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Builds a sheet with only its id, running number and station range set; every other field keeps
// its default.
Aufmassblatt_Data Sheet(int32_t id, int16_t lfdNr, float anfang, float ende)
{
    Aufmassblatt_Data sheet;
    sheet.Aufmassblatt_ID = id;
    sheet.LfdNr = lfdNr;
    sheet.Station_Anfang = anfang;
    sheet.Station_Ende = ende;
    return sheet;
}

class AufmassBereichTest : public ::testing::Test
{
protected:
    // The work item ends at station 1.0, so the first-sheet case fills 0.0 to 1.0.
    AufmassBereichTest() { m_sheet.bauleistung.Station_Ende = 1.0f; }

    AufmassBereich::Grenzen PlaceNew(const std::vector<Aufmassblatt_Data>& sheets)
    {
        // m_neu is reset to the work item's whole range before each placement, so no case inherits
        // the range placed by the one before; PlaceNew then narrows m_neu itself.
        m_neu = Aufmassblatt_Data();
        m_neu.Station_Anfang = m_sheet.bauleistung.Station_Anfang;
        m_neu.Station_Ende = m_sheet.bauleistung.Station_Ende;
        const StationNotation notation = StationNotation::Of(m_sheet.bauleistung);
        return AufmassBereich(m_sheet.bauleistung, notation).PlaceNew(m_neu, sheets);
    }

    SheetGrid m_sheet;
    Aufmassblatt_Data m_neu;
};

TEST_F(AufmassBereichTest, NewSheetStartsAfterTheLastOrInTheFirstGap)
{
    struct Case
    {
        const char* name;
        std::vector<Aufmassblatt_Data> sheets;
        float anfang;
        float ende;
        bool keinPlatz;
    };
    // New ranges keep 0.05 from their neighbours: after a sheet ending at 0.5 the new one starts
    // at 0.55, and the gap from 0.3 to 0.6 gives 0.35 to 0.55. Between 0.5 and 0.55 nothing fits,
    // so the range collapses to 1.0 to 1.0 and keinPlatz is set.
    const Case cases[] = {
        {"first sheet", {}, 0.0f, 1.0f, false},
        {"after the last", {Sheet(1, 1, 0.0f, 0.3f), Sheet(2, 2, 0.35f, 0.5f)}, 0.55f, 1.0f, false},
        {"gap", {Sheet(1, 1, 0.0f, 0.3f), Sheet(2, 2, 0.6f, 1.0f)}, 0.35f, 0.55f, false},
        {"no room", {Sheet(1, 1, 0.0f, 0.5f), Sheet(2, 2, 0.55f, 1.0f)}, 1.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AufmassBereich::Grenzen grenzen = PlaceNew(c.sheets);
        EXPECT_FLOAT_EQ(m_neu.Station_Anfang, c.anfang);
        EXPECT_FLOAT_EQ(m_neu.Station_Ende, c.ende);
        EXPECT_EQ(grenzen.keinPlatz, c.keinPlatz);
        EXPECT_FLOAT_EQ(grenzen.minStation, c.anfang);
        EXPECT_FLOAT_EQ(grenzen.maxStation, c.ende);
    }
}

TEST_F(AufmassBereichTest, StoredSheetReachesToItsNeighbours)
{
    // Two sheets share LfdNr 1, ids 4 and 1, and neighbours are looked up by running number rather
    // than by id or by vector order.
    const std::vector<Aufmassblatt_Data> sheets{Sheet(4, 1, 0.0f, 0.2f), Sheet(1, 1, 0.0f, 0.3f),
                                                Sheet(2, 2, 0.35f, 0.6f), Sheet(3, 3, 0.7f, 0.8f),
                                                Sheet(5, 4, 0.9f, 1.0f)};
    const StationNotation notation = StationNotation::Of(m_sheet.bauleistung);
    const AufmassBereich bereich(m_sheet.bauleistung, notation);
    const AufmassBereich::Grenzen mitte = bereich.BoundsOf(sheets[2], sheets);
    // The nearest before it is the last one of LfdNr 1, the nearest after it LfdNr 3.
    EXPECT_FLOAT_EQ(mitte.minStation, 0.35f);
    // 0.65 is the LfdNr 3 sheet's start 0.7 less 0.05; 0.35 is the LfdNr 1 sheet's end 0.3 plus
    // 0.05.
    EXPECT_FLOAT_EQ(mitte.maxStation, 0.65f);
    const AufmassBereich::Grenzen erstes = bereich.BoundsOf(sheets[1], sheets);
    // A sheet of the same running number does not count as its neighbour before: no sheet has a
    // lower LfdNr, so the lower bound is 0.0. The upper bound, 0.3, is the LfdNr 2 sheet's start
    // 0.35 less 0.05.
    EXPECT_FLOAT_EQ(erstes.minStation, 0.0f);
    EXPECT_FLOAT_EQ(erstes.maxStation, 0.3f);
}

TEST_F(AufmassBereichTest, AStoredSheetNeverHasItsStartMovedAboveItsEnd)
{
    struct Case
    {
        const char* name;
        std::vector<Aufmassblatt_Data> sheets; // the sheet itself is the second
        float minStation;
        float maxStation;
    };
    // In the first case the earlier end plus 0.05 gives 0.55, above the sheet's own end 0.4, so
    // the lower bound falls back to its start 0.1. In the second case the neighbours would give
    // 0.55 and 0.45, which cross, so both bounds fall back to the sheet's own 0.4 and 0.6. In the
    // third case 0.2 plus 0.05 gives 0.25, which stays below 0.4 and is kept.
    const Case cases[] = {
        // A device import placed it inside the earlier sheet's range.
        {"inside the earlier sheet", {Sheet(1, 1, 0.0f, 0.5f), Sheet(2, 2, 0.1f, 0.4f)}, 0.1f, 1.0f},
        {"reaching into both neighbours",
         {Sheet(1, 1, 0.0f, 0.5f), Sheet(2, 2, 0.4f, 0.6f), Sheet(3, 3, 0.5f, 1.0f)}, 0.4f, 0.6f},
        // Where the start stays below the end, the neighbours still bound it.
        {"overlapping the earlier sheet", {Sheet(1, 1, 0.0f, 0.2f), Sheet(2, 2, 0.1f, 0.4f)}, 0.25f,
         1.0f},
    };
    const StationNotation notation = StationNotation::Of(m_sheet.bauleistung);
    const AufmassBereich bereich(m_sheet.bauleistung, notation);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Aufmassblatt_Data& blatt = c.sheets[1];
        // In the third case the stored 0.1 to 0.4 becomes max(0.1, 0.25) = 0.25 to min(0.4, 1.0) =
        // 0.4, so the start stays at or below the end.
        const AufmassBereich::Grenzen grenzen = bereich.BoundsOf(blatt, c.sheets);
        EXPECT_FLOAT_EQ(grenzen.minStation, c.minStation);
        EXPECT_FLOAT_EQ(grenzen.maxStation, c.maxStation);
        // What the station edits make of the stored range when the sheet opens.
        EXPECT_LE(std::max(blatt.Station_Anfang, grenzen.minStation),
                  std::min(blatt.Station_Ende, grenzen.maxStation));
    }
}

} // namespace
