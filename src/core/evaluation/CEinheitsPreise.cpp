#include "core/evaluation/CEinheitsPreise.h"

#include "core/evaluation/AbzugSpalten.h"
#include "core/model/CAbzugsberechnung.h"
#include "core/model/NumberText.h"

#include <initializer_list>

namespace {

QString PreisText(float preis)
{
    return preis > 0.0f ? FormatFixedDecimal(preis, 2) : QString();
}

// Billing thickness / target thickness x price; empty without a target
// thickness. A price on a half cent (3.89 / 4.0 x 10.00 = 9.725) rounds up
// as the decimal product does, though binary division puts it a hair below.
QString EPText(double abrDicke, double sd, double preis)
{
    return sd > 0.0 ? FormatFixedDecimal(abrDicke / sd * preis, 2) : QString();
}

// The sum of price texts as they are shown, not of the unrounded prices.
QString SummeText(std::initializer_list<QString> texte)
{
    double summe = 0.0;
    for (const QString& text : texte)
        summe += ParseLeadingDouble(text);
    return FormatFixedDecimal(summe, 2);
}

void LeerWennNull(QString& text)
{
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
    m_strAEP.fill(QString());
    m_strAEP[kSlotTS] = PreisText(a.AEP_TS);
    m_strAEP[kSlotTS2] = PreisText(a.AEP_TS2);
    m_strAEP[kSlotBS] = PreisText(a.AEP_BS);
    m_strAEP[kSlotDS] = PreisText(a.AEP_DS);
    // The package prices are single-precision sums, added in this order.
    const float decke = a.AEP_BS + a.AEP_DS;
    if (a.AEP_BS > 0.0f && (a.m_bEinzel[kSlotDecke] || a.m_bMittel[kSlotDecke]))
        m_strAEP[kSlotDecke] = FormatFixedDecimal(decke, 2);
    if ((a.AEP_TS > 0.0f || a.AEP_TS2 > 0.0f) && decke > 0.0f)
        m_strAEP[kSlotGesamt] = FormatFixedDecimal(a.AEP_BS + a.AEP_DS + a.AEP_TS + a.AEP_TS2, 2);
    LeerWennNull(m_strAEP[kSlotDecke]);
    LeerWennNull(m_strAEP[kSlotGesamt]);
}

void CEinheitsPreise::ComputeEP(const CAbzugsberechnung& a, const AbzugSpalten& s,
                                bool epBerechnen)
{
    m_strEP.fill(QString());
    if (s.HasSD(kSlotTS) && !m_strAEP[kSlotTS].isEmpty())
        m_strEP[kSlotTS] = EPText(s.AbrDicke(kSlotTS), s.SD(kSlotTS), a.AEP_TS);
    if (s.HasSD(kSlotTS2) && !m_strAEP[kSlotTS2].isEmpty())
        m_strEP[kSlotTS2] = EPText(s.AbrDicke(kSlotTS2), s.SD(kSlotTS2), a.AEP_TS2);
    if (!m_strAEP[kSlotBS].isEmpty())
        m_strEP[kSlotBS] = EPText(s.AbrDickeMitAbi2(kSlotBS), s.SDMitAbi2(kSlotBS), a.AEP_BS);
    if (!m_strAEP[kSlotDS].isEmpty())
        m_strEP[kSlotDS] = EPText(s.AbrDicke(kSlotDS), s.SD(kSlotDS), a.AEP_DS);
    if (!m_strAEP[kSlotDecke].isEmpty()) {
        m_strEP[kSlotDecke] = epBerechnen
            ? EPText(s.AbrDicke(kSlotDecke), s.SD(kSlotDecke), a.AEP_BS + a.AEP_DS)
            : SummeText({m_strEP[kSlotBS], m_strEP[kSlotDS]});
    }
    if (!m_strAEP[kSlotGesamt].isEmpty()) {
        m_strEP[kSlotGesamt] = epBerechnen
            ? EPText(s.AbrDicke(kSlotGesamt), s.SD(kSlotGesamt),
                     a.AEP_TS + a.AEP_TS2 + a.AEP_BS + a.AEP_DS)
            : SummeText({m_strEP[kSlotTS], m_strEP[kSlotTS2], m_strEP[kSlotBS], m_strEP[kSlotDS]});
    }
}

double CEinheitsPreise::GetEPWert(int slot) const
{
    return ParseLeadingDouble(m_strEP.at(slot));
}
