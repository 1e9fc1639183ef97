#pragma once
// The deduction slots and the evaluation columns they read. Deductions are held,
// computed and printed in this slot order everywhere.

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

// Number of layer columns of an evaluation and the second binder layer's
// column, which only ever adds to the binder course.
inline constexpr int kAuswSpalten = 8;
inline constexpr int kSpalteAbi2 = 2;

// Evaluation column whose value and texts a slot takes (binder: column 1 alone).
inline constexpr std::array<int, kAbzugSlots> kSlotSpalte = {0, 1, 3, 4, 5, 6};

inline constexpr bool IsAbzugSlot(int slot)
{
    return slot >= 0 && slot < kAbzugSlots;
}
