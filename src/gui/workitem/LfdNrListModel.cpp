#include "gui/workitem/LfdNrListModel.h"

#include <algorithm>

void LfdNrListModel::SetNumbers(std::vector<int> numbers)
{
    beginResetModel();
    m_numbers = std::move(numbers);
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
