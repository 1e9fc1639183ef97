#pragma once
// The constant binder-course mixes: a cursor over the nine rows and lookups
// by id that need no instance. The row index equals the id.

#include "core/model/mixes/CTableBase.h"

#include <array>

class CTable_Binderschicht : public CTableBase
{
public:
    using Row = GrainRow;

    static constexpr std::array<Row, 9> kRows{{
        {0, "", 0},
        {1, "1-lagig", 0},
        {2, "2-lagig", 0},
        {3, "AC 22 B S", 22},
        {4, "AC 16 B S", 16},
        {5, "AC 16 B N", 16},
        {6, "AC 11 B N", 11},
        {7, "SMA 22 B S", 22},
        {8, "SMA 16 B S", 16},
    }};

    CTable_Binderschicht();

    // Name and grain of the mix with that id; the empty text and 0 when no
    // row has it.
    static QString GetName(int id);
    static int GetGrain(int id);

protected:
    void LoadRow(int index) override;
};
