/*
 * Builds a frameless dialog that first asks whether to upgrade and then shows the upgrade's
 * progress in the same three lines. AskForUpgrade runs it modally; UpgradeStarted shows it
 * modeless without buttons, ShowProgress replaces the middle line, UpgradeEnded hides it again.
 * The wait cursor lives from UpgradeStarted to UpgradeEnded. The constructor registers the dialog
 * through SetUpgradeUi and the destructor sets that back to nullptr.
 */
#include "gui/dialogs/CDialogUpdate.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* CentredLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Without auto-default a focused button does not take Return; only the button marked default
    // answers it.
    button->setAutoDefault(false);
    return button;
}

} // namespace

CDialogUpdate::CDialogUpdate(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("CDialogUpdate"));
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_line1 = CentredLabel(QStringLiteral("Die Datenbank ist veraltet!"), "line1", frame);
    m_line3 = CentredLabel(QStringLiteral("Soll ein Update durchgeführt werden?"), "line3", frame);
    // Placed below line3 in the layout and hidden until progress lines arrive.
    m_line2 = CentredLabel(QString(), "line2", frame);
    m_line2->hide();
    m_yes = Button(QStringLiteral("Ja"), "yes", frame);
    m_no = Button(QStringLiteral("Nein"), "no", frame);
    // Return answers "Ja": the upgrade changes the working copy only, and
    // the main file keeps the old state until the user saves.
    m_yes->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_yes);
    buttons->addStretch();
    buttons->addWidget(m_no);
    buttons->addStretch();
    auto* lines = new QVBoxLayout(frame);
    lines->addWidget(m_line1);
    lines->addWidget(m_line3);
    lines->addWidget(m_line2);
    lines->addLayout(buttons);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addWidget(frame);
    setMinimumWidth(330);

    connect(m_yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);
    // The destructor resets this to nullptr whatever is registered then, which is why
    // UpgradeDialogOnDemand registers itself again after making one.
    SetUpgradeUi(this);
}

CDialogUpdate::~CDialogUpdate()
{
    SetUpgradeUi(nullptr);
}

bool CDialogUpdate::AskForUpgrade()
{
    // Restores the question texts, which an earlier upgrade's progress may have replaced; true
    // only for "Ja".
    m_line1->show();
    m_line3->setText(QStringLiteral("Soll ein Update durchgeführt werden?"));
    m_line2->hide();
    m_yes->show();
    m_no->show();
    return exec() == QDialog::Accepted;
}

void CDialogUpdate::UpgradeStarted()
{
    m_waitCursor.emplace();
    m_yes->hide();
    m_no->hide();
    m_line1->hide();
    m_line2->clear();
    m_line2->show();
    m_line3->setText(QStringLiteral("Update läuft. Bitte etwas Geduld..."));
    // show() returns at once, unlike exec(), so the caller runs the upgrade steps while the dialog
    // stays visible.
    show();
}

void CDialogUpdate::ShowProgress(const QString& line)
{
    m_line2->setText(line);
    // The steps run without an event loop: paint the line now.
    repaint();
    // User input stays queued, so no click or key can act during the upgrade.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CDialogUpdate::UpgradeEnded()
{
    hide();
    m_waitCursor.reset();
}
