/*
 * Builds the conflict dialog: a text naming the three ways out, and one button for each. Each
 * button handler sets m_nResult and closes with accept, so the caller reads the answer from
 * m_nResult and not from exec's return value. A handler that returns early leaves the dialog open
 * and m_nResult as it was. Renaming opens CDialogBMUmbenennen as a nested modal dialog and keeps
 * its name in m_strNeuerName; replacing first asks for confirmation in a message box.
 */
#include "gui/exchange/CDialogBMVorhanden.h"

#include "gui/exchange/CDialogBMUmbenennen.h"
#include "core/platform/MessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives the button an object name, so that findChild can find it by that name.
QPushButton* Button(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

CDialogBMVorhanden::CDialogBMVorhanden(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CDialogBMVorhanden"));
    setWindowTitle(QStringLiteral("Namenskonflikt bei Import"));

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral("Eine vorhandene Baumaßnahme hat den gleichen Namen wie die "
                                            "Baumaßnahme, die importiert werden soll."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    layout->addSpacing(6);
    layout->addWidget(new QLabel(QStringLiteral("Es gibt mehrere Möglichkeiten diesen Konflikt aufzulösen:"), this));
    auto* options = new QVBoxLayout;
    options->setContentsMargins(12, 0, 0, 0);
    options->addWidget(new QLabel(QStringLiteral("- Die zu importierende Baumaßnahme wird umbenannt."), this));
    options->addWidget(new QLabel(
        QStringLiteral("- Die vorhandene Baumaßnahme wird durch die Import-Baumaßnahme ersetzt."), this));
    options->addWidget(new QLabel(
        QStringLiteral(" (VORSICHT: Die vorhandene Baumaßnahme wird dabei kompett gelöscht!)"), this));
    options->addWidget(new QLabel(QStringLiteral("- Der Import wird abgebrochen."), this));
    layout->addLayout(options);
    layout->addSpacing(6);
    layout->addWidget(new QLabel(QStringLiteral("Wie soll verfahren werden?"), this));

    m_umbenennen = Button(QStringLiteral("Import umbenennen"), "umbenennen", this);
    m_ersetzen = Button(QStringLiteral("Baumaßnahme ersetzen"), "ersetzen", this);
    m_abbrechen = Button(QStringLiteral("Import abbrechen"), "abbrechen", this);
    // Rename is the default, so Enter picks the way that deletes nothing.
    m_umbenennen->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_umbenennen);
    buttons->addWidget(m_ersetzen);
    buttons->addWidget(m_abbrechen);
    buttons->addStretch();
    layout->addSpacing(6);
    layout->addLayout(buttons);

    connect(m_umbenennen, &QPushButton::clicked, this, &CDialogBMVorhanden::OnRename);
    connect(m_ersetzen, &QPushButton::clicked, this, &CDialogBMVorhanden::OnReplace);
    connect(m_abbrechen, &QPushButton::clicked, this, &CDialogBMVorhanden::OnCancelImport);
    m_umbenennen->setFocus();
}

void CDialogBMVorhanden::OnRename()
{
    CDialogBMUmbenennen rename(this);
    // The import's name goes in as both the old and the new name: the user edits the proposal, and
    // the rename dialog refuses it unchanged.
    rename.m_strAlt = m_strNeuerName;
    rename.m_strNeu = m_strNeuerName;
    // Cancelling the rename returns to this dialog, so another way can be chosen.
    if (rename.exec() != QDialog::Accepted)
        return;
    // Only an accepted rename changes m_strNeuerName; e.g. "Bau A" typed as "Bau A neu" comes back
    // with m_nResult 0.
    m_strNeuerName = rename.m_strNeu;
    m_nResult = 0;
    accept();
}

void CDialogBMVorhanden::OnReplace()
{
    const MsgAnswer answer = ShowMessage(
        QStringLiteral("V O R S I C H T   ! ! !\n"
                       "\n"
                       "Vor dem Import der neuen Baumaßnahme wird die vorhandene\n"
                       "Baumaßnahme komplett aus der Datenbank gelöscht!\n"
                       "Alle Daten der vorhandenen Baumaßnahme gehen dabei verloren!\n"
                       "\n"
                       "Sind sie damit einverstanden?\n"),
        MsgIcon::Question, MsgButtons::YesNo);
    // Any answer but Yes leaves the dialog open and no result set.
    if (answer != MsgAnswer::Yes)
        return;
    m_nResult = 1;
    accept();
}

void CDialogBMVorhanden::OnCancelImport()
{
    // Closed with accept like the other ways, so only Escape or the close box leave m_nResult at
    // -1.
    m_nResult = 2;
    accept();
}
