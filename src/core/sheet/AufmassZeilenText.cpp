/*
 * Splits a pasted line at tabs and fills only the cells that m_editable allows, from column
 * kStation up to the smaller of the row's width and kAnzahl; every column but the position takes
 * its field unchanged, and the position goes through the scheme.
 */
#include "core/sheet/AufmassZeilenText.h"

#include <QList>

#include <algorithm>

using namespace AufmassSpalte;

AufmassZeilenText::AufmassZeilenText(const AufmassKontext& kontext)
    : m_k(kontext), m_editable(AufmassZeile(kontext).EditableColumns(false, true))
{
}

void AufmassZeilenText::Lies(QStringView line, std::span<GridCell> cells) const
{
    const QList<QStringView> fields = line.split(u'\t');
    const int columns = std::min(static_cast<int>(cells.size()), kAnzahl);
    for (int column = kStation; column < columns; ++column) {
        if (!m_editable[static_cast<size_t>(column)])
            continue;
        // Field 0 belongs to column 1; value() gives an empty view past the last field, so a short
        // line leaves the remaining cells empty.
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
    // A position the scheme knows takes its spelling and clears the mark; an unknown one keeps the
    // pasted text and is marked.
    const std::optional<QString> lage = m_k.SchemePosition(field);
    cell.text = lage.value_or(field.toString());
    cell.marked = !lage;
}
