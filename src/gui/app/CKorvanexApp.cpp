#include "gui/app/CKorvanexApp.h"

#include "gui/app/CMainFrame.h"
#include "gui/app/CViewBase.h"
#include "gui/app/CWaitCursor.h"
#include "gui/controls/CAboutDlg.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinter>

namespace {

CKorvanexApp* g_app = nullptr;

} // namespace

QString FormatWindowTitle(const QString& text)
{
    return QStringLiteral("Korvanex %1 - %2").arg(QStringLiteral("2.6.18"), text);
}

CKorvanexApp::CKorvanexApp(CKorvanexDoc::Folders folders, QString runtimeFolder)
    : m_singleInstance(std::move(runtimeFolder))
    , m_pDoc(std::make_unique<CKorvanexDoc>(std::move(folders)))
{
    g_app = this;
    connect(&m_singleInstance, &CSingleInstance::ActivationRequested, this,
            &CKorvanexApp::OnActivationRequested);
}

CKorvanexApp::~CKorvanexApp()
{
    // The frame refers to the document, so it goes first.
    m_pMainFrame.reset();
    g_app = nullptr;
}

CKorvanexApp* CKorvanexApp::Instance()
{
    return g_app;
}

bool CKorvanexApp::TakeInstanceLock()
{
    m_bOtherCopyRuns = !m_singleInstance.TakeLock(QStringLiteral("Korvanex"));
    return !m_bOtherCopyRuns;
}

bool CKorvanexApp::StartBeforeQt()
{
    if (!TakeInstanceLock())
        return false;
    // Where no thread can be had, it runs when InitInstance waits for it.
    m_claimingFolder = std::async(std::launch::async | std::launch::deferred, [this] {
        const HeldMessages::Holding holding(m_heldMessages);
        return m_pDoc->BeginWithoutAsking();
    });
    return true;
}

bool CKorvanexApp::ClaimFolder()
{
    if (!m_claimingFolder.valid()) {
        if (m_bOtherCopyRuns || !TakeInstanceLock())
            return false;
        m_singleInstance.Listen();
        return m_pDoc->BeginWithoutAsking();
    }
    m_claimingFolder.wait();
    m_singleInstance.Listen();
    // Its messages come first, then an exception it ended with.
    m_heldMessages.ShowHeld();
    return m_claimingFolder.get();
}

bool CKorvanexApp::InitInstance()
{
    if (!ClaimFolder())
        return false;
    // The rest of the folder's start (a question the first half left) runs
    // now; the window is built while the working copy is written and synced.
    if (!m_pDoc->BeginNewDocument())
        return false;
    m_pMainFrame = std::make_unique<CMainFrame>(*m_pDoc);
    if (!m_pDoc->FinishNewDocument()) {
        m_pMainFrame.reset();
        return false;
    }
    m_pMainFrame->AppendCommandTarget(this);
    m_pMainFrame->GetView(ViewType::Auswahl)->OnInitialUpdate();
    m_pMainFrame->ActivateFrame();
    return true;
}

void CKorvanexApp::SwitchView(int viewType, const QString& title)
{
    if (!m_pMainFrame)
        return;
    CWaitCursor wait;
    m_pMainFrame->SwitchView(viewType);
    if (!title.isEmpty())
        m_pMainFrame->setWindowTitle(title);
}

bool CKorvanexApp::SaveDatabase()
{
    return m_pMainFrame && m_pMainFrame->SaveDatabase();
}

QPrinter& CKorvanexApp::Printer()
{
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_pPrinter->setPageSize(QPageSize(QPageSize::A4));
        m_pPrinter->setPageOrientation(QPageLayout::Portrait);
    }
    return *m_pPrinter;
}

bool CKorvanexApp::UpdateCommand(CommandId id, CommandState&)
{
    return id == CommandId::PrintSetup || id == CommandId::About;
}

void CKorvanexApp::RunCommand(CommandId id)
{
    if (id == CommandId::PrintSetup) {
        QPageSetupDialog dialog(&Printer(), m_pMainFrame.get());
        dialog.exec();
    } else if (id == CommandId::About) {
        CAboutDlg dialog(m_pMainFrame.get());
        dialog.exec();
    }
}

void CKorvanexApp::OnActivationRequested()
{
    // While the start-up still runs there is no window to show yet.
    if (!m_pMainFrame || !m_pMainFrame->isVisible())
        return;
    m_pMainFrame->setWindowState(m_pMainFrame->windowState() & ~Qt::WindowMinimized);
    m_pMainFrame->show();
    m_pMainFrame->raise();
    // A dialog or message box the user is in stays the active window: the
    // frame behind it takes no input, and taking the activation from the
    // dialog would end the edit in its field as a click elsewhere does.
    QWidget* target = QApplication::activeModalWidget();
    if (!target)
        target = m_pMainFrame.get();
    target->raise();
    target->activateWindow();
}
