#pragma once
// One measuring method of the value list: id and name. A new record has the
// id -3, which no stored row carries.

#include <QString>
#include <cstdint>

class CMessmethode
{
public:
    int16_t Messmethode_ID = -3;
    QString Messmethode;
};
