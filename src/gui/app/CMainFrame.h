#pragma once
// The program's only top-level window: toolbar, status bar and one of the three
// views, the menu bar of the shown view, the routing of commands with their
// enable states, saving the database file and what closing the window means.

#include "gui/app/CPersistentFrame.h"
#include "gui/app/CommandTarget.h"

#include <vector>

class CCommandActions;
class CKorvanexDoc;
class CViewBase;
class QAction;
class QStackedWidget;
class QToolBar;

class CMainFrame : public CPersistentFrame, public CommandTarget
{
    Q_OBJECT

public:
    explicit CMainFrame(CKorvanexDoc& doc);
    ~CMainFrame() override;

    // Shows the view of the type (1 selection, 3 evaluation, 4 measurement
    // sheet; anything else counts as 1) with its menu bar. The first switch
    // away from the selection view creates the two other views.
    void SwitchView(int viewType);
    int GetViewType() const { return m_nViewType; }
    CViewBase* GetActiveView() const;
    // The view of a type, or nullptr before it is created.
    CViewBase* GetView(int viewType) const;

    // The save of "Speichern": true when the main file now holds the working
    // copy; false leaves the main file and the modified flag as they were.
    bool SaveDatabase();

    // Objects asked after the view and the frame: document, application.
    void AppendCommandTarget(CommandTarget* target);

    // Runs a command through the route, once the view has taken what is
    // still being typed in it; nothing when no one handles it or it is
    // disabled.
    void RouteCommand(CommandId id);
    // Asks the route for the state of every command and shows it on the
    // menu entries and buttons; views call it when their selection changes.
    void UpdateCommandStates();

    const CCommandActions& Commands() const { return *m_pCommands; }

    // Room for the largest form, the sheet view's, which is made only on
    // the first switch to it: the first window shows it without scrolling
    // where the screen allows.
    QSize sizeHint() const override;
    QToolBar* ToolBar() const { return m_pToolBar; }

    bool UpdateCommand(CommandId id, CommandState& state) override;
    void RunCommand(CommandId id) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CommandTarget* FindHandler(CommandId id, CommandState& state);
    // Opens the value-list or regulation editor of the command.
    void RunMasterDataEditor(CommandId id);
    void CreateOtherViews();
    void ShowMenuBar(int viewType);
    // False: the window stays open.
    bool QueryClose();

    CKorvanexDoc& m_doc;
    CCommandActions* m_pCommands;
    QToolBar* m_pToolBar;
    QStackedWidget* m_pViews;
    CViewBase* m_pViewAuswahl;
    CViewBase* m_pViewAufmass2 = nullptr;
    CViewBase* m_pViewAuswertung = nullptr;
    int m_nViewType = 1;
    std::vector<CommandTarget*> m_routeTail;
};
