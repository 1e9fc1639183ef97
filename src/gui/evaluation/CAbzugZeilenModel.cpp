/*
 * Shows the deduction rows held by AbzugTeilflaechen as an eight-column table. Columns 0 and 1
 * give station and running number. Columns 2 to 7 map through kSlotDerSpalte to a deduction slot,
 * whose cell text, editability and stored value all come from AbzugTeilflaechen. Edits go straight
 * through SetZelle. Oeffne rebuilds the rows inside a model reset, while Refresh only repaints the
 * area columns after the areas or the chosen layers change.
 */
#include "gui/evaluation/CAbzugZeilenModel.h"

#include "core/evaluation/AbzugSlots.h"
#include "core/evaluation/AbzugTeilflaechen.h"

#include <QBrush>
#include <QPalette>

namespace {

// Layer columns from the left and the slot each shows.
constexpr int kSlotDerSpalte[] = {kSlotTS, kSlotTS2, kSlotBS, kSlotDS, kSlotDecke, kSlotGesamt};
// Headers for all eight columns, indexed by column; the last six line up with kSlotDerSpalte.
constexpr const char* kKoepfe[] = {"Station", "LfdNr", "Tragschicht 1", "Tragschicht 2",
                                   "Binderschicht", "Deckschicht", "Decke", "Decke + TS"};

} // namespace

CAbzugZeilenModel::CAbzugZeilenModel(AbzugTeilflaechen& teilflaechen, QObject* parent)
    : QAbstractTableModel(parent), m_Teilflaechen(teilflaechen)
{
}

int CAbzugZeilenModel::SlotOfColumn(int column)
{
    // Example: column 4 gives kSlotDerSpalte[2], which is kSlotBS; columns 0, 1 and 8 give -1.
    return column >= kErsteFlaeche && column < kSpalten ? kSlotDerSpalte[column - kErsteFlaeche] : -1;
}

int CAbzugZeilenModel::ColumnOfSlot(int slot)
{
    // A linear search over the six area columns; a slot that no column shows gives -1.
    for (int c = kErsteFlaeche; c < kSpalten; ++c) {
        if (SlotOfColumn(c) == slot)
            return c;
    }
    return -1;
}

int CAbzugZeilenModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Teilflaechen.GetZeilenCount();
}

int CAbzugZeilenModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kSpalten;
}

bool CAbzugZeilenModel::IsZelle(const QModelIndex& index) const
{
    // The row is checked against the current count, so an index kept from before Oeffne that now
    // lies past the last row is refused.
    return index.isValid() && index.model() == this && index.row() < rowCount()
           && index.column() < kSpalten;
}

QVariant CAbzugZeilenModel::data(const QModelIndex& index, int role) const
{
    if (!IsZelle(index))
        return {};
    const int zeile = index.row();
    const int slot = SlotOfColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (index.column() == kStation)
            return m_Teilflaechen.GetStation(zeile);
        if (index.column() == kLfdNr)
            return m_Teilflaechen.GetLfdNr(zeile);
        // A row with no cell for this slot shows an empty text; the station and running number
        // columns have slot -1 but return above.
        return m_Teilflaechen.HasZelle(zeile, slot) ? m_Teilflaechen.GetZelle(zeile, slot) : QString();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::BackgroundRole:
        // A cell that cannot be edited looks like a read-only field.
        if (slot >= 0 && !m_Teilflaechen.IsZelleEditierbar(zeile, slot))
            return QPalette().brush(QPalette::Window);
        return {};
    default:
        return {};
    }
}

QVariant CAbzugZeilenModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= kSpalten)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromUtf8(kKoepfe[section]);
}

Qt::ItemFlags CAbzugZeilenModel::flags(const QModelIndex& index) const
{
    if (!IsZelle(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int slot = SlotOfColumn(index.column());
    if (slot >= 0 && m_Teilflaechen.IsZelleEditierbar(index.row(), slot))
        f |= Qt::ItemIsEditable;
    return f;
}

bool CAbzugZeilenModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only edits reach AbzugTeilflaechen; flags never makes the station or running number columns
    // editable, so their slot of -1 does not arrive here through a view.
    if (role != Qt::EditRole || !IsZelle(index))
        return false;
    const bool genommen =
        m_Teilflaechen.SetZelle(index.row(), SlotOfColumn(index.column()), value.toString());
    // Also a refused value is shown again: the cell gets its previous text back.
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return genommen;
}

void CAbzugZeilenModel::Oeffne()
{
    // The reset brackets Open because the number of rows can change; views drop their indexes and
    // read the rows anew.
    beginResetModel();
    m_Teilflaechen.Open();
    endResetModel();
}

void CAbzugZeilenModel::Refresh()
{
    // Only the area columns are announced, since station and running number do not change here;
    // with no rows there is no valid index to give.
    if (rowCount() > 0)
        emit dataChanged(index(0, kErsteFlaeche), index(rowCount() - 1, kSpalten - 1));
}
