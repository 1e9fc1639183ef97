#pragma once
// The one way the program asks the user for a file to open or a file name to
// save under. The application installs a QFileDialog-based chooser, tests a
// scripted one. Without a chooser every request is cancelled (empty answer),
// so core code never blocks.

#include <QString>
#include <QStringList>

struct FileRequest
{
    QString title;
    // Folder to start in and the file name proposed (save) or selected (open).
    QString folder;
    QString fileName;
    // Filters as "Exportdatei (*.edx)", the first one selected.
    QStringList filters;
    // Appended to a typed name without suffix when saving ("csv", no dot).
    QString defaultSuffix;
    // Caption of the accept button; empty: the dialog's own.
    QString acceptLabel;
    // Saving: whether the chooser itself asks before overwriting.
    bool confirmOverwrite = true;
};

class FileChooser
{
public:
    virtual ~FileChooser() = default;
    // The chosen path, or empty when the user cancelled.
    virtual QString OpenFile(const FileRequest& request) = 0;
    // The chosen paths, or none when the user cancelled.
    virtual QStringList OpenFiles(const FileRequest& request) = 0;
    virtual QString SaveFile(const FileRequest& request) = 0;
};

// Installs the chooser every request goes to; nullptr restores the default
// (cancels). Not owned.
void SetFileChooser(FileChooser* chooser);

QString ChooseOpenFile(const FileRequest& request);
QStringList ChooseOpenFiles(const FileRequest& request);
QString ChooseSaveFile(const FileRequest& request);
