#pragma once
// One client ("Auftraggeber") of the value list: id and three address lines,
// the first being the name.

#include <QString>
#include <cstdint>

class CAG
{
public:
    int16_t Auftraggeber_ID = 0;
    QString AG1;
    QString AG2;
    QString AG3;

    // Id 0 and empty lines.
    void Clear() { *this = CAG(); }
    // The editors compare clients by their address lines only.
    bool HasSameLines(const CAG& other) const
    {
        return AG1 == other.AG1 && AG2 == other.AG2 && AG3 == other.AG3;
    }
};
