#pragma once
// The buttons of a message box speak German whatever the system's language
// or Qt's own translations installed.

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
