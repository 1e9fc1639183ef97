/*
 * Editing dialog for the TPD value list. It lays out a two-column grid with the Vorschrift and
 * Fassung labels above their edits; the Fassung edit is centred and at most 90 pixels wide.
 */
#include "dialogs/CDialogDbTPD.h"

#include "masterdata/Wertelisten.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CDialogDbTPD::CDialogDbTPD(QWidget* parent, CDb* db)
    : CDialogDb(Wertelisten::TPD(), QStringLiteral("TPD"), db, parent)
{
    setObjectName(QStringLiteral("CDialogDbTPD"));
    auto* layout = new QGridLayout(FormArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(AddLabel(QStringLiteral("Vorschrift")), 0, 0);
    layout->addWidget(AddLabel(QStringLiteral("Fassung")), 0, 1);
    layout->addWidget(AddLineEdit(0), 1, 0);
    QLineEdit* fassung = AddLineEdit(1, 0, Qt::AlignHCenter);
    fassung->setMaximumWidth(90);
    layout->addWidget(fassung, 1, 1);
    // Only column 0 takes extra width, so widening the dialog grows the Vorschrift edit alone.
    layout->setColumnStretch(0, 1);
    setMinimumWidth(420);
}
