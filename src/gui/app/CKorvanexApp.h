#pragma once
// The application hub for the whole run: keeps the program to one copy, sets
// up document, main frame and selection view in order, and is the way every
// other part reaches the database, switches the view and saves the file.

#include "gui/app/CKorvanexDoc.h"
#include "gui/app/CSingleInstance.h"
#include "gui/app/CommandTarget.h"
#include "core/platform/HeldMessages.h"

#include <QObject>
#include <QString>

#include <future>
#include <memory>

class CMainFrame;
class QPrinter;

// "Korvanex 2.6.18 - " followed by the text: every window title.
QString FormatWindowTitle(const QString& text);

class CKorvanexApp : public QObject, public CommandTarget
{
    Q_OBJECT

public:
    // runtimeFolder: where the single-instance lock lives (empty: the user's
    // runtime folder).
    explicit CKorvanexApp(CKorvanexDoc::Folders folders = {}, QString runtimeFolder = {});
    ~CKorvanexApp() override;

    // The application of the run, or nullptr outside one.
    static CKorvanexApp* Instance();

    // The part of the start-up that needs neither Qt's set-up nor the user,
    // made to run before QApplication exists: takes the single-instance
    // lock, then finds and locks the database folder and starts the working
    // copy on a thread of its own, so they and the copy's write and sync run
    // while Qt sets up and the window is built. What that has to tell the
    // user waits for InitInstance, and so does an exception. False when
    // another copy runs; it has been asked to come to the front, and the
    // process ends without setting Qt up.
    bool StartBeforeQt();

    // The start-up, or its rest after StartBeforeQt; false ends the process
    // (another copy runs, or the database could not be set up, which has
    // been shown).
    bool InitInstance();

    CKorvanexDoc* GetDocument() const { return m_pDoc.get(); }
    // Valid from the first view, dialog or command on.
    CDb* GetDb() const { return m_pDoc->GetDb(); }
    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    CSingleInstance& GetSingleInstance() { return m_singleInstance; }

    // Shows the view of the type (1 selection, 3 evaluation, 4 measurement
    // sheet) with a wait cursor; an empty title leaves the window's title.
    void SwitchView(int viewType, const QString& title = {});
    // The save of "Speichern"; false when it failed (shown).
    bool SaveDatabase();

    // The one high-resolution printer (A4 portrait at first) that the
    // printer set-up ("Druckereinrichtung") and every report job share.
    QPrinter& Printer();

    bool UpdateCommand(CommandId id, CommandState& state) override;
    void RunCommand(CommandId id) override;

private:
    void OnActivationRequested();
    // The single-instance lock; false (noted) when another copy runs.
    bool TakeInstanceLock();
    // The lock and the folder's part of the start, asking nothing: what
    // StartBeforeQt's thread came to, its messages shown, or all of it now
    // where StartBeforeQt did not run. False ends the start-up.
    bool ClaimFolder();

    CSingleInstance m_singleInstance;
    std::unique_ptr<CKorvanexDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<QPrinter> m_pPrinter;
    bool m_bOtherCopyRuns = false;
    // The folder's part of StartBeforeQt under way (BeginWithoutAsking), and
    // what it has to tell.
    HeldMessages m_heldMessages;
    std::future<bool> m_claimingFolder;
};
