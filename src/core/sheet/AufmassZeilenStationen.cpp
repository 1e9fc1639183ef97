#include "core/sheet/AufmassZeilenStationen.h"

#include "core/sheet/AufmassKontext.h"
#include "core/sheet/AufmassZeile.h"

#include <algorithm>

using namespace AufmassSpalte;

namespace {

// A row whose station a change of the rows above could move, with the
// station text it stands for now.
struct Gehalten
{
    int row = -1;
    QString station;
};

// An emptied row keeps no station: given one, it would stand for a
// measurement again.
bool IsWatched(const GridAccess& grid, int row)
{
    return row >= grid.GetFixedRowCount() && row < grid.GetRowCount()
           && !AufmassZeilenStationen::IsBlankRow(grid, row) && !AufmassZeile::IsEmptied(grid, row);
}

Gehalten Watch(const GridAccess& grid, int row)
{
    return Gehalten{row, AufmassZeile::ResolveStationText(grid, row)};
}

// Gives the row its station's text where it would now stand for another.
void Keep(GridAccess& grid, int row, const QString& station)
{
    if (AufmassZeile::ResolveStationText(grid, row) == station)
        return;
    grid.SetItemTextMarked(row, kStation, station);
    grid.SetItemStoredText(row, kStation, station);
}

} // namespace

bool AufmassZeilenStationen::IsBlankRow(const GridAccess& grid, int row)
{
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
        if (!grid.GetItemStoredText(row, column).isEmpty())
            return false;
        // Column 0 holds the row's number, which is no content.
        if (column > kNr && !grid.GetItemText(row, column).isEmpty())
            return false;
    }
    return true;
}

void AufmassZeilenStationen::RemoveRows(GridAccess& grid, std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&grid](int row) {
                                  return row < grid.GetFixedRowCount() || row >= grid.GetRowCount();
                              }),
               rows.end());
    // Only the first row below each run of removed rows can lose the row
    // its station comes from; the rows below it read theirs through it.
    std::vector<Gehalten> gehalten;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int below = rows[i] + 1;
        const bool runEnds = i + 1 == rows.size() || rows[i + 1] != below;
        if (runEnds && IsWatched(grid, below))
            gehalten.push_back(Watch(grid, below));
    }
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        grid.RemoveGridRow(*it);
    for (const Gehalten& halten : gehalten) {
        const auto removedAbove = std::lower_bound(rows.begin(), rows.end(), halten.row) - rows.begin();
        Keep(grid, halten.row - static_cast<int>(removedAbove), halten.station);
    }
}

void AufmassZeilenStationen::InsertRows(GridAccess& grid, int row, std::vector<GridRow> rows)
{
    const bool watched = IsWatched(grid, row);
    const Gehalten pushed = watched ? Watch(grid, row) : Gehalten{};
    const int count = static_cast<int>(rows.size());
    for (int i = 0; i < count; ++i)
        grid.InsertGridRow(row + i, std::move(rows[static_cast<size_t>(i)]));
    if (watched)
        Keep(grid, row + count, pushed.station);
}
