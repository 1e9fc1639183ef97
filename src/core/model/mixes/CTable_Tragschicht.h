#pragma once
// The constant base-course mixes with their kind and minimum-thickness flag,
// and the foundation-layer choices: a cursor over the 15 base-course rows and
// lookups by id that need no instance. The row index equals the id.

#include "core/model/mixes/CTableBase.h"

#include <array>

class CTable_Tragschicht : public CTableBase
{
public:
    // Kinds of a base-course mix.
    static constexpr int kKindNone = 1;
    static constexpr int kKindATS = 2; // asphalt base course
    static constexpr int kKindTDS = 3; // base-and-surface course

    struct Row
    {
        int id;
        const char* name;
        int kind;
        int grain; // maximum grain size, mm
        int minThicknessFlag; // 1: the billing thickness must reach 8 cm
    };

    static constexpr std::array<Row, 15> kRows{{
        {0, "", kKindNone, 0, 0},
        {1, "ATS", kKindATS, 0, 0},
        {2, "TDS", kKindTDS, 0, 0},
        {3, "AC 32 T S", kKindATS, 32, 1},
        {4, "AC 22 T S", kKindATS, 22, 1},
        {5, "AC 32 T N", kKindATS, 32, 1},
        {6, "AC 22 T N", kKindATS, 22, 1},
        {7, "AC 22 T L", kKindATS, 22, 1},
        {8, "AC 16 T D", kKindTDS, 16, 0},
        {9, "AC 16 T S", kKindATS, 16, 1},
        {10, "AC 16 T N", kKindATS, 16, 1},
        {11, "AC 32 T L", kKindATS, 32, 1},
        {12, "AC 16 T L", kKindATS, 16, 1},
        {13, "AC 32 T LW", kKindATS, 32, 1},
        {14, "AC 22 T LW", kKindATS, 22, 1},
    }};

    // Foundation-layer choices, indexed by the work item's Fundschicht_ID.
    static constexpr std::array<const char*, 4> kFundNames{{"", "Ja", "HGT", "HGF"}};

    CTable_Tragschicht();

    // Name, kind and flag of the mix with that id; an id outside 0..14 gives
    // the empty text, 0 and 0.
    static QString GetName(int id);
    static int GetKind(int id);
    static int GetFlag(int id);
    // The foundation choice 0..3; the empty text outside.
    static QString GetFundName(int index);

    // True when the current row is a real asphalt base-course mix: none of
    // "ATS", "TDS" and "AC 16 T D".
    bool IsPlainAsphaltBase() const;

protected:
    void LoadRow(int index) override;
};
