#pragma once
// One place of the place list: name and id.

#include <QString>
#include <cstdint>

class COrt
{
public:
    QString Ort;
    int16_t Ort_ID = 0;
};
