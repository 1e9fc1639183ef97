/*
 * Builds the client editor's form: a caption label over three line edits for fields 0 to 2 of the
 * client table. Each edit is limited to 35 characters.
 */
#include "gui/masterdata/CDialogDbAg.h"

#include "core/masterdata/Wertelisten.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CDialogDbAg::CDialogDbAg(QWidget* parent, CDb* db)
    : CDialogDb(Wertelisten::Auftraggeber(), QStringLiteral("Auftraggeber bearbeiten"), db, parent)
{
    setObjectName(QStringLiteral("CDialogDbAg"));
    auto* layout = new QVBoxLayout(FormArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(AddLabel(QStringLiteral("Auftraggeber")));
    for (int line = 0; line < 3; ++line)
        layout->addWidget(AddLineEdit(line, 35));
}
