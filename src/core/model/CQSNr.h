#pragma once
// One quality-assurance number of the value list: id and text. The id of a
// new record is -1 until the reader or the find-or-add sets it.

#include <QString>
#include <cstdint>

class CQSNr
{
public:
    int16_t QSNr_ID = -1;
    QString QSNr;
};
