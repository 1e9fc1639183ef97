#pragma once
// The unit prices of every deduction slot: the offered prices (AEP) of the
// deduction record and the billing prices (EP) derived from them with the
// evaluation's billing and target thicknesses, exactly and rounded to the
// cent once. Texts are "%.2f" or empty.

#include "core/evaluation/AbzugSlots.h"
#include "core/model/Dezimal.h"

#include <QString>

#include <array>

class AbzugSpalten;
class CAbzugsberechnung;

class CEinheitsPreise
{
public:
    // Recomputes every text from scratch. epBerechnen: the package prices are
    // (billing / target thickness) x summed AEP; otherwise the sums of the
    // rounded single-layer EP texts.
    void ComputeEinheitsPreise(const CAbzugsberechnung& abzug, const AbzugSpalten& spalten,
                               bool epBerechnen);

    const QString& GetAEP(int slot) const { return m_strAEP.at(slot); }
    const QString& GetEP(int slot) const { return m_strEP.at(slot); }
    // The EP as the amounts use it: its text read exactly (empty = 0).
    Dezimal GetEPWert(int slot) const;

private:
    void ComputeAEP(const CAbzugsberechnung& abzug);
    void ComputeEP(const CAbzugsberechnung& abzug, const AbzugSpalten& spalten, bool epBerechnen);

    std::array<QString, kAbzugSlots> m_strAEP;
    std::array<QString, kAbzugSlots> m_strEP;
};
