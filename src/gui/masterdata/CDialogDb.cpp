/*
 * A record dialog over one value-list table. The Add functions register an edit for each table
 * field in m_felder, and BuildFrame adds the paging, new, delete, OK and cancel buttons. DoModal
 * must be used: OnInitDialog creates and loads the WertelistenModell, and without it every action
 * does nothing. Each action goes through Run: the field texts are committed to the model, the
 * action runs, then the fields, the control states and the focus on the error field are refreshed.
 * m_bBusy blocks the focus-out and editing-finished callbacks that these updates and closing would
 * otherwise start.
 */
#include "gui/masterdata/CDialogDb.h"

#include "gui/app/CWaitCursor.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPushButton* PushButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Not auto-default, so Enter triggers only OK, which BuildFrame makes the default.
    button->setAutoDefault(false);
    return button;
}

// A read-only edit is drawn on the window's colour, so it does not look as
// if it could be typed into.
void ShowReadOnly(QWidget* edit, bool readOnly)
{
    // The palette starts from the parent's, so an edit that becomes editable again gets the normal
    // colours back.
    QPalette palette = edit->parentWidget()->palette();
    if (readOnly)
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit->setPalette(palette);
}

// An edit that is offered for typing, shown read-only out of the tab order,
// or disabled (which also leaves the tab order).
void SetMode(QWidget* edit, FeldModus mode)
{
    // Gesperrt disables the edit and NurLesen makes it read-only with no focus; any other mode
    // leaves it editable with strong focus.
    const bool readOnly = mode == FeldModus::NurLesen;
    edit->setEnabled(mode != FeldModus::Gesperrt);
    edit->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
    // Only line and plain-text edits have a read-only state; any other widget is changed only in
    // its enabled state, focus and colours.
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->setReadOnly(readOnly);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(edit))
        text->setReadOnly(readOnly);
    ShowReadOnly(edit, readOnly);
}

// A paging button with the style's icon.
QToolButton* NavButton(const char* name, QStyle::StandardPixmap icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(icon));
    return button;
}

} // namespace

// m_felder has one slot per table field, and a slot stays null until an Add function fills it.
// Only a non-null db replaces m_pDb.
CDialogDb::CDialogDb(WertelistenTabelle tabelle, const QString& title, CDb* db, QWidget* parent)
    : CDialogDb0(parent), m_tabelle(std::move(tabelle)), m_strTitle(title),
      m_felder(m_tabelle.felder.size(), nullptr), m_pForm(new QWidget(this))
{
    if (db)
        m_pDb = db;
    m_pForm->setObjectName(QStringLiteral("form"));
    BuildFrame();
}

CDialogDb::~CDialogDb()
{
    // Hiding moves the focus out of an edit; by then nothing is taken over.
    m_bBusy = true;
    // Cutting the edits' signals and event filter also stops them calling back into a dialog that
    // is being destroyed.
    for (QWidget* feld : m_felder) {
        if (feld) {
            feld->disconnect(this);
            feld->removeEventFilter(this);
        }
    }
}

void CDialogDb::BuildFrame()
{
    m_pFirst = NavButton("erster", QStyle::SP_MediaSkipBackward, this);
    m_pPrev = NavButton("voriger", QStyle::SP_ArrowLeft, this);
    m_pNext = NavButton("naechster", QStyle::SP_ArrowRight, this);
    m_pLast = NavButton("letzter", QStyle::SP_MediaSkipForward, this);
    m_pNew = PushButton(QStringLiteral("Neu"), "neu", this);
    m_pDelete = PushButton(QStringLiteral("Löschen"), "loeschen", this);
    m_pOk = PushButton(QStringLiteral("OK"), "ok", this);
    // OK is the default, so Enter in a line edit accepts the dialog.
    m_pOk->setDefault(true);
    m_pCancel = PushButton(QStringLiteral("Abbrechen"), "abbrechen", this);

    auto* left = new QVBoxLayout;
    left->addWidget(m_pForm);
    // The usage labels exist only for tables that show usage; otherwise m_pUsageLabel stays null,
    // which UpdateControls checks.
    if (m_tabelle.zeigtVerwendung) {
        m_pUsageLabel = new QLabel(this);
        m_pUsageLabel->setObjectName(QStringLiteral("verwendungLabel"));
        m_pUsageText = new QLabel(this);
        m_pUsageText->setObjectName(QStringLiteral("verwendungText"));
        m_pUsageText->setWordWrap(true);
        left->addWidget(m_pUsageLabel);
        left->addWidget(m_pUsageText);
    }
    left->addStretch();
    auto* navigation = new QHBoxLayout;
    for (QToolButton* button : {m_pFirst, m_pPrev, m_pNext, m_pLast})
        navigation->addWidget(button);
    navigation->addStretch();
    left->addLayout(navigation);

    auto* right = new QVBoxLayout;
    right->addWidget(m_pOk);
    right->addWidget(m_pCancel);
    right->addStretch();
    right->addWidget(m_pNew);
    right->addWidget(m_pDelete);

    auto* outer = new QHBoxLayout(this);
    // Stretch 1 gives the form all the extra width.
    outer->addLayout(left, 1);
    outer->addLayout(right);

    connect(m_pFirst, &QToolButton::clicked, this, &CDialogDb::OnFirst);
    connect(m_pPrev, &QToolButton::clicked, this, &CDialogDb::OnPrev);
    connect(m_pNext, &QToolButton::clicked, this, &CDialogDb::OnNext);
    connect(m_pLast, &QToolButton::clicked, this, &CDialogDb::OnLast);
    connect(m_pNew, &QPushButton::clicked, this, &CDialogDb::OnNew);
    connect(m_pDelete, &QPushButton::clicked, this, &CDialogDb::OnDelete);
    connect(m_pOk, &QPushButton::clicked, this, &CDialogDb::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &CDialogDb::reject);
}

QLineEdit* CDialogDb::AddLineEdit(int feld, int maxLength, Qt::Alignment alignment,
                                  const char* name)
{
    auto* edit = new QLineEdit(m_pForm);
    const WertelistenFeld& beschreibung = m_tabelle.felder[static_cast<size_t>(feld)];
    // Without a name, the edit takes the table column's name as its object name.
    edit->setObjectName(QLatin1String(name ? name : beschreibung.spalte));
    // A blank entry is an empty field; the hint only shows what it stands
    // for and is never part of the text.
    if (beschreibung.leerText)
        edit->setPlaceholderText(QLatin1String(kLeer));
    // A positive limit also sets the width. For example, 10 characters give ten average character
    // widths plus 12 pixels; 0 leaves the text unlimited and the width free.
    if (maxLength > 0) {
        edit->setMaxLength(maxLength);
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * maxLength + 12);
    }
    edit->setAlignment(alignment | Qt::AlignVCenter);
    // Leaving the edit or pressing Enter commits the texts through OnFieldLeft.
    connect(edit, &QLineEdit::editingFinished, this, &CDialogDb::OnFieldLeft);
    m_felder[static_cast<size_t>(feld)] = edit;
    return edit;
}

QPlainTextEdit* CDialogDb::AddTextEdit(int feld)
{
    auto* edit = new QPlainTextEdit(m_pForm);
    edit->setObjectName(QLatin1String(m_tabelle.felder[static_cast<size_t>(feld)].spalte));
    edit->setTabChangesFocus(true);
    // A multi-line edit has no "editing finished": its text is taken over
    // when it loses the focus.
    edit->installEventFilter(this);
    m_felder[static_cast<size_t>(feld)] = edit;
    return edit;
}

QLabel* CDialogDb::AddLabel(const QString& text)
{
    return new QLabel(text, m_pForm);
}

QLayout* CDialogDb::AddVorschriftFassung()
{
    auto* names = new QGridLayout;
    names->addWidget(AddLabel(QStringLiteral("Vorschrift")), 0, 0);
    names->addWidget(AddLabel(QStringLiteral("Fassung")), 0, 1);
    // Fields 0 and 1 are the name and the version. The version is centred and at most 90 pixels
    // wide, and only the name column stretches.
    names->addWidget(AddLineEdit(0), 1, 0);
    QLineEdit* fassung = AddLineEdit(1, 0, Qt::AlignHCenter);
    fassung->setMaximumWidth(90);
    names->addWidget(fassung, 1, 1);
    names->setColumnStretch(0, 1);
    return names;
}

bool CDialogDb::eventFilter(QObject* watched, QEvent* event)
{
    // Only plain-text edits are watched for focus-out. The event is still passed on, so the edit
    // loses the focus normally.
    if (event->type() == QEvent::FocusOut && qobject_cast<QPlainTextEdit*>(watched))
        OnFieldLeft();
    return CDialogDb0::eventFilter(watched, event);
}

void CDialogDb::SetTabOrder()
{
    // The tab order follows the field index, skipping unregistered slots, then runs through the
    // paging buttons, new, delete, OK and cancel.
    std::vector<QWidget*> order;
    for (QWidget* feld : m_felder)
        if (feld)
            order.push_back(feld);
    order.insert(order.end(), {m_pFirst, m_pPrev, m_pNext, m_pLast, m_pNew, m_pDelete, m_pOk,
                               m_pCancel});
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool CDialogDb::OnInitDialog()
{
    // A set caption overrides the table title.
    setWindowTitle(m_strCaption.isEmpty() ? m_strTitle : m_strCaption);
    // Clears the busy flag left by an earlier close, so that a reopened dialog reacts again.
    m_bBusy = false;
    if (!m_pDb)
        return false;
    m_pModell = std::make_unique<WertelistenModell>(*m_pDb, m_tabelle);
    {
        CWaitCursor wait;
        // A missing database or a failed load returns false, and DoModal then rejects without
        // showing the dialog.
        if (!m_pModell->LoadFromDb())
            return false;
    }
    SetTabOrder();
    ShowFields();
    UpdateControls();
    FocusField(0);
    return true;
}

int CDialogDb::DoModal()
{
    if (!OnInitDialog())
        return QDialog::Rejected;
    return exec();
}

void CDialogDb::SetAlwaysReadOnly(QLineEdit* edit)
{
    SetMode(edit, FeldModus::NurLesen);
}

// ---- fields ----

QString CDialogDb::FieldText(int feld) const
{
    // What the user has not typed into is taken as shown, not as the edit
    // holds it: an edit cuts a stored text at its length limit and a
    // multi-line edit turns CR LF into LF, and neither may change a row.
    const QString shown = m_pModell->Anzeige().value(feld);
    // An unregistered slot is null, so both casts fail and the shown text is passed back.
    QWidget* edit = m_felder[static_cast<size_t>(feld)];
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        return line->isModified() ? line->text() : shown;
    if (auto* text = qobject_cast<QPlainTextEdit*>(edit))
        return text->document()->isModified() ? text->toPlainText() : shown;
    return shown;
}

void CDialogDb::CommitFields()
{
    QStringList texts;
    // The model receives one text for each table field, in table order, including the fields that
    // have no edit.
    for (size_t f = 0; f < m_felder.size(); ++f)
        texts << FieldText(static_cast<int>(f));
    m_pModell->Commit(texts);
}

void CDialogDb::ShowFields()
{
    const QStringList& shown = m_pModell->Anzeige();
    for (size_t f = 0; f < m_felder.size(); ++f) {
        const QString text = shown.value(static_cast<int>(f));
        // Rewriting an unchanged text would lose the cursor of the edit the
        // user has just entered.
        if (auto* line = qobject_cast<QLineEdit*>(m_felder[f])) {
            // setText also clears the line edit's modified flag, so FieldText returns to the shown
            // text.
            if (line->text() != text)
                line->setText(text);
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(m_felder[f])) {
            if (edit->toPlainText() != text) {
                edit->setPlainText(text);
                // The document is marked unmodified, so FieldText keeps taking the shown text
                // until the user types.
                edit->document()->setModified(false);
            }
        }
    }
}

void CDialogDb::UpdateControls()
{
    const Steuerzustand& z = m_pModell->Zustand();
    m_pFirst->setEnabled(z.erster);
    m_pPrev->setEnabled(z.voriger);
    m_pNext->setEnabled(z.naechster);
    m_pLast->setEnabled(z.letzter);
    m_pDelete->setEnabled(z.loeschen);
    // The modes in z.felder are indexed like m_felder.
    for (size_t f = 0; f < m_felder.size(); ++f)
        if (m_felder[f])
            SetMode(m_felder[f], z.felder[f]);
    if (m_pUsageLabel) {
        m_pUsageLabel->setText(z.verwendungLabel);
        m_pUsageText->setText(z.verwendungText);
    }
}

void CDialogDb::FocusField(int feld)
{
    // An index outside the fields, such as a negative one, focuses nothing.
    if (feld < 0 || feld >= static_cast<int>(m_felder.size()))
        return;
    QWidget* edit = m_felder[static_cast<size_t>(feld)];
    // Disabled and read-only edits never take the focus.
    if (edit && edit->isEnabled() && edit->focusPolicy() != Qt::NoFocus)
        edit->setFocus();
}

// ---- actions ----

template <class Action> void CDialogDb::Run(Action action)
{
    // Without a model, or while another update runs, the action is dropped. The typed texts are
    // committed before the action, so it works on them.
    if (!m_pModell || m_bBusy)
        return;
    m_bBusy = true;
    CommitFields();
    action();
    ShowFields();
    UpdateControls();
    FocusField(m_pModell->GetFehlerFeld());
    m_bBusy = false;
}

// Like Run, but with no action and no focus move, so the focus stays where the user went.
void CDialogDb::OnFieldLeft()
{
    if (!m_pModell || m_bBusy)
        return;
    m_bBusy = true;
    CommitFields();
    ShowFields();
    UpdateControls();
    m_bBusy = false;
}

void CDialogDb::OnFirst()
{
    Run([this] { m_pModell->First(); });
}

void CDialogDb::OnPrev()
{
    Run([this] { m_pModell->Prev(); });
}

void CDialogDb::OnNext()
{
    Run([this] { m_pModell->Next(); });
}

void CDialogDb::OnLast()
{
    Run([this] { m_pModell->Last(); });
}

void CDialogDb::OnNew()
{
    bool added = false;
    Run([&] { added = m_pModell->New(); });
    // After a row is added the focus goes to the first field, overriding the error field chosen by
    // Run.
    if (added)
        FocusField(0);
}

void CDialogDb::OnDelete()
{
    Run([this] { m_pModell->Delete(); });
}

void CDialogDb::accept()
{
    // Without a model there is nothing to save, so OK acts as cancel.
    if (!m_pModell) {
        reject();
        return;
    }
    bool saved = false;
    // Enter reaches here with the text still in the focused edit: it is
    // taken over like any field that is left.
    Run([&] {
        // A failed check or save leaves the dialog open, with the focus on the field the model
        // names.
        if (!m_pModell->Validate())
            return;
        CWaitCursor wait;
        saved = m_pModell->SaveToDb();
    });
    if (!saved)
        return;
    // Busy before closing, so the focus-out while hiding commits nothing more.
    m_bBusy = true;
    CDialogDb0::accept();
}

void CDialogDb::reject()
{
    // Busy before closing, so the text in a focused edit is discarded, not committed.
    m_bBusy = true;
    CDialogDb0::reject();
}
