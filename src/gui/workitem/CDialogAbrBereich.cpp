/*
 * Lists the billing areas of the current work item, with buttons to create, change and delete
 * them. New and change open the edit dialog and refill the list only when that dialog was
 * accepted. Delete asks first, then writes and refills. OK, Return or a double click on a row goes
 * through accept. It needs a selected area that can still be read from the database, restricts the
 * evaluation to it and only then closes.
 */
#include "gui/workitem/CDialogAbrBereich.h"

#include "gui/app/CKorvanexApp.h"
#include "gui/controls/CListAbrBereiche.h"
#include "core/db/CDb.h"
#include "core/workitem/AbrBereichZeilen.h"
#include "gui/workitem/CDialogAbrBereichBearbeiten.h"
#include "gui/dialogs/DialogWidgets.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/CAbrBereich.h"
#include "core/platform/MessageBox.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

CDialogAbrBereich::CDialogAbrBereich(CDb& db, CAuswertung& auswertung, QWidget* parent)
    : QDialog(parent)
    , m_db(db)
    , m_auswertung(auswertung)
    , m_pList(new CListAbrBereiche(this))
{
    setWindowTitle(QStringLiteral("Korvanex - Abrechnungs-Bereiche"));
    m_pList->setObjectName(QStringLiteral("listAbrBereiche"));
    QPushButton* neu = MakeButton(this, QStringLiteral("Neuer Bereich"), "buttonNeuerBereich");
    QPushButton* aendern = MakeButton(this, QString::fromUtf8("Bereich ändern"), "buttonBereichAendern");
    QPushButton* loeschen = MakeButton(this, QString::fromUtf8("Bereich löschen"), "buttonBereichLoeschen");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(neu);
    buttons->addWidget(aendern);
    buttons->addWidget(loeschen);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList, 1);
    layout->addLayout(buttons);
    // AddOkCancel returns the OK button, so it can end the tab order.
    QPushButton* ok = AddOkCancel(this, layout);
    SetTabOrder({m_pList, neu, aendern, loeschen, ok});
    connect(neu, &QPushButton::clicked, this, &CDialogAbrBereich::OnNeuerBereich);
    connect(aendern, &QPushButton::clicked, this, &CDialogAbrBereich::OnBereichAendern);
    connect(loeschen, &QPushButton::clicked, this, &CDialogAbrBereich::OnBereichLoeschen);
    // Return on the chosen area (which the list takes) and a double click
    // confirm it, as the default button would.
    connect(m_pList, &CListAbrBereiche::RowActivated, this, &CDialogAbrBereich::accept);
    // The width is computed after Init, so the header length counts whatever columns Init has set
    // up.
    m_pList->Init(m_db, m_db.m_nBauleistungID);
    // The list shows its columns whole, with room for the scroll bar.
    m_pList->setMinimumWidth(m_pList->horizontalHeader()->length() + 2 * m_pList->frameWidth()
                             + m_pList->verticalScrollBar()->sizeHint().width());
}

// An id of -1 asks the edit dialog for a new area. text becomes the window title.
void CDialogAbrBereich::EditArea(int id, const QString& text)
{
    // Areas are runs of measured points; without any there is nothing to choose.
    if (MeasuredLfdNr(m_auswertung).empty())
        return;
    CDialogAbrBereichBearbeiten dialog(m_db, m_auswertung, id, FormatWindowTitle(text), this);
    // A cancelled edit leaves the list as it was.
    if (dialog.exec() == QDialog::Accepted)
        m_pList->Fill(m_db);
}

void CDialogAbrBereich::OnNeuerBereich()
{
    EditArea(-1, QStringLiteral("Neuer Abrechnungsbereich"));
}

void CDialogAbrBereich::OnBereichAendern()
{
    const int id = m_pList->GetSelectedId();
    // Without a selection the id is negative and nothing happens.
    if (id >= 0)
        EditArea(id, QString::fromUtf8("Abrechnungsbereich ändern"));
}

void CDialogAbrBereich::OnBereichLoeschen()
{
    const int id = m_pList->GetSelectedId();
    if (id < 0)
        return;
    // Only Yes deletes. No and Cancel both leave the area.
    if (ShowMessage(QString::fromUtf8("Soll der Abrechnungsbereich wirklich gelöscht werden?"),
                    MsgIcon::Question, MsgButtons::YesNoCancel)
        != MsgAnswer::Yes)
        return;
    // The area is deleted at once. Abbrechen on this dialog does not bring it back.
    m_db.DeleteAbrBer(id);
    m_pList->Fill(m_db);
}

void CDialogAbrBereich::accept()
{
    const int id = m_pList->GetSelectedId();
    if (id < 0) {
        ShowMessage(QString::fromUtf8("Sie haben keinen Abrechnungsbereich selektiert!"),
                    MsgIcon::Exclamation);
        return;
    }
    CAbrBereich bereich;
    // The id is narrowed to the 16-bit type the record uses.
    bereich.AbrBer_ID = static_cast<int16_t>(id);
    // An area that can no longer be read restricts nothing.
    if (!m_db.GetAbrBereich(bereich))
        return;
    // Only a restricted evaluation closes the dialog. Every earlier return keeps it open.
    RestrictToArea(m_auswertung, bereich);
    QDialog::accept();
}
