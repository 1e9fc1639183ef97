/*
 * Passes each file request to the one installed chooser; with none installed, every request
 * answers as cancelled, with an empty path or list.
 */
#include "core/platform/FileChooser.h"

namespace {
FileChooser* g_chooser = nullptr;
}

void SetFileChooser(FileChooser* chooser)
{
    g_chooser = chooser;
}

QString ChooseOpenFile(const FileRequest& request)
{
    return g_chooser ? g_chooser->OpenFile(request) : QString();
}

QStringList ChooseOpenFiles(const FileRequest& request)
{
    return g_chooser ? g_chooser->OpenFiles(request) : QStringList();
}

QString ChooseSaveFile(const FileRequest& request)
{
    return g_chooser ? g_chooser->SaveFile(request) : QString();
}
