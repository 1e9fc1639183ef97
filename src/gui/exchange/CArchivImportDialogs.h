#pragma once
// The desktop side of ArchivImportUi: the import file dialog, the
// name-conflict dialog and the wait cursor.

#include "core/exchange/ArchivImportUi.h"
#include "gui/exchange/WaitCursorIndicator.h"

class QWidget;

class CArchivImportDialogs : public ArchivImportUi
{
public:
    // parent: the window the dialogs are modal to (may be null).
    explicit CArchivImportDialogs(QWidget* parent);

    ArchivImportDatei AskFile() override;
    NamenskonfliktAntwort AskNameConflict(QString& name) override;
    bool AskNewName(QString& name) override;
    void SetBusy(bool busy) override { m_cursor.SetBusy(busy); }

private:
    QWidget* m_parent;
    WaitCursorIndicator m_cursor;
};
