/*
 * Builds the frameless modal delete-or-archive question: its own raised frame, a bold question, a
 * wrapped explanation and three centred buttons. Löschen and Archivieren store their choice in
 * m_nAuswahl and accept. Abbrechen rejects and leaves the choice at its initial Archivieren value,
 * so callers must check the result of exec before reading it.
 */
#include "gui/controls/CMsgLoeschenArchivieren.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CMsgLoeschenArchivieren::CMsgLoeschenArchivieren(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_pLoeschen(new QPushButton(QStringLiteral("Löschen"), this))
    , m_pArchivieren(new QPushButton(QStringLiteral("Archivieren"), this))
    , m_pAbbrechen(new QPushButton(QStringLiteral("Abbrechen"), this))
{
    setModal(true);
    // Without a title bar the box draws its own frame.
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);

    auto* frage = new QLabel(QStringLiteral("Wollen sie die Baumaßnahme löschen oder archivieren?"), frame);
    QFont bold = frage->font();
    bold.setBold(true);
    frage->setFont(bold);
    auto* erklaerung = new QLabel(
        QStringLiteral("Sie haben die Möglichkeit die Baumaßnahme zu löschen (die zugehörigen Daten "
                       "gehen dann unwiederbringlich verloren!), oder die Baumaßnahme zu archivieren "
                       "(sie kann dann zu einem späteren Zeitpunkt wieder in die Datenbank eingefügt "
                       "werden)."),
        frame);
    erklaerung->setWordWrap(true);
    // A fixed text width lets the layout give the wrapped text its height.
    erklaerung->setFixedWidth(380);
    frage->setObjectName(QStringLiteral("frage"));
    erklaerung->setObjectName(QStringLiteral("erklaerung"));

    // Only Archivieren answers Return; the other buttons lose auto-default, so focusing them does
    // not make them the default.
    m_pArchivieren->setDefault(true);
    m_pLoeschen->setAutoDefault(false);
    m_pAbbrechen->setAutoDefault(false);
    connect(m_pLoeschen, &QPushButton::clicked, this, [this] { Choose(kLoeschen); });
    connect(m_pArchivieren, &QPushButton::clicked, this, [this] { Choose(kArchivieren); });
    connect(m_pAbbrechen, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    // Stretches on both sides centre the buttons.
    buttons->addStretch(1);
    buttons->addWidget(m_pLoeschen);
    buttons->addWidget(m_pArchivieren);
    buttons->addWidget(m_pAbbrechen);
    buttons->addStretch(1);

    auto* content = new QVBoxLayout(frame);
    content->setContentsMargins(16, 14, 16, 12);
    content->addWidget(frage);
    content->addSpacing(6);
    content->addWidget(erklaerung);
    content->addSpacing(10);
    content->addLayout(buttons);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    // The dialog takes exactly its layout's size and cannot be resized.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    // The focus starts on the default button.
    m_pArchivieren->setFocus();
}

void CMsgLoeschenArchivieren::Choose(int auswahl)
{
    // The choice is stored before accept, so it can be read once exec returns.
    m_nAuswahl = auswahl;
    accept();
}
