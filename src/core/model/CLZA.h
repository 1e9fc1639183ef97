#pragma once
// One position scheme ("Lage zur Achse"): id and the ";"-separated position
// names across the road.

#include <QString>
#include <cstdint>

class CLZA
{
public:
    int16_t LZA_ID = 0;
    QString LZA;
};
