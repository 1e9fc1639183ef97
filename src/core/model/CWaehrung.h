#pragma once
// One currency of the value list: a one-byte id (255 = no currency) and its
// name.

#include <QString>
#include <cstdint>

class CWaehrung
{
public:
    static constexpr uint8_t kNone = 255;

    uint8_t Waehrungs_ID = kNone;
    QString Waehrung;
};
