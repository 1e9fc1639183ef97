#pragma once
// Writes a text file line by line as Windows-1252 bytes with CR LF, in
// blocks, so a file of any length never stands in memory as a whole. The
// file goes through QSaveFile: it replaces the old one only when Commit
// succeeds; a writer destroyed without a successful Commit leaves the old
// file as it was. A line with a character the encoding lacks fails the
// file like a failed write: nothing is ever written as "?". Writers that
// can meet such a text write its characters as tokens (MitZeichenTokens)
// and name it in their question (FremderText).

#include "core/model/ZeilenZiel.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

class TextDateiSchreiber : public ZeilenZiel
{
public:
    explicit TextDateiSchreiber(const QString& path);

    // False when the file cannot be written at all (missing or read-only
    // folder); later lines are then dropped and Commit fails.
    bool Open();
    void AddLine(QStringView line) override;
    // For a writer that makes a line's Windows-1252 bytes itself, in place:
    // room for up to `most` bytes behind the lines before. EndEncodedLine(end)
    // takes the bytes up to end as the line (CR LF is added).
    char* BeginEncodedLine(qsizetype most);
    void EndEncodedLine(const char* end);
    // Writes what is left and puts the file in place; false (the old file
    // kept) when any write failed.
    bool Commit();

private:
    void EndLine();
    void WriteBlockWhenFull();
    void WriteBlock();

    QSaveFile m_file;
    QByteArray m_block;
    bool m_ok = false;
};
