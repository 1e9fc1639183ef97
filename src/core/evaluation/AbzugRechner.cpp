#include "core/evaluation/AbzugRechner.h"

#include "core/evaluation/AbzugBetrag.h"
#include "core/evaluation/AbzugSpalten.h"
#include "core/evaluation/AbzugZeilen.h"
#include "core/model/CAbzugsberechnung.h"
#include "core/model/NumberText.h"

namespace {

// Total area of a slot's mean-value deduction ("Decke" + TS has none).
float Gesamtflaeche(const CAbzugsberechnung& abzug, int slot)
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
        return 0.0f;
    }
}

} // namespace

void AbzugRechner::Compute(const CAbzugsberechnung& abzug, bool lsa, const AbzugSpalten& spalten,
                           const AbzugZeilen& zeilen)
{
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
            const double sd = spalten.SDMitAbi2(slot);
            const double grenze = spalten.GrenzEinzelMitAbi2(slot);
            const double ep = m_Preise.GetEPWert(slot);
            for (int n = 1; n <= zeilen.CountDeductions(slot); ++n) {
                const CAbrechnungszeile& zeile = *zeilen.FindDeduction(slot, n);
                const double unter = grenze - zeile.m_fWert[slot];
                const double flaeche = ParseLeadingDouble(zeile.m_strTeilflaeche[slot]);
                const std::optional<double> betrag = AbzugBetrag(unter, sd, ep, flaeche);
                if (betrag)
                    summe.Add(*betrag);
                posten.push_back({zeile.m_strLfdNr, FormatFixedDecimal(unter, 2), FormatFixedDecimal(sd, 1),
                                  FormatFixedDecimal(ep, 2), FormatFixedDecimal(flaeche, 2), BetragText(betrag),
                                  betrag.value_or(0.0), summe.Value()});
            }
        }
        m_strEinzelSumme[slot] = summe.Text();
        m_bHatAbzug = m_bHatAbzug || !posten.empty();
    }
}

void AbzugRechner::ComputeMittel(const CAbzugsberechnung& abzug, const AbzugSpalten& spalten)
{
    for (int slot = 0; slot < kAbzugSlots; ++slot) {
        AbzugMittelPosten& mittel = m_Mittel[slot];
        mittel = AbzugMittelPosten();
        if (slot == kSlotGesamt || !abzug.m_bMittel[slot])
            continue;
        const double grenze = spalten.GrenzMittel(slot);
        const double abrDicke = spalten.AbrDicke(slot);
        if (!(grenze > abrDicke))
            continue;
        m_bHatAbzug = true;
        const double unter = grenze - abrDicke;
        const double sd = spalten.SD(slot);
        const double ep = m_Preise.GetEPWert(slot);
        const double flaeche = Gesamtflaeche(abzug, slot);
        mittel.m_strUnterschreitung = FormatFixedDecimal(unter, 2);
        mittel.m_strSD = FormatFixedDecimal(sd, 1);
        mittel.m_strEP = FormatFixedDecimal(ep, 2);
        mittel.m_strFlaeche = FormatFixedDecimal(flaeche, 2);
        mittel.m_strAbzug = BetragText(AbzugBetrag(unter, sd, ep, flaeche));
    }
}

void AbzugRechner::ComputeMaxima()
{
    double gesamt = 0.0;
    for (int slot = 0; slot < kAbzugSlots; ++slot) {
        const double einzel = ParseLeadingDouble(m_strEinzelSumme[slot]);
        const double mittel = ParseLeadingDouble(m_Mittel[slot].m_strAbzug);
        const double maximum = einzel > mittel ? einzel : mittel;
        m_strMaximum[slot] = maximum > 0.0 ? FormatFixedDecimal(maximum, 2) : QString();
        gesamt += ParseLeadingDouble(m_strMaximum[slot]);
    }
    m_strGesamt = gesamt > 0.0 ? FormatFixedDecimal(gesamt, 2) : QString();
}

int AbzugRechner::GetEinzelCount(int slot) const
{
    return IsAbzugSlot(slot) ? static_cast<int>(m_Einzel[slot].size()) : 0;
}

const AbzugEinzelPosten& AbzugRechner::GetEinzelPosten(int slot, int n) const
{
    return m_Einzel.at(slot).at(n - 1);
}

void AbzugRechner::CopyEinzelSummen(CAbzugsberechnung& abzug) const
{
    const std::array<int, kAbzugSlots> druckfolge = {kSlotTS,    kSlotTS2,   kSlotBS,
                                                     kSlotDS,    kSlotDecke, kSlotGesamt};
    for (int i = 0; i < kAbzugSlots; ++i)
        abzug.m_strEinzelSumme[i] = m_strEinzelSumme[druckfolge[i]];
}
