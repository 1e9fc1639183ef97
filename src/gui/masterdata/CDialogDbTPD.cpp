/*
 * Builds the TP D form from the shared name and edition fields (0 and 1) alone, at least 420
 * pixels wide.
 */
#include "gui/masterdata/CDialogDbTPD.h"

#include "core/masterdata/Wertelisten.h"

#include <QVBoxLayout>

CDialogDbTPD::CDialogDbTPD(QWidget* parent, CDb* db)
    : CDialogDb(Wertelisten::TPD(), QStringLiteral("TPD"), db, parent)
{
    setObjectName(QStringLiteral("CDialogDbTPD"));
    auto* layout = new QVBoxLayout(FormArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(AddVorschriftFassung());
    setMinimumWidth(420);
}
