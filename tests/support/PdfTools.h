#pragma once
// Reading a written PDF file back with the poppler tools (pdftotext,
// pdfinfo, pdfimages), for tests that check what a report put on paper.

#include <QString>
#include <QStringList>

// The standard output of the program; a run that does not end within 30 s
// fails the test.
QString RunTool(const QString& program, const QStringList& arguments);
// The text of the file, laid out as on the page.
QString PdfText(const QString& path);
// The value of a field of pdfinfo ("Title", "Pages"); empty without it.
QString PdfInfo(const QString& path, const QString& key);
// The page count; -1 when pdfinfo gives none.
int PdfPages(const QString& path);
