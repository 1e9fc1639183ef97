#pragma once
// The constant surface-course mixes: a cursor over the 59 rows in list order
// and lookups by id and by name that need no instance. Ids are not in row
// order; no row has the id 39 or 40.

#include "core/model/mixes/CTableBase.h"

#include <array>

class CTable_Deckschicht : public CTableBase
{
public:
    using Row = GrainRow;

    static constexpr std::array<Row, 59> kRows{{
        {0, "", 0},
        {9, "AC 5 D L", 5},
        {45, "AC 5 D LOA", 5},
        {30, "AC 5 D LW", 5},
        {8, "AC 8 D L", 8},
        {29, "AC 8 D LW", 8},
        {7, "AC 8 D N", 8},
        {22, "AC 8 D S", 8},
        {46, "AC 11 B N", 11},
        {6, "AC 11 D N", 11},
        {24, "AC 11 D L", 11},
        {28, "AC 11 D LW", 11},
        {5, "AC 11 D S", 11},
        {44, "AC 11 D SP", 11},
        {32, "AC 11 TD LW", 11},
        {47, "AC 16 B N", 16},
        {48, "AC 16 B S", 16},
        {49, "AC 16 B SG", 16},
        {23, "AC 16 D S", 16},
        {25, "AC 16 TD", 16},
        {31, "AC 16 TD LW", 16},
        {33, "AC 16 TD SP LW", 16},
        {50, "AC 22 B S", 22},
        {51, "AC 22 B S SG", 22},
        {52, "Beton", 0},
        {53, "C30/37", 0},
        {34, "DSK", 0},
        {35, "DSH", 0},
        {41, "DSH-V", 0},
        {59, "DSH-V5", 0},
        {60, "DSH-V8", 0},
        {19, "MA 5 N", 5},
        {18, "MA 5 S", 5},
        {17, "MA 8 N", 8},
        {16, "MA 8 S", 8},
        {15, "MA 11 N", 11},
        {14, "MA 11 S", 11},
        {21, "PA 8", 8},
        {20, "PA 11", 11},
        {27, "PA 16", 16},
        {57, "PMA 5", 5},
        {58, "PMA 8", 8},
        {54, "SMA 5 LA", 5},
        {13, "SMA 5 N", 5},
        {36, "SMA 8 LA", 8},
        {12, "SMA 8 N", 8},
        {11, "SMA 8 S", 8},
        {10, "SMA 11 S", 11},
        {43, "HVA SMA 11 S", 11},
        {37, "SMA 11 LA", 11},
        {55, "SMA 16 BS", 16},
        {26, "SMA 16 DTS", 16},
        {38, "SMA 16 LA", 16},
        {56, "SMA 22 BS", 22},
        {42, "RF", 0},
        {1, "AB", 0},
        {2, "SMA", 0},
        {3, "OPA", 0},
        {4, "GA", 0},
    }};

    // Surface mixes that the rules single out by id.
    static constexpr int kSMA11S = 10;
    static constexpr int kSMA8S = 11;
    static constexpr int kPA11 = 20;
    static constexpr int kPA8 = 21;
    static constexpr int kPA16 = 27;
    static constexpr int kDSK = 34;
    static constexpr int kDSH = 35;
    static constexpr int kDSHV = 41;
    static constexpr int kRF = 42;

    CTable_Deckschicht();

    // Name and grain of the mix with that id; the empty text and 0 when no
    // row has it.
    static QString GetName(int id);
    static int GetGrain(int id);
    // Id of the first row whose name equals `name` exactly; 0 when none.
    static int FindIdByName(const QString& name);
    // Porous asphalt: "PA 11", "PA 8" or "PA 16".
    static bool IsPorousAsphalt(int id) { return id == kPA11 || id == kPA8 || id == kPA16; }

protected:
    void LoadRow(int index) override;
};
