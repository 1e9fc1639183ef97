#pragma once
// "Korvanex.log" beside the database: what ended the program unexpectedly.
// An exception that no operation caught writes its text; a fatal signal (a
// crash, a kill by the system) writes a fixed line before the program ends,
// so no end goes unrecorded. The file is opened when the database folder is
// known, because a signal handler may do little more than write(2) to a file
// already open; a normal end removes it again when nothing was written.

#include <QString>

// Opens the log in the folder for appending (made when missing) and lets the
// fatal signals write their line into it. False when it cannot be opened;
// the program then runs without a log.
bool OpenFailureLog(const QString& folder);

// Appends one line: local date and time, then the text.
void WriteFailureLog(const QString& text);

// Closes the log and removes its file when it is empty.
void CloseFailureLog();

// The path of the open log; empty without one.
QString FailureLogPath();
