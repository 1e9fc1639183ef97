/*
 * Builds the contractor editor's form: a caption label over three line edits for fields 0 to 2 of
 * the contractor table. Each edit is limited to 35 characters.
 */
#include "gui/masterdata/CDialogDbAn.h"

#include "core/masterdata/Wertelisten.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CDialogDbAn::CDialogDbAn(QWidget* parent, CDb* db)
    : CDialogDb(Wertelisten::Auftragnehmer(), QStringLiteral("Auftragnehmer bearbeiten"), db, parent)
{
    setObjectName(QStringLiteral("CDialogDbAn"));
    auto* layout = new QVBoxLayout(FormArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(AddLabel(QStringLiteral("Auftragnehmer")));
    for (int line = 0; line < 3; ++line)
        layout->addWidget(AddLineEdit(line, 35));
}
