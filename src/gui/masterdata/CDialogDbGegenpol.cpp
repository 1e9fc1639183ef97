/*
 * Builds the counter-pole form: a caption label over one line edit without a length limit for
 * field 0. The dialog is kept at least 360 pixels wide.
 */
#include "gui/masterdata/CDialogDbGegenpol.h"

#include "core/masterdata/Wertelisten.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CDialogDbGegenpol::CDialogDbGegenpol(QWidget* parent, CDb* db)
    : CDialogDb(Wertelisten::Gegenpol(), QStringLiteral("Gegenpol bearbeiten"), db, parent)
{
    setObjectName(QStringLiteral("CDialogDbGegenpol"));
    auto* layout = new QVBoxLayout(FormArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(AddLabel(QStringLiteral("Gegenpol")));
    layout->addWidget(AddLineEdit(0));
    setMinimumWidth(360);
}
