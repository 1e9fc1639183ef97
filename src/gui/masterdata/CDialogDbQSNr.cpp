#include "gui/masterdata/CDialogDbQSNr.h"

#include "core/masterdata/Wertelisten.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CDialogDbQSNr::CDialogDbQSNr(QWidget* parent, CDb* db)
    : CDialogDb(Wertelisten::QSNr(), QStringLiteral("Qualitätssicherungs-Nummern bearbeiten"), db, parent)
{
    setObjectName(QStringLiteral("CDialogDbQSNr"));
    auto* layout = new QVBoxLayout(FormArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(AddLabel(QStringLiteral("Qualitätssicherungs-Nr.")));
    layout->addWidget(AddLineEdit(0));
    setMinimumWidth(360);
}
