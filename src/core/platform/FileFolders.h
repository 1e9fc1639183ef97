#pragma once
// The folder each kind of exchange file is chosen in: the one the user took
// a file of that kind from or saved one to last, kept in the settings; the
// first time, and when that folder is gone, the user's documents folder.

#include <QString>

enum class FileKind {
    Csv,         // the evaluation's table (".csv")
    Archiv,      // archive files (".edx"), exported and imported
    Geraet,      // measuring-device files (".mit")
    Nivellement, // levelling files (".d66")
};

QString LastFolderFor(FileKind kind);

// Keeps the folder of the chosen file for its kind; an empty path (the
// choice was cancelled) keeps nothing.
void RememberFolderOf(FileKind kind, const QString& chosenFile);
