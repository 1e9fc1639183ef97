#pragma once
// Answers the import file dialog from a script and records the title and mode
// of each dialog asked, without showing it. Installs itself for its lifetime;
// a dialog beyond the script is cancelled.

#include "gui/exchange/CFileDialogImport.h"

#include <deque>

struct ScriptedImportDialog : CFileDialogImport::Script
{
    ScriptedImportDialog() { CFileDialogImport::SetScript(this); }
    ~ScriptedImportDialog() override { CFileDialogImport::SetScript(nullptr); }
    ScriptedImportDialog(const ScriptedImportDialog&) = delete;
    ScriptedImportDialog& operator=(const ScriptedImportDialog&) = delete;

    void Answer(QStringList paths) { script.push_back(std::move(paths)); }
    void Answer(const QString& path) { script.push_back(QStringList{path}); }

    QStringList Answer(const CFileDialogImport& dialog) override
    {
        titles.append(dialog.GetTitle());
        modes.push_back(dialog.GetMode());
        if (script.empty())
            return {};
        QStringList next = script.front();
        script.pop_front();
        return next;
    }

    std::deque<QStringList> script;
    QStringList titles;
    std::vector<CFileDialogImport::Mode> modes;
};
