#pragma once
// A view the main frame shows in its client area: the selection view (type 1),
// the evaluation view (3) or the measurement-sheet view (4). Views are first
// on the command route.

#include "gui/app/CommandTarget.h"

#include <QWidget>

namespace ViewType {
constexpr int Auswahl = 1;
constexpr int Auswertung = 3;
constexpr int Aufmass = 4;
} // namespace ViewType

class CViewBase : public QWidget, public CommandTarget
{
    Q_OBJECT

public:
    explicit CViewBase(QWidget* parent = nullptr);

    virtual int GetViewType() const = 0;

    // Once: the selection view after the document has opened the database,
    // the other views after the frame created them.
    virtual void OnInitialUpdate();

    // Each time the frame switches to this view: load what it shows.
    virtual void OnShowView();

    // "Hauptmenü" or closing the main window while this view is shown: store
    // what needs storing and go back to the selection view.
    virtual void ReturnToMain();

    // Before a command of the menu, the toolbar or a shortcut runs: what the
    // user is still typing in the view counts, as if the edit were ended.
    virtual void CommitPendingEdit();

    // A view handles no command unless it says so.
    bool UpdateCommand(CommandId id, CommandState& state) override;
    void RunCommand(CommandId id) override;
};
