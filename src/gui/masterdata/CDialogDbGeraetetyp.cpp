/*
 * Builds the device-type form as labelled rows: three edits of at most 35 characters for fields 0
 * to 2, and a multi-line note for field 3.
 */
#include "gui/masterdata/CDialogDbGeraetetyp.h"

#include "core/masterdata/Wertelisten.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

CDialogDbGeraetetyp::CDialogDbGeraetetyp(QWidget* parent, CDb* db)
    : CDialogDb(Wertelisten::Geraetetyp(), QStringLiteral("Gegerätetypen bearbeiten"), db, parent)
{
    setObjectName(QStringLiteral("CDialogDbGeraetetyp"));
    auto* layout = new QFormLayout(FormArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addRow(AddLabel(QStringLiteral("Gerätetyp:")), AddLineEdit(0, 35));
    layout->addRow(AddLabel(QStringLiteral("Gerätename:")), AddLineEdit(1, 35));
    layout->addRow(AddLabel(QStringLiteral("Letzte Kalibrierung:")), AddLineEdit(2, 35));
    QPlainTextEdit* note = AddTextEdit(3);
    // The height is four text lines of the edit's font plus 12 pixels. With a 16-pixel line
    // spacing the note is 76 pixels high.
    note->setFixedHeight(note->fontMetrics().lineSpacing() * 4 + 12);
    layout->addRow(AddLabel(QStringLiteral("Hinweis:")), note);
}
