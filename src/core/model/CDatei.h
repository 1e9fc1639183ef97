#pragma once
// A text file handled as a whole: loaded into a list of lines, walked,
// searched and extended in memory, and written back in one go. The file is
// open only inside Load, Save, Exists and Delete.

#include <QString>
#include <QStringList>

class CDatei
{
public:
    void SetFileName(const QString& path) { m_strFileName = path; }
    const QString& GetFileName() const { return m_strFileName; }

    // Sets the file name; true when the file can be opened for reading.
    bool Exists(const QString& path);

    // Reads the file as Windows-1252 lines (split at LF, one CR dropped),
    // without trailing empty lines; a file saved as UTF-8 is read as such
    // (DetectTextEncoding). False, with no lines, when it cannot be read.
    bool Load();
    bool LoadFile(const QString& path);

    // Writes every line followed by CR LF. The file is replaced only when the
    // whole write succeeded; false leaves the old file as it was.
    bool Save() const;

    void RemoveAll();
    void AddLine(const QString& line) { m_lines.append(line); }
    // Inserts a line before line `index` (at the end for the line count) or
    // removes line `index`; the walk stays on the line it stood on.
    void InsertLineAt(qsizetype index, const QString& line);
    void RemoveLineAt(qsizetype index);
    const QStringList& Lines() const { return m_lines; }

    // Starts the walk: the first line, noLine true when there is none.
    QString GetFirstLine(bool& noLine);

    // The line at the walk position; last is true when no line follows it
    // (and when the walk was already at its end, giving the empty text).
    QString GetNextLine(bool& last);

    // The first line that begins with prefix (case-sensitive); the walk
    // continues behind it. Empty, with the walk at its end, when none does.
    QString GetLineStartingWith(const QString& prefix);

    // The rest of the first line beginning with key, untrimmed; else empty.
    QString GetValue(const QString& key);

    // Deletes the file; a refusal shows "Datei kann nicht gelöscht werden!"
    // and gives false. The lines in memory stay.
    bool Delete() const;

private:
    static constexpr qsizetype kNoLine = -1;

    // Index of the first line beginning with prefix, or kNoLine; moves the
    // walk behind it (or to its end).
    qsizetype FindLineStartingWith(const QString& prefix);

    QStringList m_lines;
    qsizetype m_pos = kNoLine;
    QString m_strFileName;
};
