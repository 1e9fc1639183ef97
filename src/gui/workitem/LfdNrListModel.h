#pragma once
// The running numbers a billing-area list offers, as an item model: each
// row shows its number and carries it as item data (Qt::UserRole). A refill
// replaces all rows at once, which keeps lists of many thousand points quick.

#include <QAbstractListModel>

#include <vector>

class LfdNrListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Shows the numbers of `all` from low to high, in their order. The rows
    // keep their storage from one refill to the next, so a list refilled
    // with many thousand numbers allocates only when it holds more than
    // ever before.
    void SetNumbers(const std::vector<int>& all, int low, int high);
    // The row of the number, -1 when the list lacks it: what QComboBox::findData
    // finds, without a text and a variant for every row.
    int RowOf(int number) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<int> m_numbers;
};
