#pragma once
// The check of an archive before anything of it is stored: every section
// that begins also ends (a cut file does not), every record line has the
// fields of its section (in a file of an earlier version, at most those)
// with values their columns can hold (ArchivFelder),
// the work items and sheets are each given once, every record names a work
// item or sheet that the file holds, and no object, measuring point or
// measurement repeats the running number of another of its work item or
// sheet. A section that is absent counts as empty.

#include <QString>
#include <QStringList>

#include <optional>

struct ArchivSchaden
{
    int zeile;    // line number in the file, from 1
    QString text; // "Abschnitt MESSUNGEN ohne Ende", "Bauleistung 4 fehlt in der Datei", ...
    // A figure its field does not take: the file is sound, the figure is
    // outside what typing takes.
    bool ausserhalb = false;

    // "Die Importdatei ist beschädigt (Zeile %d):\n%s\n\nEs wurde nichts importiert.", or for
    // a figure "Eine Zahl der Importdatei liegt außerhalb ihres Bereichs
    // (Zeile %d):\n%s\n\nEs wurde nichts importiert."
    QString Meldung() const;
};

// The first fault of the file's lines, section by section and line by line
// (a line's fields, then the records it names, then its own id or key), each
// line read once; none for a sound file.
std::optional<ArchivSchaden> PruefeArchiv(const QStringList& lines);
