/*
 * Lays the deduction report's blocks onto following sheets in a single pass in the constructor. A
 * block is split into sections when too few lines remain, and the sections are kept per sheet for
 * drawing. Bloecke builds the block list from a calculated deduction, and GetAbschnitte maps a
 * report sheet number to its stored sections.
 */
#include "core/evaluation/AbzugDruckPlan.h"

#include "core/evaluation/AbzugRechner.h"
#include "core/evaluation/AbzugZeilen.h"
#include "core/model/CAbzugsberechnung.h"

#include <algorithm>

namespace {

// A block is begun only with more than this many lines left.
int BeginnSchwelle(const AbzugDruckBlock& block)
{
    return block.art == AbzugDruckBlock::Art::Ausgleich ? 9 : 11;
}

// A block breaks after a row that leaves fewer lines than this.
int UmbruchSchwelle(const AbzugDruckBlock& block)
{
    return block.art == AbzugDruckBlock::Art::Ausgleich ? 3 : 5;
}

// Returned by reference for sheets without sections, so it lives for the whole program.
const std::vector<AbzugDruckAbschnitt> kKeineAbschnitte;

} // namespace

int AbzugDruckPlan::EndZeilen(const AbzugDruckBlock& block)
{
    return block.art == AbzugDruckBlock::Art::Ausgleich ? 1 : 2;
}

AbzugDruckPlan::AbzugDruckPlan(std::vector<AbzugDruckBlock> bloecke, int zeilenProBlatt)
    : m_Bloecke(std::move(bloecke))
{
    // At least 12 lines, so a fresh sheet always exceeds the deduction begin threshold of 11.
    const int lines = std::max(zeilenProBlatt, 12);
    int left = 0; // lines left on the current sheet; 0: no sheet begun
    for (int b = 0; b < static_cast<int>(m_Bloecke.size()); ++b) {
        const AbzugDruckBlock& block = m_Bloecke[static_cast<size_t>(b)];
        const bool abzug = block.art == AbzugDruckBlock::Art::Abzug;
        int row = 1;
        while (row <= block.zeilen) {
            // left starts at 0, so the first block always opens sheet 2.
            if (left <= BeginnSchwelle(block)) {
                m_Blaetter.emplace_back();
                left = lines;
            }
            AbzugDruckAbschnitt section;
            section.block = b;
            section.von = row;
            // Lines already used on this sheet, e.g. 49 - 30 = 19 when 30 are left.
            section.zeile = lines - left;
            section.fortsetzung = row > 1;
            // The heading lines, plus the Übertrag line for a continued deduction block.
            left -= kKopfZeilen + (abzug && section.fortsetzung ? 1 : 0);
            // At least one row goes into each section. Example: a deduction block on a fresh
            // 49-line sheet leaves 43 after the heading, and rows are taken until left drops to 4,
            // which is 39 rows. Then 2 end lines follow.
            do {
                --left;
                ++row;
            } while (row <= block.zeilen && left >= UmbruchSchwelle(block));
            section.bis = row - 1;
            section.ende = row > block.zeilen;
            left -= EndZeilen(block);
            m_Blaetter.back().push_back(section);
            // A broken block goes on at the top of the next sheet.
            if (!section.ende)
                left = 0;
        }
    }
}

const std::vector<AbzugDruckAbschnitt>& AbzugDruckPlan::GetAbschnitte(int blatt) const
{
    // Sheet 2 is m_Blaetter[0]; sheet 1, zero, negatives and sheets past the last get the empty
    // list.
    const int index = blatt - 2;
    if (index < 0 || index >= static_cast<int>(m_Blaetter.size()))
        return kKeineAbschnitte;
    return m_Blaetter[static_cast<size_t>(index)];
}

std::vector<AbzugDruckBlock> AbzugDruckPlan::Bloecke(const CAbzugsberechnung& abzug,
                                                     const AbzugZeilen& zeilen,
                                                     const AbzugRechner& rechner)
{
    std::vector<AbzugDruckBlock> bloecke;
    for (const int slot : {kSlotTS, kSlotTS2, kSlotBS}) {
        const int count = abzug.m_bEinzel[static_cast<size_t>(slot)] ? zeilen.CountAusgleich(slot) : 0;
        if (count > 0)
            bloecke.push_back({AbzugDruckBlock::Art::Ausgleich, slot, count});
    }
    for (const int slot : {kSlotTS, kSlotTS2, kSlotBS, kSlotDS, kSlotDecke, kSlotGesamt}) {
        // No flag check here: the count is already 0 for a slot whose single-value flag is off,
        // since ComputeEinzel leaves its rows empty.
        const int count = rechner.GetEinzelCount(slot);
        if (count > 0)
            bloecke.push_back({AbzugDruckBlock::Art::Abzug, slot, count});
    }
    return bloecke;
}
