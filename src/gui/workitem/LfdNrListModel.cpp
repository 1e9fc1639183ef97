/*
 * Holds running numbers within an inclusive range as a flat list model, in their given order; data
 * shows each as text and gives it as an int under Qt::UserRole.
 */
#include "gui/workitem/LfdNrListModel.h"

#include <algorithm>

void LfdNrListModel::SetNumbers(const std::vector<int>& all, int low, int high)
{
    beginResetModel();
    m_numbers.resize(all.size());
    // copy_if packs the in-range numbers at the front and erase drops the unused tail: {5, 2, 9}
    // with 3 to 9 leaves {5, 9}.
    const auto end = std::copy_if(all.begin(), all.end(), m_numbers.begin(),
                                  [low, high](int number) { return low <= number && number <= high; });
    m_numbers.erase(end, m_numbers.end());
    endResetModel();
}

int LfdNrListModel::RowOf(int number) const
{
    const auto found = std::find(m_numbers.begin(), m_numbers.end(), number);
    return found == m_numbers.end() ? -1 : static_cast<int>(found - m_numbers.begin());
}

int LfdNrListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_numbers.size());
}

QVariant LfdNrListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int number = m_numbers[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QString::number(number);
    case Qt::UserRole:
        return number;
    default:
        return {};
    }
}
