// Row commands of the sheet's grid (delete, cut and paste, paste,
// duplicate, empty rows) keep the station of every row they do not touch:
// after the store each measurement has the station it had.

#include "core/db/CDb.h"
#include "core/model/StringHelpers.h"
#include "core/sheet/AufmassRaster.h"
#include "core/sheet/AufmassSpeicher.h"
#include "core/sheet/AufmassZeile.h"
#include "core/sheet/AufmassZeilenStationen.h"
#include "SheetFixture.h"
#include "SheetGrid.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace AufmassSpalte;

// Each test fills the database with nine measurements, loads them into a grid as the sheet does,
// applies row commands, and then stores the grid through CollectRows and AufmassSpeicher.
class AufmassZeilenStationenTest : public SheetFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first because AddRows writes through the fixture's database.
        SheetFixture::SetUp();
        SetUserDecimalSeparator(QLatin1Char(','));
        AddRows();
    }
    void TearDown() override { SetUserDecimalSeparator(QChar()); }

    // Three stations of three positions: rows 3..11, the station text in
    // rows 3, 6 and 9, ditto marks below them.
    void AddRows()
    {
        // Both tables are emptied so that each call, once per case, starts again from exactly nine
        // measurements.
        Sql(QStringLiteral("DELETE FROM Messung"));
        Sql(QStringLiteral("DELETE FROM Messpunkt"));
        const char* lagen[] = {"li", "mi", "re"};
        // For i = 4 this gives number 5, station 4 / 3 × 0.05 = 0.05, position lagen[1] = "mi" and
        // first value 5.
        for (int i = 0; i < 9; ++i)
            AddMessung(kSheet, static_cast<float>(i + 1), 0.05f * static_cast<float>(i / 3),
                       lagen[i % 3], {static_cast<float>(i + 1), 0, 0, 0, 0});
    }

    void Load()
    {
        // Bauleistung, sheet and positions are read again from the database so that the context
        // matches what was stored.
        m_bauleistung = ReadBauleistung();
        m_blatt = ReadSheet();
        m_lza = ReadLza();
        m_db.ReloadObjekte(kWorkItem);
        const AufmassKontext kontext(m_bauleistung, m_blatt, m_lza);
        const AufmassRaster raster(kontext);
        // The grid gets the stored measurements, the work item's objects and the planned row count
        // for those objects.
        m_grid = raster.Fill(ReadMessungen(), m_db.m_Objekte,
                             raster.PlannedRowCount(m_db.GetObjektCount()));
    }

    // Stores the grid as "OK" does.
    bool StoreGrid()
    {
        const AufmassKontext kontext(m_bauleistung, m_blatt, m_lza);
        std::vector<CMessung> zeilen;
        AufmassZeile::Ablehnung fehler;
        // The && means Store runs only if CollectRows accepted every row.
        return AufmassZeile(kontext).CollectRows(m_grid, zeilen, fehler)
               && AufmassSpeicher(m_db, kWorkItem).Store(m_blatt, false, zeilen);
    }

    // The cells are copied out, so the row survives its own removal from the grid in a
    // cut-and-paste case.
    GridRow CopyOf(int row)
    {
        const std::span<GridCell> cells = m_grid.Row(row);
        return GridRow(cells.begin(), cells.end());
    }

    // The result is an empty row carrying only a station, a position and a first value, as if they
    // had been typed.
    GridRow Typed(const QString& station, const QString& lage, const QString& wert)
    {
        GridRow cells = m_grid.EmptyRow();
        cells[kStation].text = station;
        cells[kLage].text = lage;
        cells[kWert1].text = wert;
        return cells;
    }

    CBauleistung m_bauleistung;
    CAufmassblatt m_blatt;
    LZAList m_lza;
    GridCells m_grid;
};

TEST_F(AufmassZeilenStationenTest, EveryMeasurementKeepsItsStation)
{
    // Each text is the station in km, the position, the five values, and after "|" the remark.
    const QStringList alle = {"0 li 1 0 0 0 0|",    "0 mi 2 0 0 0 0|",    "0 re 3 0 0 0 0|",
                              "0.05 li 4 0 0 0 0|", "0.05 mi 5 0 0 0 0|", "0.05 re 6 0 0 0 0|",
                              "0.1 li 7 0 0 0 0|",  "0.1 mi 8 0 0 0 0|",  "0.1 re 9 0 0 0 0|"};
    // removeOne drops one matching entry per text and keeps the order of alle.
    const auto without = [&alle](QStringList weg) {
        QStringList rest = alle;
        for (const QString& text : weg)
            rest.removeOne(text);
        return rest;
    };
    // The extra entries are sorted in together with alle.
    const auto with = [&alle](QStringList dazu) {
        QStringList mehr = alle + dazu;
        mehr.sort();
        return mehr;
    };
    struct Case
    {
        const char* name;
        std::function<void()> command;
        QStringList expected;
    };
    const Case cases[] = {
        {"the row carrying the station deleted",
         [this] { AufmassZeilenStationen::RemoveRows(m_grid, {6}); },
         without({"0.05 li 4 0 0 0 0|"})},
        {"two rows deleted at once",
         [this] { AufmassZeilenStationen::RemoveRows(m_grid, {7, 6}); },
         without({"0.05 li 4 0 0 0 0|", "0.05 mi 5 0 0 0 0|"})},
        {"the first rows of two stations deleted",
         [this] { AufmassZeilenStationen::RemoveRows(m_grid, {3, 9}); },
         without({"0 li 1 0 0 0 0|", "0.1 li 7 0 0 0 0|"})},
        {"the row carrying the station cut and pasted above a ditto row",
         [this] {
             GridRow cut = CopyOf(6);
             AufmassZeilenStationen::RemoveRows(m_grid, {6});
             std::vector<GridRow> rows;
             rows.push_back(std::move(cut));
             // Above "mi" of 0 + 100, which moved up to row 9.
             AufmassZeilenStationen::InsertRows(m_grid, 9, std::move(rows));
         },
         alle},
        {"a row with a station of its own pasted above a ditto row",
         [this] {
             std::vector<GridRow> rows;
             // The pasted row has its own station, 0 + 150. The ditto rows that follow it must
             // keep 0.05 and not take 0.15.
             rows.push_back(Typed(QStringLiteral("0 + 150"), QStringLiteral("li"), QStringLiteral("10")));
             AufmassZeilenStationen::InsertRows(m_grid, 7, std::move(rows));
         },
         with({"0.15 li 10 0 0 0 0|"})},
        {"a ditto row duplicated",
         [this] {
             std::vector<GridRow> rows;
             rows.push_back(CopyOf(7));
             AufmassZeilenStationen::InsertRows(m_grid, 7, std::move(rows));
         },
         with({"0.05 mi 5 0 0 0 0|"})},
        {"empty rows inserted above a ditto row",
         [this] {
             const AufmassKontext kontext(m_bauleistung, m_blatt, m_lza);
             const AufmassRaster raster(kontext);
             // The empty rows go in at the row FindStationBounds returns for row 7. The count of
             // rows comes from RoundToGroups(1).
             const AufmassRaster::StationBounds bounds = raster.FindStationBounds(m_grid, 7);
             const int count = raster.RoundToGroups(1);
             std::vector<GridRow> rows(static_cast<size_t>(count), m_grid.EmptyRow());
             AufmassZeilenStationen::InsertRows(m_grid, bounds.row, std::move(rows));
             // FillStationGroups fills the inserted rows. They hold no values, so the stored set
             // is still alle.
             raster.FillStationGroups(m_grid, bounds, count);
         },
         alle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The database and the grid are rebuilt for each case, because every command changes
        // m_grid.
        AddRows();
        Load();
        c.command();
        ASSERT_TRUE(StoreGrid());
        EXPECT_EQ(Contents(ReadMessungen()), c.expected);
        EXPECT_TRUE(m_messages.Shown().empty());
    }
}

// A row the user emptied (station, values and remark; values of 0 show
// nothing but stay hidden in it) gets no station back when the row above it
// goes: it stays no measurement.
TEST_F(AufmassZeilenStationenTest, AnEmptiedRowStaysEmptiedWhenTheRowAboveGoes)
{
    // LfdNr 5 is row 7 (0.05 mi). With Schicht1 at 0, its values show nothing.
    Sql(QStringLiteral("UPDATE Messung SET Schicht1 = 0 WHERE LfdNr = 5"));
    Load();
    // Clearing the shown station is the last step needed for row 7 to count as emptied.
    m_grid.SetItemTextMarked(7, kStation, QString());
    ASSERT_TRUE(AufmassZeile::IsEmptied(m_grid, 7));
    // After row 6 is removed, the emptied row moves up to row 6. It must not take the station text
    // that row 6 hands down.
    AufmassZeilenStationen::RemoveRows(m_grid, {6});
    EXPECT_TRUE(AufmassZeile::IsEmptied(m_grid, 6));
    ASSERT_TRUE(StoreGrid());
    const QStringList texte = Contents(ReadMessungen());
    // Of the nine measurements, the removed row and the emptied one go, which leaves seven.
    EXPECT_EQ(texte.size(), 7);
    EXPECT_FALSE(texte.join(u' ').contains(QStringLiteral("0.05 mi"))) << texte.join(u' ').toStdString();
}

// A deleted station row hands its text to the row below that showed the
// ditto mark; a row that takes its station from above but keeps it shows
// the mark still.
TEST_F(AufmassZeilenStationenTest, TheStationTextGoesToTheNextDittoRow)
{
    Load();
    ASSERT_EQ(m_grid.GetItemText(7, kStation), kDitto.toString());
    AufmassZeilenStationen::RemoveRows(m_grid, {6});
    EXPECT_EQ(m_grid.GetItemText(6, kStation), QStringLiteral("0 + 050"));
    EXPECT_EQ(m_grid.GetItemText(7, kStation), kDitto.toString());
    std::vector<GridRow> rows;
    rows.push_back(CopyOf(4));
    // The copy of row 4 goes in at row 4. The original moves to row 5 and still takes its station
    // from above.
    AufmassZeilenStationen::InsertRows(m_grid, 4, std::move(rows));
    EXPECT_EQ(m_grid.GetItemText(5, kStation), kDitto.toString());
    // Blank rows stay blank.
    const int last = m_grid.GetRowCount() - 1;
    AufmassZeilenStationen::RemoveRows(m_grid, {last - 1});
    EXPECT_TRUE(AufmassZeilenStationen::IsBlankRow(m_grid, last - 1));
}

} // namespace
