/*
 * The main window of the document. A stacked widget holds the selection view from the start; the
 * sheet and evaluation views are added on the first switch away from it, and the menu bar is
 * rebuilt for whichever view is shown. Every menu entry, button and shortcut goes through
 * RouteCommand. It asks the active view, then the frame, then the targets appended later, and runs
 * the first one that answers, if that one has the command enabled. UpdateCommandStates asks the
 * same route for every command. Closing from another view only leads back to the selection view;
 * from the selection view it may ask to save, then stores the placement and closes the document.
 */
#include "gui/app/CMainFrame.h"

#include "gui/app/CCommandActions.h"
#include "gui/app/CKorvanexDoc.h"
#include "gui/app/CViewBase.h"
#include "gui/app/CWaitCursor.h"
#include "gui/app/ViewFactory.h"
#include "gui/masterdata/CDialogDbAg.h"
#include "gui/masterdata/CDialogDbAn.h"
#include "gui/masterdata/CDialogDbGegenpol.h"
#include "gui/masterdata/CDialogDbGeraetetyp.h"
#include "gui/masterdata/CDialogDbLZA.h"
#include "gui/masterdata/CDialogDbOrt.h"
#include "gui/masterdata/CDialogDbQSNr.h"
#include "gui/masterdata/CDialogDbTPD.h"
#include "gui/masterdata/CDialogDbZTVA.h"
#include "gui/masterdata/CDialogDbZTVT.h"
#include "gui/dialogs/CDialogStandard.h"
#include "gui/masterdata/DialogDbMessmethode.h"
#include "core/platform/MessageBox.h"
#include "core/platform/StatusText.h"
#include "gui/sheet/AufmassFormular.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Runs a master-data editor modally on the document's database; the caption
// replaces the editor's own where one is given. The editor writes itself.
template <class Editor> void RunEditor(CDb* db, QWidget* parent, const char* caption = nullptr)
{
    // The editor is built with the parent first and the database second; a given caption is set
    // before DoModal runs.
    Editor editor(parent, db);
    if (caption)
        editor.m_strCaption = QString::fromUtf8(caption);
    editor.DoModal();
}

} // namespace

CMainFrame::CMainFrame(CKorvanexDoc& doc)
    : m_doc(doc)
    , m_pCommands(new CCommandActions(this))
    , m_pToolBar(new QToolBar(QStringLiteral("Symbolleiste"), this))
    , m_pViews(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("MainFrame"));
    setWindowTitle(QStringLiteral("Korvanex"));
    m_pToolBar->setObjectName(QStringLiteral("ToolBar"));
    m_pCommands->FillToolBar(*m_pToolBar);
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    // "Bereit", until an export or import says what it did.
    auto* status = new QLabel(QStringLiteral("Bereit"), statusBar());
    status->setObjectName(QStringLiteral("statusText"));
    statusBar()->addWidget(status, 1);
    // The sink captures the label itself, so the destructor clears the sink to keep later status
    // text from reaching a label that is gone.
    SetStatusSink([status](const QString& text) { status->setText(text); });
    setCentralWidget(m_pViews);

    // At first only the selection view exists; GetView gives nullptr for the two other types until
    // SwitchView creates them.
    m_pViewAuswahl = CreateView(ViewType::Auswahl, m_pViews);
    m_pViews->addWidget(m_pViewAuswahl);
    ShowMenuBar(ViewType::Auswahl);

    connect(m_pCommands, &CCommandActions::Triggered, this, &CMainFrame::RouteCommand);
    connect(m_pCommands, &CCommandActions::MenuAboutToShow, this, &CMainFrame::UpdateCommandStates);
    // Called once here so the toolbar buttons show their states before any menu is opened; menus
    // refresh them through MenuAboutToShow.
    UpdateCommandStates();
}

CMainFrame::~CMainFrame()
{
    SetStatusSink({});
}

QSize CMainFrame::sizeHint() const
{
    const QSize views = m_pViews->sizeHint();
    // The frame's hint grows by what the sheet form needs beyond the stack's own hint. With a
    // stack hint of 600×400 and a form wanting 800×350, wanted is 800×400, so 200×0 is added.
    const QSize wanted = AufmassFormular::PreferredSizeIn(m_pViews).expandedTo(views);
    return CPersistentFrame::sizeHint() + (wanted - views);
}

CViewBase* CMainFrame::GetView(int viewType) const
{
    switch (viewType) {
    case ViewType::Auswertung: return m_pViewAuswertung;
    case ViewType::Aufmass: return m_pViewAufmass2;
    default: return m_pViewAuswahl;
    }
}

CViewBase* CMainFrame::GetActiveView() const
{
    return GetView(m_nViewType);
}

void CMainFrame::CreateOtherViews()
{
    m_pViewAufmass2 = CreateView(ViewType::Aufmass, m_pViews);
    m_pViewAuswertung = CreateView(ViewType::Auswertung, m_pViews);
    m_pViews->addWidget(m_pViewAufmass2);
    m_pViews->addWidget(m_pViewAuswertung);
}

void CMainFrame::SwitchView(int viewType)
{
    // An unknown type shows the selection view and must then be treated as it.
    if (viewType != ViewType::Auswertung && viewType != ViewType::Aufmass)
        viewType = ViewType::Auswahl;
    // Switching to the view already shown reloads nothing, and an early call for the selection
    // view creates no views.
    if (viewType == m_nViewType)
        return;
    // True only on the first switch away from the selection view, since CreateOtherViews sets both
    // pointers together.
    const bool created = !m_pViewAufmass2 && !m_pViewAuswertung;
    if (created)
        CreateOtherViews();
    m_nViewType = viewType;
    CViewBase* view = GetActiveView();
    m_pViews->setCurrentWidget(view);
    // The initial updates run after the stack shows the new view and before OnShowView, so each
    // view is set up once before it first loads what it shows.
    if (created) {
        m_pViewAufmass2->OnInitialUpdate();
        m_pViewAuswertung->OnInitialUpdate();
    }
    view->OnShowView();
    ShowMenuBar(view->GetViewType());
    UpdateCommandStates();
}

void CMainFrame::ShowMenuBar(int viewType)
{
    QMenuBar* bar = menuBar();
    // The bar is emptied and refilled on each switch, so only the menus of the given type appear.
    bar->clear();
    for (QMenu* menu : m_pCommands->MenuBar(viewType))
        bar->addMenu(menu);
}

void CMainFrame::AppendCommandTarget(CommandTarget* target)
{
    // Appended targets are asked after the view and the frame, in the order they were appended.
    m_routeTail.push_back(target);
    UpdateCommandStates();
}

CommandTarget* CMainFrame::FindHandler(CommandId id, CommandState& state)
{
    // The first target whose UpdateCommand returns true decides the command's state, even a
    // disabled one, and later targets are not asked.
    std::vector<CommandTarget*> route{GetActiveView(), this};
    route.insert(route.end(), m_routeTail.begin(), m_routeTail.end());
    for (CommandTarget* target : route) {
        if (target->UpdateCommand(id, state))
            return target;
    }
    return nullptr;
}

void CMainFrame::RouteCommand(CommandId id)
{
    // A menu, a button or a shortcut leaves an open edit open: the command
    // takes what it holds, as the view's own buttons do.
    GetActiveView()->CommitPendingEdit();
    CommandState state;
    // The state is asked again: a key may come before the entries were updated.
    if (CommandTarget* target = FindHandler(id, state); target && state.enabled)
        target->RunCommand(id);
    // Refreshed afterwards because the command may have switched views, toggled a bar or changed
    // the modified flag.
    UpdateCommandStates();
}

void CMainFrame::UpdateCommandStates()
{
    for (const auto& [id, actions] : m_pCommands->All()) {
        CommandState state;
        // A command no target claims is disabled; one whose state has no checked value becomes
        // non-checkable and unchecked.
        const bool handled = FindHandler(id, state) != nullptr;
        for (QAction* action : actions) {
            action->setEnabled(handled && state.enabled);
            action->setCheckable(state.checked.has_value());
            action->setChecked(state.checked.value_or(false));
        }
    }
}

bool CMainFrame::UpdateCommand(CommandId id, CommandState& state)
{
    // The view is asked before the frame, so these stay enabled in every view unless a view claims
    // them first.
    switch (id) {
    case CommandId::Save:
    case CommandId::Exit:
    case CommandId::EditAuftraggeber:
    case CommandId::EditAuftragnehmer:
    case CommandId::EditZTVT:
    case CommandId::EditZTVA:
    case CommandId::EditTPD:
    case CommandId::EditLageZurAchse:
    case CommandId::EditGeraetetyp:
    case CommandId::EditGegenpol:
    case CommandId::EditMessmethode:
    case CommandId::EditQSNr:
    case CommandId::EditOrt:
    case CommandId::EditStandard:
        return true;
    case CommandId::Hauptmenue:
        state.enabled = m_nViewType != ViewType::Auswahl;
        return true;
    case CommandId::ToggleToolBar:
        // isHidden reflects only explicit hiding, so the check mark holds even while the window
        // itself is not shown.
        state.checked = !m_pToolBar->isHidden();
        return true;
    case CommandId::ToggleStatusBar:
        state.checked = !statusBar()->isHidden();
        return true;
    default:
        return false;
    }
}

void CMainFrame::RunCommand(CommandId id)
{
    switch (id) {
    case CommandId::Save:
        SaveDatabase();
        break;
    case CommandId::Exit:
        close();
        break;
    case CommandId::EditStandard: {
        CDialogStandard dialog(*m_doc.GetDb(), m_doc.m_strDbFolder, this);
        dialog.exec();
        break;
    }
    case CommandId::Hauptmenue:
        // The view stores what it must and switches back to the selection view.
        GetActiveView()->ReturnToMain();
        break;
    case CommandId::ToggleToolBar:
        m_pToolBar->setHidden(!m_pToolBar->isHidden());
        break;
    case CommandId::ToggleStatusBar:
        statusBar()->setHidden(!statusBar()->isHidden());
        break;
    default:
        // Through RouteCommand only commands that UpdateCommand claims reach here, so the rest are
        // the editor commands.
        RunMasterDataEditor(id);
        break;
    }
}

void CMainFrame::RunMasterDataEditor(CommandId id)
{
    CDb* db = m_doc.GetDb();
    switch (id) {
    case CommandId::EditAuftraggeber:
        RunEditor<CDialogDbAg>(db, this, "Auftraggeber bearbeiten");
        break;
    case CommandId::EditAuftragnehmer:
        RunEditor<CDialogDbAn>(db, this, "Auftragnehmer bearbeiten");
        break;
    case CommandId::EditZTVT:
        RunEditor<CDialogDbZTVT>(db, this, "ZTVT");
        break;
    case CommandId::EditZTVA:
        // No caption is given, so the editor keeps its own.
        RunEditor<CDialogDbZTVA>(db, this);
        break;
    case CommandId::EditTPD:
        RunEditor<CDialogDbTPD>(db, this, "TPD");
        break;
    case CommandId::EditLageZurAchse:
        RunEditor<CDialogDbLZA>(db, this, "\"Lage zur Achse\" Typen bearbeiten");
        break;
    case CommandId::EditGeraetetyp:
        RunEditor<CDialogDbGeraetetyp>(db, this, "Gegerätetypen bearbeiten");
        break;
    case CommandId::EditGegenpol:
        RunEditor<CDialogDbGegenpol>(db, this, "Gegenpol bearbeiten");
        break;
    case CommandId::EditMessmethode:
        RunEditor<DialogDbMessmethode>(db, this, "Messmethoden bearbeiten");
        break;
    case CommandId::EditQSNr:
        RunEditor<CDialogDbQSNr>(db, this, "Qualitätssicherungs-Nummern bearbeiten");
        break;
    case CommandId::EditOrt:
        RunEditor<CDialogDbOrt>(db, this);
        break;
    default:
        break;
    }
}

bool CMainFrame::SaveDatabase()
{
    // The override cursor is restored when this returns, whichever way the save ends.
    CWaitCursor wait;
    return m_doc.SaveDatabase();
}

bool CMainFrame::QueryClose()
{
    if (m_nViewType != ViewType::Auswahl) {
        // From the sheet or evaluation view closing only leads back.
        GetActiveView()->ReturnToMain();
        return false;
    }
    // An unmodified database closes without a question.
    if (!m_doc.IsModified())
        return true;
    switch (ShowMessage(QString::fromUtf8("Änderungen speichern?"), MsgIcon::Question,
                        MsgButtons::YesNoCancel)) {
    case MsgAnswer::Yes:
        // A failed save keeps the program open, so nothing unsaved is thrown away.
        return SaveDatabase();
    case MsgAnswer::No:
        return true;
    // Cancel, or dismissing the box, keeps the window open.
    default:
        return false;
    }
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // A refused close leaves the placement unstored and the document open.
    if (!QueryClose()) {
        event->ignore();
        return;
    }
    // The placement is stored before the document closes, and only when the close goes ahead.
    StorePlacement();
    m_doc.OnCloseDocument();
    event->accept();
}
