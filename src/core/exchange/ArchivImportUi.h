#pragma once
// How the archive import asks the user: for the file (the import dialog
// with its check), what to do when the project's name is taken (the
// conflict dialog) and for a name when it has none; and the wait cursor.
// The application passes the dialogs, tests a script.

#include "core/exchange/BusyIndicator.h"

#include <QString>

// The file chosen in the import dialog.
struct ArchivImportDatei
{
    QString path;         // empty: the user cancelled
    bool dateiOK = false; // the dialog's check accepted the file
};

// The answers of the name-conflict dialog.
enum class NamenskonfliktAntwort {
    Abgebrochen = -1, // Escape or the close box
    Umbenennen = 0,   // import under the new name
    Ersetzen = 1,     // delete the existing project first (already confirmed)
    Abbrechen = 2,    // stop the import
};

class ArchivImportUi : public BusyIndicator
{
public:
    virtual ArchivImportDatei AskFile() = 0;
    // `name` is the project's name; after Umbenennen it holds the new one.
    virtual NamenskonfliktAntwort AskNameConflict(QString& name) = 0;
    // The rename step alone, for a project without a name: `name` takes
    // the name typed. False when the user cancelled.
    virtual bool AskNewName(QString& name) = 0;
};
