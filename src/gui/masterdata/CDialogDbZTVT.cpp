/*
 * Builds the ZTV T form: the shared name and edition fields (0 and 1), then a group box with one
 * row each for the largest shortfall of single values (field 2, in cm) and of the mean (field 3,
 * in %).
 */
#include "gui/masterdata/CDialogDbZTVT.h"

#include "core/masterdata/Wertelisten.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CDialogDbZTVT::CDialogDbZTVT(QWidget* parent, CDb* db)
    : CDialogDb(Wertelisten::ZTVT(), QStringLiteral("ZTVT"), db, parent)
{
    setObjectName(QStringLiteral("CDialogDbZTVT"));
    auto* layout = new QVBoxLayout(FormArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(AddVorschriftFassung());

    auto* group = new QGroupBox(QStringLiteral("Maximale Unterschreitung der vorgeschriebenen Werte:"),
                                FormArea());
    auto* values = new QGridLayout(group);
    const QString labels[] = {QStringLiteral("Einzelwerte der Einbaudicke:"),
                              QStringLiteral("Arithm. Mittel der Einbaudicke:")};
    const QString units[] = {QStringLiteral("cm"), QStringLiteral("%")};
    for (int row = 0; row < 2; ++row) {
        // Row 0 takes field 2 and row 1 takes field 3. Each edit is moved into the group box and
        // given a fixed width of 60 pixels.
        QLineEdit* value = AddLineEdit(2 + row, 0, Qt::AlignHCenter);
        value->setParent(group);
        value->setFixedWidth(60);
        values->addWidget(new QLabel(labels[row], group), row, 0);
        values->addWidget(new QLabel(QStringLiteral("max."), group), row, 1);
        values->addWidget(value, row, 2);
        values->addWidget(new QLabel(units[row], group), row, 3);
    }
    // Only the label column stretches, so "max.", the values and their units stay together beside
    // it.
    values->setColumnStretch(0, 1);
    layout->addWidget(group);
    setMinimumWidth(460);
}
