/*
 * Builds the place-name form: a caption label over one line edit without a length limit for field
 * 0. The dialog is kept at least 360 pixels wide.
 */
#include "gui/masterdata/CDialogDbOrt.h"

#include "core/masterdata/Wertelisten.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CDialogDbOrt::CDialogDbOrt(QWidget* parent, CDb* db)
    : CDialogDb(Wertelisten::Ort(), QStringLiteral("Ortsbezeichnungen für Aufmaßblätter bearbeiten"), db, parent)
{
    setObjectName(QStringLiteral("CDialogDbOrt"));
    auto* layout = new QVBoxLayout(FormArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(AddLabel(QStringLiteral("Ort")));
    layout->addWidget(AddLineEdit(0));
    setMinimumWidth(360);
}
