/*
 * Builds the about dialog: a program picture on the left; on the right, name and version lines, a
 * purpose text, the maker's address block, and a grid of web and mail link labels; an OK button
 * spans both columns below. Only the two link labels are kept as members, reachable through their
 * getters.
 */
#include "gui/controls/CAboutDlg.h"

#include "gui/controls/CLabel.h"
#include "gui/controls/ProgramPicture.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

CLabel* LinkLabel(const QString& text, QWidget* parent)
{
    // The setters chain on the label: blue underlined text with a pointing-hand cursor.
    auto* label = new CLabel(text, parent);
    label->SetTextColor(QColor(0, 0, 255))
        .SetFontUnderline(true)
        .SetLinkCursor(QCursor(Qt::PointingHandCursor));
    return label;
}

} // namespace

// The link labels are made in the initializer list with the dialog as their parent, so the dialog
// deletes them with itself.
CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
    , m_pWeb(LinkLabel(QStringLiteral("www.lorvent.de"), this))
    , m_pMail(LinkLabel(QStringLiteral("info@lorvent.de"), this))
{
    setWindowTitle(QStringLiteral("Info über Korvanex"));
    // Object names let the labels be found by name.
    m_pWeb->setObjectName(QStringLiteral("webLink"));
    m_pMail->setObjectName(QStringLiteral("mailLink"));
    m_pWeb->SetWebLink(true, false);
    m_pMail->SetMailLink(true, false);

    auto* picture = new QLabel(this);
    // The program picture is asked for at 164 by 78.
    picture->setPixmap(ProgramPicture(QSize(164, 78)));
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* version = new QLabel(QStringLiteral("Korvanex, Version 2.6.18"), this);
    version->setObjectName(QStringLiteral("version"));
    // The version line is bold in the label's own font, not in a fixed one.
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);
    auto* datum = new QLabel(QStringLiteral("Versions-Datum: 22.11.2023"), this);
    datum->setObjectName(QStringLiteral("versionDate"));
    auto* purpose = new QLabel(
        QStringLiteral("Qualitätskontrolle von Asphaltschichten:\n"
                       "Schichtdicken, Abrechnung und Abzüge"),
        this);

    auto* maker = new QLabel(QStringLiteral("Lorvent GmbH\n"
                                            "Ingenieurbüro für Straßenbau-Software\n"
                                            "Am Messfeld 12\n"
                                            "60311 Frankfurt am Main\n"
                                            "Telefon: 069 90009 100\n"
                                            "Telefax: 069 90009 101"),
                             this);
    maker->setObjectName(QStringLiteral("maker"));

    auto* links = new QGridLayout;
    links->addWidget(new QLabel(QStringLiteral("Internet:"), this), 0, 0);
    links->addWidget(m_pWeb, 0, 1);
    links->addWidget(new QLabel(QStringLiteral("E-Mail:"), this), 1, 0);
    links->addWidget(m_pMail, 1, 1);
    // The link column takes any extra width, so the captions keep their natural width.
    links->setColumnStretch(1, 1);
    links->setHorizontalSpacing(10);

    auto* texts = new QVBoxLayout;
    texts->addWidget(version);
    texts->addWidget(datum);
    texts->addSpacing(6);
    texts->addWidget(purpose);
    texts->addSpacing(10);
    texts->addWidget(maker);
    texts->addSpacing(4);
    texts->addLayout(links);
    texts->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // The button text is set explicitly, and as the default button OK is triggered by Enter.
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // The top grid owns the dialog's layout: picture top left, texts to its right, buttons across
    // both columns in the second row.
    auto* top = new QGridLayout(this);
    top->addWidget(picture, 0, 0, Qt::AlignTop);
    top->addLayout(texts, 0, 1);
    top->addWidget(buttons, 1, 0, 1, 2);
    top->setHorizontalSpacing(16);
    // The dialog is held at its layout's size hint and cannot be resized.
    top->setSizeConstraint(QLayout::SetFixedSize);
}
