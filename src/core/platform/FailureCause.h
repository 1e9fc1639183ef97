#pragma once
// What a failed database or file operation means for the user, as one German
// line: a full disk, a read-only file or folder, a file another program holds,
// a damaged file. The engine's own texts are English and name symptoms, so a
// user could not tell from them what to do.

#include <QString>

struct sqlite3;

// The German line for a database-engine result code (basic or extended):
// "Der Datenträger ist voll.", "Die Datei ist schreibgeschützt.", "Die
// Datenbank wird von einem anderen Programm benutzt." or "Die Datenbankdatei
// ist beschädigt."; empty for every other code.
QString EngineFailureLine(int engineCode);

// The engine's result code (basic or extended) says the file could not be
// reached as it is: another program holds it, no rights, a full or failing
// disk, too little memory. A fault of the circumstances, not of the file.
bool IsAccessFailureCode(int engineCode);

// "Die Datenbank <path> wird von einem anderen Programm benutzt."
QString HeldByAnotherProgramLine(const QString& path);

// A message about a file with what the engine found, in its own words, on a
// line of its own in parentheses after it; the text alone without a finding.
QString WithEngineFinding(const QString& text, const QString& finding);

// The German line for a failed system call on a file in `folder` (errno
// value): a full disk, a read-only folder, a file in use; empty for every
// other error.
QString SystemFailureLine(int errorNumber, const QString& folder);

// Why a system call on a file in `folder` failed: its German line, else the
// system's own words. Never empty.
QString SystemFailureCause(int errorNumber, const QString& folder);

// Why an engine call on a file in `folder` failed with `engineCode`, in
// German: its German line, else the German line of the system's reason
// beneath it (of `db` when given); empty when neither has one.
QString EngineFailureGermanLine(sqlite3* db, int engineCode, const QString& folder);

// EngineFailureGermanLine, else the engine's text (of `db` when given).
// Never empty.
QString EngineFailureCause(sqlite3* db, int engineCode, const QString& folder);
