#pragma once
// Every figure of the price deduction, computed once from the deduction record,
// the evaluation's column texts and its deduction rows: unit prices, the
// single-value deduction of every row, the mean-value deductions, the larger of
// the two per slot and the total. The result page and the deduction report
// both show what this class computes, so screen and paper cannot differ.

#include "core/evaluation/AbzugSumme.h"
#include "core/evaluation/CEinheitsPreise.h"

#include <QString>

#include <array>
#include <vector>

class AbzugSpalten;
class AbzugZeilen;
class CAbzugsberechnung;

// One row of a slot's single-value deduction: the figures as printed, the
// amount computed from exactly these.
struct AbzugEinzelPosten
{
    QString m_strLfdNr;
    QString m_strUnterschreitung; // limit - value, "%.2f"
    QString m_strSD;              // "%.1f"
    QString m_strEP;              // "%.2f"
    QString m_strFlaeche;         // partial area, "%.2f"
    QString m_strAbzug;           // "%.2f", empty when it reads 0
    Dezimal m_Abzug;              // to the cent; 0 without target thickness
    // Total of the slot's printed amounts up to and including this row
    // ("Übertrag" and "Zwischensumme" of the report).
    Dezimal m_LaufendeSumme;
};

// The mean-value deduction of a slot; all texts empty when there is none.
struct AbzugMittelPosten
{
    QString m_strUnterschreitung; // mean limit - billing thickness, "%.2f"
    QString m_strSD;              // "%.1f"
    QString m_strEP;              // "%.2f"
    QString m_strFlaeche;         // total area, "%.2f"
    QString m_strAbzug;           // "%.2f", empty when it reads 0
};

class AbzugRechner
{
public:
    // lsa: the work item follows the LSA rule, whose package prices are always
    // the sums of the single-layer prices.
    void Compute(const CAbzugsberechnung& abzug, bool lsa, const AbzugSpalten& spalten,
                 const AbzugZeilen& zeilen);

    const CEinheitsPreise& GetPreise() const { return m_Preise; }

    // Rows of the slot's single-value deduction (none when the slot's
    // single-value flag is not set), n from 1.
    int GetEinzelCount(int slot) const;
    const AbzugEinzelPosten& GetEinzelPosten(int slot, int n) const;
    // Sum of the slot's single-value deductions, empty when it reads 0.
    const QString& GetEinzelSumme(int slot) const { return m_strEinzelSumme.at(slot); }
    const AbzugMittelPosten& GetMittel(int slot) const { return m_Mittel.at(slot); }
    // The larger of single-value sum and mean-value deduction, empty when 0.
    const QString& GetMaximum(int slot) const { return m_strMaximum.at(slot); }
    // Sum of the six maxima, empty when 0.
    const QString& GetGesamtabzug() const { return m_strGesamt; }
    // Any single-value row of a chosen slot or any mean limit above its
    // billing thickness in a chosen slot.
    bool HasAbzug() const { return m_bHatAbzug; }

    // The record keeps the single-value sums for printing, in the order base
    // course 1, base course 2, binder, surface course, "Decke", "Decke" + TS.
    void CopyEinzelSummen(CAbzugsberechnung& abzug) const;

private:
    void ComputeEinzel(const CAbzugsberechnung& abzug, const AbzugSpalten& spalten,
                       const AbzugZeilen& zeilen);
    void ComputeMittel(const CAbzugsberechnung& abzug, const AbzugSpalten& spalten);
    void ComputeMaxima();

    CEinheitsPreise m_Preise;
    std::array<std::vector<AbzugEinzelPosten>, kAbzugSlots> m_Einzel;
    std::array<QString, kAbzugSlots> m_strEinzelSumme;
    std::array<AbzugMittelPosten, kAbzugSlots> m_Mittel;
    std::array<QString, kAbzugSlots> m_strMaximum;
    QString m_strGesamt;
    bool m_bHatAbzug = false;
};
