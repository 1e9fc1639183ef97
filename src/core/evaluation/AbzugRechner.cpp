/*
 * Compute runs its steps in a fixed order. Unit prices come first, since both deductions read
 * their EP from them. The single-value rows and the mean-value deductions follow, and then the
 * per-slot maxima, which parse the sum and amount texts the earlier steps stored. m_bHatAbzug is
 * reset in Compute and raised only by ComputeEinzel and ComputeMittel. Each step rebuilds its
 * arrays for every slot, so a second Compute keeps nothing of the first.
 */
#include "core/evaluation/AbzugRechner.h"

#include "core/evaluation/AbzugBetrag.h"
#include "core/evaluation/AbzugSpalten.h"
#include "core/evaluation/AbzugZeilen.h"
#include "core/model/CAbzugsberechnung.h"

#include <algorithm>

namespace {

// Total area of a slot's mean-value deduction ("Decke" + TS has none).
double Gesamtflaeche(const CAbzugsberechnung& abzug, int slot)
{
    switch (slot) {
    case kSlotTS:
        return abzug.Flaeche_TS;
    case kSlotBS:
        return abzug.Flaeche_BS;
    case kSlotDS:
        return abzug.Flaeche_DS;
    case kSlotDecke:
        return abzug.Flaeche_Decke;
    case kSlotTS2:
        return abzug.Flaeche_TS2;
    default:
        // Covers kSlotGesamt as well, whose mean value ComputeMittel never asks for.
        return 0.0;
    }
}

} // namespace

void AbzugRechner::Compute(const CAbzugsberechnung& abzug, bool lsa, const AbzugSpalten& spalten,
                           const AbzugZeilen& zeilen)
{
    // Package prices are computed only when the record asks for them and the LSA rule does not
    // apply.
    m_Preise.ComputeEinheitsPreise(abzug, spalten, abzug.EP_berechnen && !lsa);
    m_bHatAbzug = false;
    ComputeEinzel(abzug, spalten, zeilen);
    ComputeMittel(abzug, spalten);
    ComputeMaxima();
}

void AbzugRechner::ComputeEinzel(const CAbzugsberechnung& abzug, const AbzugSpalten& spalten,
                                 const AbzugZeilen& zeilen)
{
    for (int slot = 0; slot < kAbzugSlots; ++slot) {
        std::vector<AbzugEinzelPosten>& posten = m_Einzel[slot];
        posten.clear();
        AbzugSumme summe;
        if (abzug.m_bEinzel[slot]) {
            // The target thickness is rounded to one place before the formula, matching its
            // printed "%.1f".
            const Dezimal sd = spalten.SDMitAbi2(slot).Gerundet(1);
            const Dezimal grenze = spalten.GrenzEinzelMitAbi2(slot);
            const Dezimal ep = m_Preise.GetEPWert(slot);
            for (int n = 1; n <= zeilen.CountDeductions(slot); ++n) {
                const CAbrechnungszeile& zeile = *zeilen.FindDeduction(slot, n);
                // Shortfall and area are rounded to two places first, so the amount follows from
                // the figures exactly as printed; e.g. limit 4.00 and value 3.954 give 0.046,
                // printed and used as 0.05.
                const Dezimal unter = (grenze - zeile.m_Wert[slot]).Gerundet(2);
                const Dezimal flaeche = Dezimal::AusText(zeile.m_strTeilflaeche[slot]).Gerundet(2);
                const std::optional<Dezimal> betrag = AbzugBetrag(unter, sd, ep, flaeche);
                // A row without an amount still gets its line, with an empty amount text and 0 in
                // m_Abzug, and adds nothing to the sum.
                if (betrag)
                    summe.Add(*betrag);
                posten.push_back({zeile.m_strLfdNr, unter.Text(), sd.Text(), ep.Text(2), flaeche.Text(),
                                  BetragText(betrag), betrag.value_or(Dezimal()), summe.Value()});
            }
        }
        m_strEinzelSumme[slot] = summe.Text();
        // Any row in any slot marks a deduction, even one whose amount is empty.
        m_bHatAbzug = m_bHatAbzug || !posten.empty();
    }
}

void AbzugRechner::ComputeMittel(const CAbzugsberechnung& abzug, const AbzugSpalten& spalten)
{
    for (int slot = 0; slot < kAbzugSlots; ++slot) {
        AbzugMittelPosten& mittel = m_Mittel[slot];
        mittel = AbzugMittelPosten();
        // The combined slot has no mean-value deduction; unticked slots stay empty.
        if (slot == kSlotGesamt || !abzug.m_bMittel[slot])
            continue;
        const Dezimal grenze = spalten.GrenzMittel(slot);
        const Dezimal abrDicke = spalten.AbrDicke(slot);
        // Only a mean limit strictly above the billing thickness gives a deduction; equal or below
        // leaves the texts empty and m_bHatAbzug untouched.
        if (!(grenze > abrDicke))
            continue;
        m_bHatAbzug = true;
        const Dezimal unter = (grenze - abrDicke).Gerundet(2);
        const Dezimal sd = spalten.SD(slot).Gerundet(1);
        const Dezimal ep = m_Preise.GetEPWert(slot);
        // The area comes from the stored figure, not from a typed text.
        const Dezimal flaeche = Dezimal::AusWert(Gesamtflaeche(abzug, slot));
        mittel.m_strUnterschreitung = unter.Text();
        mittel.m_strSD = sd.Text();
        mittel.m_strEP = ep.Text(2);
        mittel.m_strFlaeche = flaeche.Text();
        mittel.m_strAbzug = BetragText(AbzugBetrag(unter, sd, ep, flaeche));
    }
}

void AbzugRechner::ComputeMaxima()
{
    Dezimal gesamt;
    for (int slot = 0; slot < kAbzugSlots; ++slot) {
        // Works from the stored texts, so the maximum compares the sums and amounts as displayed.
        const Dezimal einzel = Dezimal::AusText(m_strEinzelSumme[slot]);
        const Dezimal mittel = Dezimal::AusText(m_Mittel[slot].m_strAbzug);
        // E.g. single-value sum 46.88 and mean-value amount 30.00 give 46.88 for the slot.
        const Dezimal maximum = std::max(einzel, mittel);
        m_strMaximum[slot] = maximum.IsPositiv() ? maximum.Text(2) : QString();
        // The total adds the displayed maxima, so it matches the sum of the printed figures.
        gesamt += Dezimal::AusText(m_strMaximum[slot]);
    }
    m_strGesamt = gesamt.IsPositiv() ? gesamt.Text(2) : QString();
}

int AbzugRechner::GetEinzelCount(int slot) const
{
    // Out-of-range slots count 0 instead of indexing past the array.
    return IsAbzugSlot(slot) ? static_cast<int>(m_Einzel[slot].size()) : 0;
}

const AbzugEinzelPosten& AbzugRechner::GetEinzelPosten(int slot, int n) const
{
    // n counts from 1; at() throws std::out_of_range for a slot or row outside those computed.
    return m_Einzel.at(slot).at(n - 1);
}

void AbzugRechner::CopyEinzelSummen(CAbzugsberechnung& abzug) const
{
    // Slots are read in report order into consecutive record entries, so record index 1 holds base
    // course 2 whatever value kSlotTS2 has.
    const std::array<int, kAbzugSlots> druckfolge = {kSlotTS,    kSlotTS2,   kSlotBS,
                                                     kSlotDS,    kSlotDecke, kSlotGesamt};
    for (int i = 0; i < kAbzugSlots; ++i)
        abzug.m_strEinzelSumme[i] = m_strEinzelSumme[druckfolge[i]];
}
