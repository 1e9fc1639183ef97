#pragma once
// One TP D regulation row: id, regulation name, edition and whether the user
// defined it.

#include <QString>
#include <cstdint>

class CTPD
{
public:
    int16_t TPD_ID = -1;
    QString Vorschrift;
    QString Fassung;
    bool eigene_Def = false;
};
