#pragma once
// The position names of one position scheme across the road, in scheme
// order: entry i is the name of position i.

#include <QString>
#include <QStringList>

class LZAList : public QStringList
{
public:
    // Appends the name unless an equal one (exact comparison) is held;
    // true when it appended.
    bool AddUnique(const QString& name)
    {
        if (contains(name))
            return false;
        append(name);
        return true;
    }
};
