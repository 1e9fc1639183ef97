/*
 * Builds the rename dialog: a read-only field with the existing name and an editable one for the
 * new name, both filled from m_strAlt and m_strNeu each time the dialog is shown. OK goes through
 * accept, which copies the typed name into m_strNeu and then keeps the dialog open, with the focus
 * back in the new-name field, until that name is neither empty nor equal to the existing one.
 */
#include "gui/exchange/CDialogBMUmbenennen.h"

#include "core/model/LeererName.h"
#include "core/platform/MessageBox.h"
#include "gui/controls/Textfelder.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDialogBMUmbenennen::CDialogBMUmbenennen(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CDialogBMUmbenennen"));
    setWindowTitle(QStringLiteral("Baumaßnahme umbenennen"));

    m_alt = new QLineEdit(this);
    m_alt->setObjectName(QStringLiteral("alt"));
    m_alt->setReadOnly(true);
    // Click focus keeps the read-only field out of the tab order, while its text can still be
    // selected and copied.
    m_alt->setFocusPolicy(Qt::ClickFocus);
    m_neu = new QLineEdit(this);
    m_neu->setObjectName(QStringLiteral("neu"));

    auto* form = new QVBoxLayout;
    auto* altLabel = new QLabel(QStringLiteral("Name der vorhandenen Baumaßnahme"), this);
    altLabel->setBuddy(m_alt);
    auto* neuLabel = new QLabel(QStringLiteral("Name der zu importierenden Baumaßnahme"), this);
    neuLabel->setBuddy(m_neu);
    form->addWidget(altLabel);
    form->addWidget(m_alt);
    form->addSpacing(8);
    form->addWidget(neuLabel);
    form->addWidget(m_neu);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("abbrechen"));
    // Routed to the override, so that OK passes the checks; Cancel goes straight to reject.
    connect(buttons, &QDialogButtonBox::accepted, this, &CDialogBMUmbenennen::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(380);
}

void CDialogBMUmbenennen::showEvent(QShowEvent* event)
{
    // Filled here and not in the constructor, because the caller sets the strings after
    // constructing the dialog.
    m_alt->setText(m_strAlt);
    m_neu->setText(m_strNeu);
    // Selected, so that typing replaces the proposed name at once.
    m_neu->selectAll();
    m_neu->setFocus();
    QDialog::showEvent(event);
}

void CDialogBMUmbenennen::accept()
{
    // When TexteSchreibbar returns false, the dialog stays open and m_strNeu is untouched.
    if (!TexteSchreibbar(*this))
        return;
    // m_strNeu takes the typed text before the checks, so after a refused OK it holds the refused
    // name.
    m_strNeu = m_neu->text();
    // A project without a name is one the project dialog would not store.
    if (IstLeererName(m_strNeu)) {
        ShowMessage(QStringLiteral("Sie müssen der Baumaßnahme einen Namen geben!"), MsgIcon::Exclamation);
        m_neu->setFocus();
        return;
    }
    // The existing name is whatever the caller put in m_strAlt; an unchanged proposal is refused
    // here.
    if (m_strNeu == m_strAlt) {
        ShowMessage(QStringLiteral("Der Name der zu importierenden Baumaßnahme muss sich\n"
                                   "vom Namen der vorhandenen Baumaßnahme unterscheiden!"));
        m_neu->setFocus();
        return;
    }
    QDialog::accept();
}
