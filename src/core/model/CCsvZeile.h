#pragma once
// One record line of fields separated by ";" (archive files, letterhead
// rows). Free-text fields carry ";", line ends and tabs as escape tokens,
// and a character Windows-1252 lacks as its token (FeldTokens); a field
// beyond the last reads as empty, 0 or false.

#include "core/model/CStringEx.h"

#include <vector>

class CCsvZeile : public CStringEx
{
public:
    // The line's separators are found once, here: the fields are those of
    // the line as it is made.
    explicit CCsvZeile(const QString& line);

    // Field i with its tokens turned back (TokensZurueck).
    QString GetField(int i) const;
    // Field i as it stands in the line, as the number readers below read it.
    QStringView GetRawField(int i) const;
    int GetInt(int i) const;
    int GetLong(int i) const;
    // "," and "." both read as decimal point.
    double GetDouble(int i) const;
    bool GetBool(int i) const;

private:
    QString m_line;
    std::vector<qsizetype> m_separators; // positions of the ";"
};
