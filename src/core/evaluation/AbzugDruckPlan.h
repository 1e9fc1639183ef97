#pragma once
// The layout of the deduction report's following sheets: which block of
// single-value compensation or deduction rows stands on which sheet, from
// which row to which, with or without carry, and whether it ends there. The
// report's page count and every sheet it draws come from one plan, so no row
// is printed twice or lost at a sheet break and any sheet can be drawn alone.
//
// Lines of a following sheet (49 on a page): a block section takes 6 lines
// for its heading and column heads, a continued deduction block 1 for its
// "Übertrag", one per row, and at its end 1 (compensation: closing rule) or 2
// (deduction: "Zwischensumme" or "Summe"). A compensation block is begun only
// with more than 9 lines left, a deduction block with more than 11; a block
// breaks after a row that leaves fewer than 3 (compensation) or 5 (deduction)
// lines while rows remain.

#include <vector>

class AbzugRechner;
class AbzugZeilen;
class CAbzugsberechnung;

struct AbzugDruckBlock
{
    enum class Art { Ausgleich, Abzug };

    Art art = Art::Abzug;
    int slot = 0;   // deduction slot (AbzugSlots.h)
    int zeilen = 0; // rows of the block; a block without rows takes no line

    bool operator==(const AbzugDruckBlock&) const = default;
};

// The part of one block on one sheet.
struct AbzugDruckAbschnitt
{
    int block = 0;       // index into GetBloecke()
    int von = 1;         // first row, from 1
    int bis = 0;         // last row
    int zeile = 0;       // first line of the section on the sheet, from 0
    bool fortsetzung = false; // the block began on an earlier sheet
    bool ende = false;        // the block's last row is here ("Summe")

    bool operator==(const AbzugDruckAbschnitt&) const = default;
};

class AbzugDruckPlan
{
public:
    static constexpr int kZeilenProBlatt = 49;
    static constexpr int kKopfZeilen = 6;

    // Lays the blocks in order onto following sheets of `zeilenProBlatt`
    // lines (at least 12, so every section holds a row).
    explicit AbzugDruckPlan(std::vector<AbzugDruckBlock> bloecke = {},
                            int zeilenProBlatt = kZeilenProBlatt);

    // The blocks of a calculated deduction in report order: compensation of
    // base course 1, base course 2 and binder course, then the deductions of
    // base course 1, base course 2, binder, surface course, "Decke" and
    // "Decke" + base course; each only with the slot's single-value flag set
    // and at least one row.
    static std::vector<AbzugDruckBlock> Bloecke(const CAbzugsberechnung& abzug,
                                                const AbzugZeilen& zeilen,
                                                const AbzugRechner& rechner);

    const std::vector<AbzugDruckBlock>& GetBloecke() const { return m_Bloecke; }
    // Sheet 1 (prices, mean values, total) and the following sheets.
    int GetSheetCount() const { return 1 + static_cast<int>(m_Blaetter.size()); }
    // Sections on sheet `blatt` in drawing order; none for sheet 1 and for a
    // sheet past the last.
    const std::vector<AbzugDruckAbschnitt>& GetAbschnitte(int blatt) const;

    // Lines at the end of a section of the block's kind.
    static int EndZeilen(const AbzugDruckBlock& block);

private:
    std::vector<AbzugDruckBlock> m_Bloecke;
    std::vector<std::vector<AbzugDruckAbschnitt>> m_Blaetter; // sheets 2, 3, ...
};
