#pragma once
// The rows of a work item's evaluation that take part in the single-value
// deduction: which slots are in use, the single-value compensation between
// layers at one point, the compensated rows and the rows that stay below a
// limit, with an index per slot for "the n-th row of a slot".

#include "core/evaluation/AbzugSpalten.h"
#include "core/evaluation/CAbrechnungszeile.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

// One measurement row of the evaluation as the deduction reads it: its values
// in slot order as shown (0 where the evaluation shows none).
struct AbzugPunkt
{
    QString m_strLfdNr;
    QString m_strStation;
    std::array<Dezimal, kAbzugSlots> m_Wert{};
};

// The layers of the work item and its compensation rule.
struct AbzugSchichten
{
    bool m_bTragschicht = false;
    bool m_bTragschicht2 = false;
    bool m_bBinderschicht = false;
    bool m_bDeckschicht = false;
    // Ausgleich_nur1Schicht: a shortfall is made good only by the layer directly above.
    bool m_bNurEineSchicht = false;
};

class AbzugZeilen
{
public:
    // Partial areas in slot order of the measuring point with this running number
    // (all 0 when the point is unknown).
    using TeilflaechenQuelle = std::function<std::array<double, kAbzugSlots>(float lfdNr)>;

    // Rebuilds both lists from measurement rows of an evaluation in table
    // order (object comment rows left out). A deduction row takes its
    // point's partial areas in the slots in use.
    void Build(std::vector<AbzugPunkt> punkte, const AbzugSchichten& schichten,
               const AbzugSpalten& spalten, const TeilflaechenQuelle& teilflaechen);

    bool IsSlotAktiv(int slot) const { return IsAbzugSlot(slot) && m_bSlotAktiv[slot]; }
    const std::array<bool, kAbzugSlots>& GetSlotAktiv() const { return m_bSlotAktiv; }

    // Marks the active slots of the row that are below their single-value limit;
    // true when any is. ersterSlot receives the first such slot or -1.
    bool CheckBelowLimit(CAbrechnungszeile& zeile, const AbzugSpalten& spalten,
                         int& ersterSlot) const;
    // Single-value compensation of one row over the pairs the rule allows.
    void CompensateRow(CAbrechnungszeile& zeile, const AbzugSpalten& spalten,
                       bool nurEineSchicht) const;
    // One compensation step with pair index paar (see kAusgleichPaar).
    void CompensatePair(CAbrechnungszeile& zeile, const AbzugSpalten& spalten, int paar) const;

    int GetDeductionCount() const { return static_cast<int>(m_Abzugszeilen.size()); }
    const CAbrechnungszeile& GetDeductionZeile(int i) const { return m_Abzugszeilen.at(i); }
    int GetAusgleichCount() const { return static_cast<int>(m_Ausgleichszeilen.size()); }
    const CAbrechnungszeile& GetAusgleichZeile(int i) const { return m_Ausgleichszeilen.at(i); }

    // The partial-area pages edit the areas of the rows; nothing else of a row changes.
    void SetTeilflaeche(int zeile, int slot, const QString& text);

    // Deduction rows below the limit in the slot; compensated rows that received
    // thickness in the slot (0 for a slot outside 0..5).
    int CountDeductions(int slot) const;
    int CountAusgleich(int slot) const;
    // The n-th (from 1) deduction row below the limit in the slot, or null.
    const CAbrechnungszeile* FindDeduction(int slot, int n) const;
    // The n-th (from 1) compensated row that received thickness in the slot, or null.
    const CAbrechnungszeile* FindAusgleich(int slot, int n) const;

    // The n-th deduction row of the slot: its value with two decimals, its
    // partial area and running number; false (0, 0, empty) when there are fewer rows.
    bool GetDeductionRow(int slot, int n, Dezimal& wert, Dezimal& flaeche, QString& lfdNr) const;
    // Texts of the n-th compensated row of a receiving slot: running number, value
    // before, thickness received from base course 2, binder and surface course,
    // value after, remaining shortfall. All empty when there are fewer rows.
    std::array<QString, 7> FormatAusgleichRow(int slot, int n, const AbzugSpalten& spalten) const;

private:
    // The same with the figures read once.
    bool CheckBelowLimit(CAbrechnungszeile& zeile, const AbzugGrenzen& grenzen, int& ersterSlot) const;
    void CompensateRow(CAbrechnungszeile& zeile, const AbzugGrenzen& grenzen, bool nurEineSchicht) const;
    void CompensatePair(CAbrechnungszeile& zeile, const AbzugGrenzen& grenzen, int paar) const;
    void SetSlotAktiv(const AbzugSchichten& schichten);
    QString StationText(const AbzugPunkt& punkt, const QString& letzteStation) const;
    // Appends a row and its positions in the slots' indexes.
    void AddAusgleich(const CAbrechnungszeile& zeile);
    void AddDeduction(CAbrechnungszeile&& zeile);

    std::array<bool, kAbzugSlots> m_bSlotAktiv{};
    std::vector<CAbrechnungszeile> m_Abzugszeilen;
    std::vector<CAbrechnungszeile> m_Ausgleichszeilen;
    // Positions in the lists per slot, built with the lists.
    std::array<std::vector<int>, kAbzugSlots> m_AbzugIndex;
    std::array<std::vector<int>, kAbzugSlots> m_AusgleichIndex;
};
