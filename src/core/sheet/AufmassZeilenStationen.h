#pragma once
// The rule every row command of the sheet's grid (delete, cut, insert,
// paste, duplicate, empty rows) follows: a row the command does not touch
// keeps the station it stands for. A row that shows the ditto mark or no
// station takes its station from the rows above it; when the rows above
// change, such a row with content gets the text of its station instead, so
// that no measurement moves to another station.

#include "core/sheet/GridCells.h"

#include <vector>

class AufmassZeilenStationen
{
public:
    // Removes the rows (grid rows, in any order).
    static void RemoveRows(GridAccess& grid, std::vector<int> rows);
    // Inserts the rows, in order, before `row` (at the end for the row count).
    static void InsertRows(GridAccess& grid, int row, std::vector<GridRow> rows);

    // The row shows nothing and hides nothing but its number.
    static bool IsBlankRow(const GridAccess& grid, int row);
};
