#pragma once
// One counter-pole of the value list: id and name.

#include <QString>
#include <cstdint>

class CGegenpol
{
public:
    int16_t Gegenpol_ID = 0;
    QString Gegenpol;
};
