#pragma once
// The eight level codes of a levelling survey, one per layer boundary, that
// tell which lines of a levelling file are which level. CDb keeps one set for
// the whole run; the level list dialog edits a copy. Code 0 marks a level
// that is not used.

#include <array>
#include <cstddef>

class CEbenenCodes
{
public:
    static constexpr int kAnzahl = 8;

    // The levels in the order of the level list.
    enum Ebene {
        Fraesebene = 0,       // milling level, below the lowest imported layer
        OKTragschicht1 = 1,   // top of base course 1 (optional)
        OKTragschicht2 = 2,   // top of base course 2
        OKBinderschicht = 3,  // top of the binder course
        OKDeckschicht = 4,    // top of the surface course
        Zielhoehe = 5,        // target height
        OKBestand = 6,        // existing surface
        OKSTS = 7,            // top of the base layer STS/FSS
    };

    // The code of level 0..7; 0 for another index.
    int Get(int ebene) const
    {
        return ebene >= 0 && ebene < kAnzahl ? m_nCode[static_cast<std::size_t>(ebene)] : 0;
    }
    void Set(int ebene, int code)
    {
        if (ebene >= 0 && ebene < kAnzahl)
            m_nCode[static_cast<std::size_t>(ebene)] = code;
    }
    // True when the code is in use (not 0) and belongs to one of the levels.
    bool IsUsed(int code) const
    {
        if (code == 0)
            return false;
        for (int c : m_nCode)
            if (c == code)
                return true;
        return false;
    }

    bool operator==(const CEbenenCodes&) const = default;

private:
    std::array<int, kAnzahl> m_nCode{20, 0, 70, 80, 90, 99, 10, 15};
};
