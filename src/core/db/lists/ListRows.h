#pragma once
// The rows of the record lists as they are shown: per row the record id, the
// cell texts and the sort keys, all taken when the rows are read, so sorting
// by a column never reads the database again.

#include <QString>
#include <QStringList>
#include <Qt>

#include <vector>

// How a column sorts: its texts ignoring letter case, its numeric keys (ids,
// running numbers, stations, days), or not at all (the order stays).
enum class ListSortKey { None, Text, Number };

struct ListColumn
{
    QString header;
    Qt::Alignment alignment;
    int width = 0; // pixels
    ListSortKey sortKey = ListSortKey::None;
};

struct ListRow
{
    int id = -1;
    QStringList texts;       // one per column
    std::vector<double> keys; // one per column; read only for Number columns
};

// The row order after a stable sort by the column: positions into rows, in
// their new order. Rows whose keys are equal keep their order, in either
// direction. A column outside the table keeps the order.
std::vector<int> SortedRowOrder(const std::vector<ListRow>& rows,
                                const std::vector<ListColumn>& columns, int column,
                                bool ascending);

// A remark shown in one list line: its line breaks become blanks.
QString SingleLine(QString text);
