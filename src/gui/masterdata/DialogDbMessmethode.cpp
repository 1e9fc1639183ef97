/*
 * Builds the measuring-method form: a caption label over one line edit without a length limit for
 * field 0. The dialog is kept at least 360 pixels wide.
 */
#include "gui/masterdata/DialogDbMessmethode.h"

#include "core/masterdata/Wertelisten.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

DialogDbMessmethode::DialogDbMessmethode(QWidget* parent, CDb* db)
    : CDialogDb(Wertelisten::Messmethode(), QStringLiteral("Messmethoden bearbeiten"), db, parent)
{
    setObjectName(QStringLiteral("DialogDbMessmethode"));
    auto* layout = new QVBoxLayout(FormArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(AddLabel(QStringLiteral("Messmethode")));
    layout->addWidget(AddLineEdit(0));
    setMinimumWidth(360);
}
