#pragma once
// One measuring point below a single-value limit in at least one deduction slot:
// its values per slot, the single-value compensation applied to them and the
// partial areas the deduction uses.

#include "core/evaluation/AbzugSlots.h"
#include "core/model/Dezimal.h"

#include <QString>

#include <array>

// Compensation pairs in the order they are tried: (giving slot, receiving slot).
inline constexpr int kAusgleichPaare = 6;
struct AusgleichPaar
{
    int von;
    int nach;
};
inline constexpr std::array<AusgleichPaar, kAusgleichPaare> kAusgleichPaar = {{
    {kSlotDS, kSlotBS},
    {kSlotBS, kSlotTS2},
    {kSlotTS2, kSlotTS},
    {kSlotDS, kSlotTS2},
    {kSlotDS, kSlotTS},
    {kSlotBS, kSlotTS},
}};
// With the one-layer rule only the first pairs are tried.
inline constexpr int kAusgleichPaareEineSchicht = 3;

class CAbrechnungszeile
{
public:
    // Empty, as after Clear: every member starts so.
    CAbrechnungszeile() = default;

    // Empties the texts and values, then ResetAusgleich.
    void Clear();
    // Takes the current values as those before compensation and forgets what moved.
    void ResetAusgleich();

    // Running number of the point as shown in the evaluation row.
    QString m_strLfdNr;
    // Station text; a lone '"' repeats the station of the row above.
    QString m_strStation;
    // Value per slot in cm, exactly as the evaluation shows it; changed by
    // the single-value compensation.
    std::array<Dezimal, kAbzugSlots> m_Wert{};
    // Partial area per slot in m2 ("%.2f"); empty in a slot not in use.
    std::array<QString, kAbzugSlots> m_strTeilflaeche;
    // The slot received thickness from another slot.
    std::array<bool, kAbzugSlots> m_bAusgeglichen{};
    std::array<Dezimal, kAbzugSlots> m_WertVorAusgleich{};
    // The value is below the slot's single-value limit.
    std::array<bool, kAbzugSlots> m_bUnterschritten{};
    // Thickness moved by each compensation pair, in pair order.
    std::array<Dezimal, kAusgleichPaare> m_Ausgleich{};
};
