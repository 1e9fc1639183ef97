// The fill of the sheet grid from stored measurements, fill down and the
// stations of inserted empty rows.

#include "core/model/BLObjektList.h"
#include "core/model/StringHelpers.h"
#include "core/sheet/AufmassRaster.h"
#include "core/sheet/AufmassZeile.h"
#include "SheetGrid.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace AufmassSpalte;

class AufmassRasterTest : public ::testing::Test
{
protected:
    // The comma separator is what makes values print as "4,5" in the expected texts.
    void SetUp() override { SetUserDecimalSeparator(QLatin1Char(',')); }
    // Resets the separator so that later tests do not inherit the comma.
    void TearDown() override { SetUserDecimalSeparator(QChar()); }

    GridCells Fill(const std::vector<CMessung>& messungen, int minRows = 0)
    {
        const AufmassKontext kontext = m_sheet.Kontext();
        // Each call builds a new context from the fixture sheet, so changes a test makes to
        // m_sheet take effect in the next Fill.
        return AufmassRaster(kontext).Fill(messungen, m_objekte, minRows);
    }

    SheetGrid m_sheet;
    BLObjektList m_objekte;
};

TEST_F(AufmassRasterTest, FillsMeasurementsEmptyRowsAndObjects)
{
    CBLObjekt bruecke;
    bruecke.Station_Anfang = 0.1f;
    bruecke.Name = QString::fromUtf8("Brücke");
    m_objekte.Add(bruecke);
    // Measurement 2's value of -1 shows as "#" in its row.
    const GridCells grid = Fill({
        MakeMessung(1, 0.0f, "li", {4.5f, 8.2f, 0, 12, 0}),
        MakeMessung(2, 0.0f, "mi", {-1, 0, 0, 0, 0}),
        MakeMessung(3, 0.05f, "re", {5, 0, 0, 0, 0}, QString::fromUtf8("Riss; Länge 2,5 m")),
    });
    // Stations run from 0.0 to 0.2 in steps of 0.05, each with the positions li, mi and re; a
    // repeated station shows a ditto mark. The object at 0.1 gets a row marked "-" just before the
    // 0 + 100 group, which makes 5 × 3 + 1 = 16 rows.
    EXPECT_EQ(RowTexts(grid),
              QStringList({"1|0 + 000|li|4,5 8,2  12,0 |",
                           "2|\"\"|mi|#    |",
                           "|\"\"|re|    |",
                           "|0 + 050|li|    |",
                           "|\"\"|mi|    |",
                           "3|\"\"|re|5,0    |Riss; Länge 2,5 m",
                           QString::fromUtf8("-|0 + 100||    |Brücke"),
                           "|0 + 100|li|    |",
                           "|\"\"|mi|    |",
                           "|\"\"|re|    |",
                           "|0 + 150|li|    |",
                           "|\"\"|mi|    |",
                           "|\"\"|re|    |",
                           "|0 + 200|li|    |",
                           "|\"\"|mi|    |",
                           "|\"\"|re|    |"}));
    // Computed thicknesses: DS 4,5, BS 8,2 - 4,5, TS1 12,0 - 8,2.
    EXPECT_EQ(grid.GetItemText(3, kDS), QStringLiteral("4,5"));
    // The binder thickness is the difference 8,2 - 4,5, not the stored value.
    EXPECT_EQ(grid.GetItemText(3, kBS), QStringLiteral("3,7"));
    EXPECT_EQ(grid.GetItemText(3, kTS1), QStringLiteral("3,8"));
    // 16 rows and 100 blank ones after them, more than the planned 116.
    EXPECT_EQ(grid.GetRowCount(), 3 + 16 + 100);
    // Under the ditto mark the row still stores the full station.
    EXPECT_EQ(grid.GetItemStoredText(4, kStation), QStringLiteral("0 + 000"));
    // The object row is read-only; measurement rows take values of measured series only.
    EXPECT_TRUE(grid.IsItemReadOnly(9, kBemerkungen));
    // Row 3 holds measurement 1, and row 9 is the object row, the seventh row after the header.
    EXPECT_FALSE(grid.IsItemReadOnly(3, kWert1));
    EXPECT_TRUE(grid.IsItemReadOnly(3, kWert1 + 2));
    EXPECT_TRUE(grid.IsItemReadOnly(3, kLage));
    // A spare row at the end takes a position the user picks.
    EXPECT_FALSE(grid.IsItemReadOnly(3 + 16, kLage));
    EXPECT_TRUE(grid.IsItemReadOnly(9, kLage)) << "the object row";
}

TEST_F(AufmassRasterTest, AMeasurementBetweenStationsMovesThePattern)
{
    // The pattern restarts from the off-grid station: 0.07 plus 0.05 gives the following group at
    // 0 + 120, skipping 0 + 100.
    const GridCells grid = Fill({MakeMessung(1, 0.07f, "li", {3, 0, 0, 0, 0})});
    const QStringList rows = RowTexts(grid);
    // The expected stations before it stay as empty rows.
    ASSERT_GE(rows.size(), 10);
    EXPECT_EQ(rows.mid(3, 7), QStringList({"|0 + 050|li|    |", "|\"\"|mi|    |", "|\"\"|re|    |",
                                           "1|0 + 070|li|3,0    |", "|\"\"|mi|    |",
                                           "|\"\"|re|    |", "|0 + 120|li|    |"}));
}

TEST_F(AufmassRasterTest, DescendingStationingFillsFromTheEnd)
{
    // With this flag set, stations run downwards from 0.2 to 0.0.
    m_sheet.bauleistung.SetFlag16(true);
    const GridCells grid = Fill({MakeMessung(1, 0.15f, "mi", {3, 0, 0, 0, 0})});
    const QStringList rows = RowTexts(grid);
    EXPECT_EQ(rows.mid(0, 5), QStringList({"|0 + 200|li|    |", "|\"\"|mi|    |", "|\"\"|re|    |",
                                           "|0 + 150|li|    |", "1|\"\"|mi|3,0    |"}));
    EXPECT_EQ(rows.back(), QStringLiteral("|\"\"|re|    |"));
    // Five stations with three positions give 15 rows; the measurement fills the mi row at 0 + 150
    // instead of adding one.
    EXPECT_EQ(rows.size(), 15);
}

// Descending, an object stands where the stations come down to its start:
// after the measurement above it, before the one below.
TEST_F(AufmassRasterTest, DescendingStationingPutsAnObjectAtItsStation)
{
    m_sheet.bauleistung.SetFlag16(true);
    CBLObjekt bruecke;
    bruecke.Station_Anfang = 0.1f;
    bruecke.Name = QString::fromUtf8("Brücke");
    m_objekte.Add(bruecke);
    const GridCells grid = Fill({MakeMessung(1, 0.15f, "li", {3, 0, 0, 0, 0}),
                                 MakeMessung(2, 0.05f, "li", {4, 0, 0, 0, 0})});
    const QStringList rows = RowTexts(grid);
    ASSERT_GE(rows.size(), 11);
    // The object row comes after the whole 0 + 150 group and before the 0 + 100 group, which its
    // station starts.
    EXPECT_EQ(rows.mid(3, 8), QStringList({"1|0 + 150|li|3,0    |", "|\"\"|mi|    |", "|\"\"|re|    |",
                                           QString::fromUtf8("-|0 + 100||    |Brücke"), "|0 + 100|li|    |",
                                           "|\"\"|mi|    |", "|\"\"|re|    |", "2|0 + 050|li|4,0    |"}));
}

TEST_F(AufmassRasterTest, OneValuePerStationTakesTheMeasurementsPosition)
{
    // With this scheme each station has one row, which takes the position of the measurement at or
    // before it: li before the measurement at 0.05, re from it on.
    m_sheet.bauleistung.LZA_Typ = 1;
    const GridCells grid = Fill({MakeMessung(1, 0.05f, "re", {3, 0, 0, 0, 0})});
    EXPECT_EQ(RowTexts(grid).mid(0, 3),
              QStringList({"|0 + 000|li|    |", "1|0 + 050|re|3,0    |", "|0 + 100|re|    |"}));
}

// Every stored measurement gets a row, whatever the pattern makes of it.
TEST_F(AufmassRasterTest, EveryStoredMeasurementIsShown)
{
    struct Case
    {
        const char* name;
        std::vector<CMessung> messungen;
        int maxRows; // the grid stays about this small (no rows up to a far station)
    };
    std::vector<CMessung> overflow;
    // 300 measurements, all at 0.05 mi; each must still get its own row, so the bound rises to
    // 430.
    for (int i = 0; i < 300; ++i)
        overflow.push_back(MakeMessung(static_cast<float>(i + 1), 0.05f, "mi", {1, 0, 0, 0, 0}));
    const Case cases[] = {
        {"scheme changed",
         {MakeMessung(1, 0.0f, "L", {1, 0, 0, 0, 0}), MakeMessung(2, 0.0f, "M", {2, 0, 0, 0, 0}),
          MakeMessung(3, 0.05f, "R", {3, 0, 0, 0, 0})},
         130},
        {"duplicate",
         {MakeMessung(1, 0.0f, "li", {1, 0, 0, 0, 0}), MakeMessung(2, 0.0f, "li", {2, 0, 0, 0, 0})},
         130},
        {"no position", {MakeMessung(1, 0.05f, "", {1, 0, 0, 0, 0})}, 130},
        {"far outside",
         {MakeMessung(1, 0.1f, "li", {1, 0, 0, 0, 0}), MakeMessung(2, 900.0f, "li", {2, 0, 0, 0, 0}),
          MakeMessung(3, -50.0f, "mi", {3, 0, 0, 0, 0})},
         130},
        {"overflow", overflow, 430},
        {"without values", {MakeMessung(1, 0.1f, "mi", {0, 0, 0, 0, 0}, "nur Bemerkung")}, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case asks for at least 116 rows.
        const GridCells grid = Fill(c.messungen, 116);
        const AufmassKontext kontext = m_sheet.Kontext();
        // Reading the rows back yields every stored measurement with the same contents, whatever
        // the scheme, station or position.
        EXPECT_EQ(Contents(RowMessungen(grid, kontext)), Contents(c.messungen));
        EXPECT_LE(grid.GetRowCount(), c.maxRows);
        // 100 blank rows always follow.
        EXPECT_LE(3 + RowTexts(grid).size() + 100, grid.GetRowCount());
    }
}

TEST_F(AufmassRasterTest, AWorkItemWithoutSchemeHasOneEmptyPosition)
{
    // A single empty position gives one row per station, with an empty position cell.
    m_sheet.lza.clear();
    m_sheet.lza.append(QString());
    const GridCells grid = Fill({MakeMessung(1, 0.05f, "", {3, 0, 0, 0, 0})});
    EXPECT_EQ(RowTexts(grid), QStringList({"|0 + 000||    |", "1|0 + 050||3,0    |", "|0 + 100||    |",
                                           "|0 + 150||    |", "|0 + 200||    |"}));
    const AufmassKontext kontext = m_sheet.Kontext();
    EXPECT_EQ(RowMessungen(grid, kontext).size(), 1u);
}

TEST_F(AufmassRasterTest, DuplicatesKeepTheirStoredOrder)
{
    // Both li measurements at 0.0 keep the order 1 then 2, ahead of mi, and the pattern's re row
    // follows them.
    const GridCells grid = Fill({MakeMessung(1, 0.0f, "li", {1, 0, 0, 0, 0}),
                                 MakeMessung(2, 0.0f, "li", {2, 0, 0, 0, 0}),
                                 MakeMessung(3, 0.0f, "mi", {3, 0, 0, 0, 0})});
    EXPECT_EQ(RowTexts(grid).mid(0, 4),
              QStringList({"1|0 + 000|li|1,0    |", "2|\"\"|li|2,0    |", "3|\"\"|mi|3,0    |",
                           "|\"\"|re|    |"}));
}

// The empty rows of a long sheet are planned: a store walks past them, and
// a row read far down is made as the fill writes an empty row.
TEST_F(AufmassRasterTest, EmptyRowsArePlannedUntilRead)
{
    // Stations from 0 to 10 in steps of 0.05 make 201 groups of three rows, 603 in all.
    m_sheet.blatt.Station_Ende = 10.0f; // 201 stations of three positions
    const GridCells grid = Fill({MakeMessung(1, 0.05f, "mi", {3, 0, 0, 0, 0})}, 700);
    ASSERT_EQ(grid.GetRowCount(), kKopfzeilen + 603 + 100);
    const auto plannedRows = [&grid] {
        int planned = 0;
        for (int row = 0; row < grid.GetRowCount(); ++row)
            planned += grid.IsRowPlanned(row) ? 1 : 0;
        return planned;
    };
    // Every empty row, the 100 blank ones included, starts out planned; only the measurement's row
    // is made.
    EXPECT_EQ(plannedRows(), 602 + 100);
    const AufmassKontext kontext = m_sheet.Kontext();
    std::vector<CMessung> zeilen;
    AufmassZeile::Ablehnung fehler;
    // Collecting walks past the planned rows and returns only the one measurement.
    ASSERT_TRUE(AufmassZeile(kontext).CollectRows(grid, zeilen, fehler));
    EXPECT_EQ(Contents(zeilen), QStringList({"0.05 mi 3 0 0 0 0|"}));
    EXPECT_EQ(plannedRows(), 602 + 100 - 1) << "the row whose station the ditto mark repeats";

    // Station group 199 is 199 × 0.05 = 9.95, and the offset of 1 selects its mi row.
    const int row = kKopfzeilen + 199 * 3 + 1; // 9 + 950, mi
    // Reading this far-down row makes it, with a ditto mark shown and the full station stored.
    EXPECT_EQ(grid.GetItemText(row, kStation), kDitto.toString());
    EXPECT_EQ(grid.GetItemStoredText(row, kStation), QStringLiteral("9 + 950"));
    EXPECT_EQ(grid.GetItemText(row, kLage), QStringLiteral("mi"));
    EXPECT_FALSE(grid.IsItemMarked(row, kStation));
    EXPECT_FALSE(grid.IsRowPlanned(row));
    // Reading made one more row, so two fewer rows are planned than at the start.
    EXPECT_EQ(plannedRows(), 602 + 100 - 2);
    // The li row above it was made with the row and shows the station in full.
    EXPECT_EQ(grid.GetItemText(row - 1, kStation), QStringLiteral("9 + 950"));
    // A made empty row is editable in its station, first value and remark columns; the spare row
    // at the end differs only in its editable position.
    const std::vector<std::pair<int, bool>> editable = {
        {kStation, true}, {kLage, false}, {kWert1, true}, {kWert1 + 2, false},
        {kFS, false},     {kDS, false},   {kBemerkungen, true}};
    for (const auto& [column, expected] : editable) {
        EXPECT_EQ(!grid.IsItemReadOnly(row, column), expected) << column;
        // A spare row takes a position the user picks.
        const int spare = grid.GetRowCount() - 1;
        EXPECT_EQ(!grid.IsItemReadOnly(spare, column), expected || column == kLage) << column;
    }
}

// A grid of blank rows with a station and three positions at its top.
GridCells StartedGrid()
{
    // Data starts on row 3; one station with li, mi and re is set, and a first value of 4,5.
    GridCells grid(kAnzahl, kKopfzeilen + 9, kKopfzeilen);
    grid.Cell(3, kStation).text = QStringLiteral("1 + 000");
    grid.Cell(3, kLage).text = QStringLiteral("li");
    grid.Cell(4, kLage).text = QStringLiteral("mi");
    grid.Cell(5, kLage).text = QStringLiteral("re");
    grid.Cell(3, kWert1).text = QStringLiteral("4,5");
    // This cell is read-only, so FillDown must leave it empty.
    grid.Cell(8, kWert1 + 2).readOnly = true;
    return grid;
}

TEST_F(AufmassRasterTest, FillDownContinuesThePattern)
{
    for (const bool descending : {false, true}) {
        SCOPED_TRACE(descending);
        m_sheet.bauleistung.SetFlag16(descending);
        GridCells grid = StartedGrid();
        const AufmassKontext kontext = m_sheet.Kontext();
        // Fills rows 3 to 11 across the columns from kStation to kWert1 + 2, copying values and
        // continuing the pattern of three positions per station.
        AufmassRaster(kontext).FillDown(grid, 3, 11, kStation, kWert1 + 2);
        // Each new group is 0.05 further, upwards to 1 + 050 or downwards to 0 + 950.
        const QString next = descending ? QStringLiteral("0 + 950") : QStringLiteral("1 + 050");
        const QString after = descending ? QStringLiteral("0 + 900") : QStringLiteral("1 + 100");
        const QString ditto = kDitto.toString();
        QStringList stations;
        QStringList positions;
        for (int row = 3; row <= 11; ++row) {
            stations.append(grid.GetItemText(row, kStation));
            positions.append(grid.GetItemText(row, kLage));
            EXPECT_EQ(grid.GetItemText(row, kWert1), QStringLiteral("4,5"));
        }
        EXPECT_EQ(stations, QStringList({"1 + 000", ditto, ditto, next, ditto, ditto, after, ditto,
                                         ditto}));
        EXPECT_EQ(positions, QStringList({"li", "mi", "re", "li", "mi", "re", "li", "mi", "re"}));
        // A read-only cell is left alone.
        EXPECT_EQ(grid.GetItemText(8, kWert1 + 2), QString());
        // The ditto row of the next group stores its full station.
        EXPECT_EQ(grid.GetItemStoredText(6, kStation), next);
    }
}

TEST_F(AufmassRasterTest, EmptyRowsGoBetweenTheStationsAbove)
{
    const AufmassKontext kontext = m_sheet.Kontext();
    const AufmassRaster raster(kontext);
    GridCells grid = Fill({});
    // From the ditto row of 0 + 050 upwards: 0 + 050 is the upper bound and
    // the row to insert at, 0 + 000 the lower bound.
    const AufmassRaster::StationBounds bounds = raster.FindStationBounds(grid, 7);
    // Row 7 is a mi row under the ditto of 0 + 050; the search finds 0 + 050 on row 6 as the upper
    // bound and 0 + 000 above it as the lower bound.
    EXPECT_EQ(bounds.row, 6);
    EXPECT_FLOAT_EQ(bounds.upper, 0.05f);
    EXPECT_FLOAT_EQ(bounds.lower, 0.0f);
    const int count = raster.RoundToGroups(2);
    // Two rows round up to one whole group of three positions.
    EXPECT_EQ(count, 3);
    for (int i = 0; i < count; ++i)
        grid.InsertRow(bounds.row, grid.EmptyRow());
    // The inserted group gets the station halfway between the bounds, 0.025, written out in each
    // row.
    raster.FillStationGroups(grid, bounds, count);
    EXPECT_EQ(RowTexts(grid).mid(3, 4), QStringList({"|0 + 025|li|    |", "|0 + 025|mi|    |",
                                                     "|0 + 025|re|    |", "|0 + 050|li|    |"}));
    // Without a station above, the rows start a metre after 0.
    const AufmassRaster::StationBounds none = raster.FindStationBounds(GridCells(kAnzahl, 5, 3), 4);
    // On a grid with no station above the given row, the row itself is the insertion point.
    EXPECT_EQ(none.row, 4);
    EXPECT_FLOAT_EQ(none.upper, 0.0f);
}

TEST_F(AufmassRasterTest, RenumberRowsNumbersEveryRow)
{
    GridCells grid = Fill({});
    // Row 5 first carries the object mark instead of a number.
    grid.Cell(5, kNr).text = kObjektMarke.toString();
    AufmassRaster::RenumberRows(grid);
    EXPECT_EQ(grid.GetItemText(3, kNr), QStringLiteral("1"));
    // Numbering counts every row from the first: row 3 is 1 and row 5 is 3, which replaces the
    // object mark.
    EXPECT_EQ(grid.GetItemText(5, kNr), QStringLiteral("3"));
    EXPECT_TRUE(grid.IsItemReadOnly(5, kLage));
}

} // namespace
