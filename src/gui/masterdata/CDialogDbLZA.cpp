/*
 * Builds the position-scheme form: one line edit without a length limit for field 0. Eight pixels
 * below it sits a fixed hint on how to separate and name the positions.
 */
#include "gui/masterdata/CDialogDbLZA.h"

#include "core/masterdata/Wertelisten.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CDialogDbLZA::CDialogDbLZA(QWidget* parent, CDb* db)
    : CDialogDb(Wertelisten::LageZurAchse(),
                QStringLiteral("\"Lage zur Achse\" Typen bearbeiten"), db, parent)
{
    setObjectName(QStringLiteral("CDialogDbLZA"));
    auto* layout = new QVBoxLayout(FormArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(AddLabel(QStringLiteral("Lage zur Achse")));
    layout->addWidget(AddLineEdit(0));
    layout->addSpacing(8);
    layout->addWidget(AddLabel(QStringLiteral("Hinweis:")));
    QLabel* hint = AddLabel(QStringLiteral(
        "Die einzelnen \"Lagen\" müssen durch ein Semikolon getrennt werden.\n(Bsp.: \" li ; mi ; re "
        "\")\nDie einzelnen \"Lagen\" dürfen keine gleichlautenden Bezeichnungen haben. \n(Statt "
        "\"re; mi; mi; li\" besser \"re; mi1; mi2; li\")"));
    // The object name lets this hint label be found by name among the dialog's children, apart
    // from the form's other labels.
    hint->setObjectName(QStringLiteral("hinweis"));
    layout->addWidget(hint);
}
