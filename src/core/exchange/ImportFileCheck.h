#pragma once
// The check and the preview of the files offered for import. An archive is
// accepted when it can be read, is not absurdly large and carries a project
// line of exactly 20 fields after its BEGIN BAUMASSNAHME line; a levelling
// file is shown by its first lines and not checked.

#include <QString>

class CDatei;

// Loads the file into `datei` when it can be read and is at most
// ArchivFormat::kMaxFileSize bytes; false (and no lines) otherwise.
bool LoadImportFile(const QString& path, CDatei& datei);

// True when the file is an archive as described above; the project line
// then goes to `projectLine` when given.
bool CheckDatei(const QString& path, QString* projectLine = nullptr);

// The preview of an archive: its project's name, client and contractor
// lines and remark, or the warning that the file is none. Lines end with
// CR LF.
QString ArchivVorschau(const QString& path);

// The preview of a levelling file: "Dateiinhalt:" and its first three
// lines, each ending with CR LF; empty when the file cannot be opened.
QString NivellementVorschau(const QString& path);
