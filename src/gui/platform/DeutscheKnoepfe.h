#pragma once
// The buttons of a message box: the seam's buttons and answers as Qt's
// standard buttons (QMessageBox's have the same values), and their German
// texts whatever the system's language or Qt's own translations installed.

#include "core/platform/MessageBox.h"

#include <QAbstractButton>
#include <QDialogButtonBox>

#include <utility>

// `knopf` gives the button of a standard button, or null where there is none.
template <class Knopf>
void DeutscheKnoepfe(Knopf knopf)
{
    const std::pair<QDialogButtonBox::StandardButton, const char*> texte[] = {
        {QDialogButtonBox::Ok, "OK"}, {QDialogButtonBox::Cancel, "Abbrechen"},
        {QDialogButtonBox::Yes, "&Ja"}, {QDialogButtonBox::No, "&Nein"}};
    for (const auto& [button, text] : texte) {
        if (QAbstractButton* gezeigt = knopf(button))
            gezeigt->setText(QString::fromUtf8(text));
    }
}

inline QDialogButtonBox::StandardButtons Knoepfe(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return QDialogButtonBox::Ok;
    case MsgButtons::OkCancel: return QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    case MsgButtons::YesNo: return QDialogButtonBox::Yes | QDialogButtonBox::No;
    case MsgButtons::YesNoCancel: return QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel;
    }
    return QDialogButtonBox::Ok;
}

inline MsgAnswer AntwortVon(int button)
{
    switch (button) {
    case QDialogButtonBox::Yes: return MsgAnswer::Yes;
    case QDialogButtonBox::No: return MsgAnswer::No;
    case QDialogButtonBox::Ok: return MsgAnswer::Ok;
    default: return MsgAnswer::Cancel;
    }
}
