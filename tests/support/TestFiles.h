#pragma once
// Text files a test writes for the program to read.

#include <QString>
#include <QStringList>

class TempDir;

// Writes the lines into a file of the folder as the program writes its text
// files (Windows-1252, CR LF after each line); its path. A failed write
// fails the test.
QString WriteLines(const TempDir& dir, const QString& name, const QStringList& lines);
