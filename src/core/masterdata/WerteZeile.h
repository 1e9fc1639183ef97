#pragma once
// One row of a value list or regulation table as the master-data editors
// hold it: the id, the texts and the numbers of the editor's fields in field
// order (texts first), and for regulations the built-in flag and the ZTV T
// row that goes with a ZTV Asphalt row.

#include <QStringList>

#include <cstdint>
#include <vector>

struct WerteZeile
{
    int32_t id = 0;
    QStringList texte;
    std::vector<float> werte;
    // Regulations: true for a row the user defined, false for a built-in one.
    bool eigeneDef = true;
    // ZTV Asphalt only: the ZTV T row that goes with it; -1 = none.
    int32_t defZtvtId = -1;
};
