#pragma once
// One contractor ("Auftragnehmer") of the value list: id and three address
// lines, the first being the name.

#include <QString>
#include <cstdint>

class CAN
{
public:
    int16_t Auftragnehmer_ID = 0;
    QString AN1;
    QString AN2;
    QString AN3;

    // Id 0 and empty lines.
    void Clear() { *this = CAN(); }
    // The editors compare contractors by their address lines only.
    bool HasSameLines(const CAN& other) const
    {
        return AN1 == other.AN1 && AN2 == other.AN2 && AN3 == other.AN3;
    }
};
