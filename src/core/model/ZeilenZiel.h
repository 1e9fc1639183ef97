#pragma once
// Where a writer puts the lines of a text file, one at a time: a file written
// as it goes (TextDateiSchreiber) or a line list in memory.

#include <QStringView>

class ZeilenZiel
{
public:
    virtual ~ZeilenZiel() = default;
    virtual void AddLine(QStringView line) = 0;
};
