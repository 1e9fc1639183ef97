#include "core/sheet/AufmassZeilenText.h"

#include <QList>

using namespace AufmassSpalte;

void AufmassZeilenText::Lies(QStringView line, std::span<GridCell> cells) const
{
    const QList<QStringView> fields = line.split(u'\t');
    const int columns = static_cast<int>(cells.size());
    for (int column = kStation; column < columns; ++column) {
        if (column >= kFS && column <= kDS)
            continue;
        const QStringView field = fields.value(column - 1);
        GridCell& cell = cells[static_cast<size_t>(column)];
        if (column == kLage)
            ReadPosition(field, cell);
        else
            cell.text = field.toString();
    }
}

void AufmassZeilenText::ReadPosition(QStringView field, GridCell& cell) const
{
    // Blanks alone name no position, as an empty cell does.
    if (field.trimmed().isEmpty()) {
        cell.text.clear();
        return;
    }
    const std::optional<QString> lage = m_k.SchemePosition(field);
    cell.text = lage.value_or(field.toString());
    cell.marked = !lage;
}
