#pragma once
// The status bar's report of a finished export or import: the file names
// and what was written or read, such as
// "Strassenbau_Sued.edx: 1 Bauleistung, 3 Aufmaßblätter, 30 Messwerte importiert".

#include <QString>
#include <QStringList>

// "1 Aufmaßblatt", "3 Aufmaßblätter".
QString Menge(int anzahl, const char* einzahl, const char* mehrzahl);

// What sheets with their measurements hold: "3 Aufmaßblätter, 30 Messwerte";
// with the work items of an archive file in front.
QStringList BlattMengen(int blaetter, int messwerte);
QStringList ArchivMengen(int bauleistungen, int blaetter, int messwerte);

// The names of the files (without their folders), the amounts and the verb
// ("exportiert", "importiert").
QString AustauschMeldung(const QStringList& dateien, const QStringList& mengen, const char* verb);
