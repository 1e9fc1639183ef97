/*
 * Fills two per-slot text arrays of unit prices. The offered prices come from the deduction
 * record, and the billing prices come from those offered texts and the thicknesses of the
 * deduction columns. ComputeEinheitsPreise must run ComputeAEP before ComputeEP: each EP is made
 * only when its AEP text is not empty, and the package slots read their AEP back from its text.
 * Every amount is a Dezimal that is rounded once, to two digits, when it becomes text. GetEPWert
 * reads such a text back exactly.
 */
#include "core/evaluation/CEinheitsPreise.h"

#include "core/evaluation/AbzugSpalten.h"
#include "core/model/CAbzugsberechnung.h"

#include <initializer_list>

namespace {

// An offered price as its field shows it (cents).
Dezimal Preis(double preis)
{
    return Dezimal::AusWert(preis);
}

QString PreisText(double preis)
{
    // A price of 0 or below gives an empty text, and ComputeEP then leaves that slot's EP empty
    // too.
    return Preis(preis).IsPositiv() ? Preis(preis).Text(2) : QString();
}

// Billing thickness / target thickness x price, exactly, to the cent; empty
// without a target thickness. 3.89 / 4.0 x 10.00 = 9.725 is 9.73.
QString EPText(const Dezimal& abrDicke, const Dezimal& sd, const Dezimal& preis)
{
    // The product is formed before dividing, so the quotient to two digits is the only rounding.
    return sd.IsPositiv() ? Dezimal::Quotient(abrDicke * preis, sd, 2).Text() : QString();
}

// The sum of price texts as they are shown, not of the unrounded prices.
QString SummeText(std::initializer_list<QString> texte)
{
    Dezimal summe;
    for (const QString& text : texte)
        summe += Dezimal::AusText(text);
    // Example: the texts 9.73 and 4.13 add to 13.86, while the unrounded 9.725 and 4.125 would
    // give 13.85.
    return summe.Text(2);
}

void LeerWennNull(QString& text)
{
    // This compares the shown text, so a package sum that comes out as zero is cleared and its EP
    // stays empty.
    if (text == QLatin1String("0.00"))
        text.clear();
}

} // namespace

void CEinheitsPreise::ComputeEinheitsPreise(const CAbzugsberechnung& abzug,
                                            const AbzugSpalten& spalten, bool epBerechnen)
{
    ComputeAEP(abzug);
    ComputeEP(abzug, spalten, epBerechnen);
}

void CEinheitsPreise::ComputeAEP(const CAbzugsberechnung& a)
{
    // Clearing first means a slot whose conditions fail keeps no price from an earlier call.
    m_strAEP.fill(QString());
    m_strAEP[kSlotTS] = PreisText(a.AEP_TS);
    m_strAEP[kSlotTS2] = PreisText(a.AEP_TS2);
    m_strAEP[kSlotBS] = PreisText(a.AEP_BS);
    m_strAEP[kSlotDS] = PreisText(a.AEP_DS);
    // The package prices are the sums of the prices as shown.
    const Dezimal decke = Preis(a.AEP_BS) + Preis(a.AEP_DS);
    // The binder-plus-surface package is shown only with a positive binder price and when the
    // record sets the single or mean flag of the package slot.
    if (Preis(a.AEP_BS).IsPositiv() && (a.m_bEinzel[kSlotDecke] || a.m_bMittel[kSlotDecke]))
        m_strAEP[kSlotDecke] = decke.Text(2);
    // This tests `decke`, the summed value, not whether the package text above was set.
    if ((Preis(a.AEP_TS).IsPositiv() || Preis(a.AEP_TS2).IsPositiv()) && decke.IsPositiv())
        m_strAEP[kSlotGesamt] = (decke + Preis(a.AEP_TS) + Preis(a.AEP_TS2)).Text(2);
    LeerWennNull(m_strAEP[kSlotDecke]);
    LeerWennNull(m_strAEP[kSlotGesamt]);
}

void CEinheitsPreise::ComputeEP(const CAbzugsberechnung& a, const AbzugSpalten& s,
                                bool epBerechnen)
{
    m_strEP.fill(QString());
    // The base-course slots also need a target thickness in the columns; binder and surface course
    // rely on EPText, which gives empty without one.
    if (s.HasSD(kSlotTS) && !m_strAEP[kSlotTS].isEmpty())
        m_strEP[kSlotTS] = EPText(s.AbrDicke(kSlotTS), s.SD(kSlotTS), Preis(a.AEP_TS));
    if (s.HasSD(kSlotTS2) && !m_strAEP[kSlotTS2].isEmpty())
        m_strEP[kSlotTS2] = EPText(s.AbrDicke(kSlotTS2), s.SD(kSlotTS2), Preis(a.AEP_TS2));
    if (!m_strAEP[kSlotBS].isEmpty())
        m_strEP[kSlotBS] = EPText(s.AbrDickeMitAbi2(kSlotBS), s.SDMitAbi2(kSlotBS), Preis(a.AEP_BS));
    if (!m_strAEP[kSlotDS].isEmpty())
        m_strEP[kSlotDS] = EPText(s.AbrDicke(kSlotDS), s.SD(kSlotDS), Preis(a.AEP_DS));
    if (!m_strAEP[kSlotDecke].isEmpty()) {
        // Without epBerechnen, the package sums the binder and surface EP texts set just above, so
        // those two must be computed first.
        m_strEP[kSlotDecke] = epBerechnen
            ? EPText(s.AbrDicke(kSlotDecke), s.SD(kSlotDecke), Dezimal::AusText(m_strAEP[kSlotDecke]))
            : SummeText({m_strEP[kSlotBS], m_strEP[kSlotDS]});
    }
    if (!m_strAEP[kSlotGesamt].isEmpty()) {
        m_strEP[kSlotGesamt] = epBerechnen
            ? EPText(s.AbrDicke(kSlotGesamt), s.SD(kSlotGesamt), Dezimal::AusText(m_strAEP[kSlotGesamt]))
            : SummeText({m_strEP[kSlotTS], m_strEP[kSlotTS2], m_strEP[kSlotBS], m_strEP[kSlotDS]});
    }
}

Dezimal CEinheitsPreise::GetEPWert(int slot) const
{
    // at() throws for a slot outside the array. An empty EP text is read by AusText like any other
    // text.
    return Dezimal::AusText(m_strEP.at(slot));
}
