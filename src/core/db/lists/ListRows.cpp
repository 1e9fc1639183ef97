/*
 * Sorts list rows by one column without changing the rows. SortedRowOrder stable-sorts a list of
 * row positions, and SingleLine flattens remarks so they fit one-line cells.
 */
#include "core/db/lists/ListRows.h"

#include <algorithm>
#include <numeric>

std::vector<int> SortedRowOrder(const std::vector<ListRow>& rows,
                                const std::vector<ListColumn>& columns, int column,
                                bool ascending)
{
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    // A column outside the table, or a column marked None, gives the unchanged order, for example
    // 0,1,2 for three rows.
    if (column < 0 || column >= static_cast<int>(columns.size()))
        return order;
    const auto c = static_cast<size_t>(column);
    const ListSortKey kind = columns[c].sortKey;
    if (kind == ListSortKey::None)
        return order;
    // Negative, 0 or positive for row a against row b.
    auto compare = [&](int a, int b) {
        const ListRow& ra = rows[static_cast<size_t>(a)];
        const ListRow& rb = rows[static_cast<size_t>(b)];
        if (kind == ListSortKey::Text)
            return ra.texts[column].compare(rb.texts[column], Qt::CaseInsensitive);
        const double ka = ra.keys[c];
        const double kb = rb.keys[c];
        return ka < kb ? -1 : (kb < ka ? 1 : 0);
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int result = compare(a, b);
        // Descending flips the comparison instead of reversing the result, so rows with equal keys
        // keep their order in both directions.
        return ascending ? result < 0 : result > 0;
    });
    return order;
}

QString SingleLine(QString text)
{
    // "\r\n" is replaced first, so a Windows line break becomes one blank and not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}
