#pragma once
// The deduction rows of the partial-area page as a table: station, running
// number and the partial area of each layer column. A cell exists where the
// row falls short of the layer's limit; it can be edited while the layer is
// chosen, and only a value above 0 is taken.

#include <QAbstractTableModel>

class AbzugTeilflaechen;

class CAbzugZeilenModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Spalte { kStation, kLfdNr, kErsteFlaeche };
    static constexpr int kSpalten = 8;

    explicit CAbzugZeilenModel(AbzugTeilflaechen& teilflaechen, QObject* parent = nullptr);

    // The deduction slot of a table column; -1 for station and running number.
    static int SlotOfColumn(int column);
    static int ColumnOfSlot(int slot);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Opens the partial areas (builds the deduction rows anew).
    void Oeffne();
    // Areas or chosen layers changed.
    void Refresh();

private:
    bool IsZelle(const QModelIndex& index) const;

    AbzugTeilflaechen& m_Teilflaechen;
};
