#pragma once
// The actions of all commands with their texts, status texts, tooltips and
// keys, and the menu bars of the three views and the toolbar built from them.

#include "gui/app/CommandId.h"

#include <QList>
#include <QObject>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QToolBar;
class QWidget;

class CCommandActions : public QObject
{
    Q_OBJECT

public:
    // The actions, menus and accelerators belong to window.
    explicit CCommandActions(QWidget* window);

    // Every action of a command (a command may sit twice in one menu).
    const std::vector<QAction*>& Actions(CommandId id) const;
    // The first action of a command: the one of the menu and the toolbar.
    QAction* Action(CommandId id) const { return Actions(id).front(); }
    const std::map<CommandId, std::vector<QAction*>>& All() const { return m_actions; }

    // The popup menus of the menu bar of a view type (1, 3 or 4; any other
    // number counts as 1), made when first asked for.
    const QList<QMenu*>& MenuBar(int viewType);

    // Fills the toolbar with its buttons and separators.
    void FillToolBar(QToolBar& toolBar) const;

signals:
    void Triggered(CommandId id);
    // A menu opens: its entries need their current state.
    void MenuAboutToShow();

private:
    QAction* AddAction(CommandId id, const QString& text, const QString& statusText = {});
    void AddAccelerator(CommandId id, const QKeySequence& keys);
    void CreateActions();
    void CreateViewActions();
    QMenu* NewMenu(const QString& title);
    void AddItems(QMenu* menu, std::initializer_list<CommandId> ids);
    QMenu* DateiMenu(bool withExchange);
    QMenu* AnsichtMenuMitHauptmenue();
    QMenu* HilfeMenu();
    void BuildAuswahlMenu();
    void BuildAuswertungMenu();
    void BuildAufmassMenu();

    QWidget* m_window;
    std::map<CommandId, std::vector<QAction*>> m_actions;
    std::map<int, QList<QMenu*>> m_menuBars;
};
