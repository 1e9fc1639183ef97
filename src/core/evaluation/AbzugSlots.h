#pragma once
// The deduction slots and the evaluation columns they read. Deductions are held,
// computed and printed in this slot order everywhere.

#include "core/evaluation/CAuswertungszeile.h"

#include <array>

enum AbzugSlot : int {
    kSlotTS = 0,     // base course 1
    kSlotBS = 1,     // binder course
    kSlotDS = 2,     // surface course
    kSlotDecke = 3,  // binder plus surface course
    kSlotGesamt = 4, // "Decke" with the base courses
    kSlotTS2 = 5,    // base course 2
};

inline constexpr int kAbzugSlots = 6;

// Evaluation column whose value and texts a slot takes (binder: column 1 alone).
inline constexpr std::array<int, kAbzugSlots> kSlotSpalte = {
    kSpalteTragschicht1, kSpalteBinderschicht, kSpalteDeckschicht,
    kSpalteDecke,        kSpalteGesamt,        kSpalteTragschicht2,
};

inline constexpr bool IsAbzugSlot(int slot)
{
    return slot >= 0 && slot < kAbzugSlots;
}
