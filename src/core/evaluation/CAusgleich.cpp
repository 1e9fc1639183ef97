#include "core/evaluation/CAusgleich.h"

#include "core/db/CDb.h"
#include "core/evaluation/CAuswertungszeile.h"
#include "core/model/CBauleistung.h"
#include "core/model/NumberText.h"
#include "core/model/mixes/CTable_Binderschicht.h"
#include "core/model/mixes/CTable_Deckschicht.h"
#include "core/model/mixes/CTable_Tragschicht.h"

#include <algorithm>

namespace {

QString Cm(double value) { return FormatFixedDecimal(value, 2); }

int GiverSlot(int code)
{
    switch (code) {
    case kSpalteBinderschicht: return CAusgleich::kBinderschicht;
    case kSpalteDeckschicht: return CAusgleich::kDeckschicht;
    case kSpalteFundationsschicht: return CAusgleich::kFundationsschicht;
    default: return CAusgleich::kTragschicht2;
    }
}

int ReceiverSlot(int code)
{
    switch (code) {
    case kSpalteBinderschicht: return CAusgleich::kBinderschicht;
    case kSpalteTragschicht2: return CAusgleich::kTragschicht2;
    case kSpalteFundationsschicht: return CAusgleich::kFundationsschicht;
    default: return CAusgleich::kTragschicht1;
    }
}

QString SlotName(int slot)
{
    switch (slot) {
    case CAusgleich::kDeckschicht: return QStringLiteral("Deckschicht");
    case CAusgleich::kBinderschicht: return QStringLiteral("Binderschicht");
    case CAusgleich::kTragschicht1: return QStringLiteral("Tragschicht 1");
    case CAusgleich::kTragschicht2: return QStringLiteral("Tragschicht 2");
    default: return QStringLiteral("Fundationssch.");
    }
}

void ComputeZusatzDifferences(AusgleichZusatz& z)
{
    // A layer has an excess or a deficit, never both: a value left from an
    // earlier target or actual would be printed on the billing sheet.
    z.m_dMinder = 0.0;
    z.m_dMehr = 0.0;
    if (z.m_dSoll <= 0.0 || z.m_dIst <= 0.0)
        return;
    if (z.m_dSoll <= z.m_dIst)
        z.m_dMehr = z.m_dIst - z.m_dSoll;
    else
        z.m_dMinder = z.m_dSoll - z.m_dIst;
}

} // namespace

double AusgleichSchicht::RestMinder() const
{
    return m_dMinder > 0.0 ? m_dMinder - (m_dAD - m_dIst) : 0.0;
}

double AusgleichSchicht::RestMehr() const
{
    return m_dMehr > 0.0 ? m_dMehr - (m_dIst - m_dAD) : 0.0;
}

void CAusgleich::Reset()
{
    *this = CAusgleich();
}

void CAusgleich::ComputeDifferences()
{
    for (AusgleichSchicht& s : m_Schicht) {
        s.m_dMinder = 0.0;
        s.m_dMehr = 0.0;
        if (s.m_dSD <= s.m_dIst)
            s.m_dMehr = s.m_dIst - s.m_dSD;
        else if (s.m_dIst > 0.0)
            s.m_dMinder = s.m_dSD - s.m_dIst;
    }
    ComputeZusatzDifferences(m_OB2);
    ComputeZusatzDifferences(m_OB1);
}

void AusgleichZusatz::ComputeDifferences()
{
    ComputeZusatzDifferences(*this);
}

void CAusgleich::AddText(const QString& text)
{
    if (m_strText.size() < kMaxTexte)
        m_strText.append(text);
}

void CAusgleich::Compensate(int giver, int receiver)
{
    AusgleichSchicht& from = m_Schicht[GiverSlot(giver)];
    AusgleichSchicht& to = m_Schicht[ReceiverSlot(receiver)];
    if (!from.m_bVorhanden || !to.m_bVorhanden)
        return;
    const double deficit = to.RestMinder();
    if (deficit <= 0.0)
        return;
    const double excess = from.RestMehr();
    if (excess <= 0.0)
        return;
    const double amount = std::min(deficit, excess);
    AddText(QStringLiteral("Ausgleich: ") + Cm(amount) + QStringLiteral(" cm von '")
            + SlotName(GiverSlot(giver)) + QStringLiteral("' ") + Cm(from.m_dAD)
            + QStringLiteral(" nach '") + SlotName(ReceiverSlot(receiver)) + QStringLiteral("' ")
            + Cm(to.m_dAD));
    to.m_dAD += amount;
    from.m_dAD -= amount;
    to.m_bAusgeglichen = 1;
}

void CAusgleich::Compute(bool nurEineSchicht)
{
    m_OB2 = {};
    m_OB1 = {};
    m_strNameOB2.clear();
    m_strNameOB1.clear();
    m_strText.clear();
    for (AusgleichSchicht& s : m_Schicht) {
        s.m_dAD = s.m_dIst;
        s.m_bAusgeglichen = 0;
    }
    const bool hasBS = m_Schicht[kBinderschicht].m_bVorhanden;
    const bool hasTS2 = m_Schicht[kTragschicht2].m_bVorhanden;
    const bool hasDS = m_Schicht[kDeckschicht].m_bVorhanden;

    const int dsTo = hasBS ? kSpalteBinderschicht
                           : (hasTS2 ? kSpalteTragschicht2 : kSpalteTragschicht1);
    Compensate(kSpalteDeckschicht, dsTo);
    const int bsTo = hasTS2 ? kSpalteTragschicht2 : kSpalteTragschicht1;
    Compensate(kSpalteBinderschicht, bsTo);
    Compensate(kSpalteTragschicht2, kSpalteTragschicht1);
    if (!nurEineSchicht) {
        if (dsTo != kSpalteTragschicht2)
            Compensate(kSpalteDeckschicht, kSpalteTragschicht2);
        if (bsTo != kSpalteTragschicht1)
            Compensate(kSpalteBinderschicht, kSpalteTragschicht1);
        if (dsTo != kSpalteTragschicht1)
            Compensate(kSpalteDeckschicht, kSpalteTragschicht1);
    }

    AusgleichSchicht& ds = m_Schicht[kDeckschicht];
    if (hasDS) {
        CapExcess(kDeckschicht, QStringLiteral("Deckschicht"), ds.m_dSD * m_dFaktor);
        const double paid = ds.m_dAD - ds.m_dSD;
        if (paid > 0.0 && ds.m_dSD > 0.0) {
            AddText(QStringLiteral("Deckschicht: ") + FormatFixedDecimal(paid / ds.m_dSD * 100.0, 1)
                    + QStringLiteral(" % vergüteter Mehreinbau, entspricht ") + Cm(paid)
                    + QStringLiteral(" cm"));
        }
    }
    const AusgleichSchicht& bs = m_Schicht[kBinderschicht];
    if (hasBS)
        CapExcess(kBinderschicht, QStringLiteral("Binderschicht"),
                  hasDS ? bs.m_dSD : bs.m_dSD * m_dFaktor);
    const AusgleichSchicht& ts2 = m_Schicht[kTragschicht2];
    if (hasTS2)
        CapExcess(kTragschicht2, QStringLiteral("Tragschicht 2"),
                  (hasDS || hasBS) ? ts2.m_dSD : ts2.m_dSD * m_dFaktor);
    if (m_Schicht[kTragschicht1].m_bVorhanden)
        CapExcess(kTragschicht1, QStringLiteral("Tragschicht 1"), m_Schicht[kTragschicht1].m_dSD);
}

void CAusgleich::CapExcess(int slot, const QString& name, double cap)
{
    AusgleichSchicht& s = m_Schicht[slot];
    if (s.m_dAD <= cap)
        return;
    AddText(name + QStringLiteral(": ") + Cm(s.m_dAD - cap)
            + QStringLiteral(" cm nicht vergüteter Mehreinbau"));
    s.m_dAD = cap;
}

bool CAusgleich::LoadFromBauleistung(CDb& db)
{
    CBauleistung b;
    b.Bauleistung_ID = db.m_nBauleistungID;
    if (!db.GetBauleistung(b))
        return false;
    // LSA always compensates over all layers.
    const bool nurEineSchicht = b.Ausgleich_nur1Schicht && !b.IsLSA();
    if (b.autom_Berechnung) {
        Compute(nurEineSchicht);
    } else {
        m_Schicht[kTragschicht1].m_dAD = b.AD_Tragschicht;
        m_Schicht[kTragschicht2].m_dAD = b.AD_Tragschicht2;
        m_Schicht[kBinderschicht].m_dAD = b.AD_Abi1;
        m_Schicht[kDeckschicht].m_dAD = b.AD_Deckschicht;
        m_Schicht[kFundationsschicht].m_dAD = b.AD_Fundchicht;
        m_OB2.m_dSoll = b.Soll_OB2;
        m_OB2.m_dIst = b.Ist_OB2;
        m_OB2.m_dAD = b.AD_OB2;
        m_OB1.m_dSoll = b.Soll_OB1;
        m_OB1.m_dIst = b.Ist_OB1;
        m_OB1.m_dAD = b.AD_OB1;
        m_OB2.ComputeDifferences();
        m_OB1.ComputeDifferences();
        m_strNameOB2 = b.Name_OB2;
        m_strNameOB1 = b.Name_OB1;
        m_strText = {b.AD_Bemerk1, b.AD_Bemerk2, b.AD_Bemerk3,  b.AD_Bemerk4,
                     b.AD_Bemerk5, b.AD_Bemerk6, b.AD_Bemerk7,  b.AD_Bemerk8,
                     b.AD_Bemerk9, b.AD_Bemerk10, b.AD_Bemerk11, b.AD_Bemerk12};
        while (!m_strText.isEmpty() && m_strText.last().isEmpty())
            m_strText.removeLast();
    }
    m_strOrt = b.AD_Ort;
    m_nDatum = b.AD_Datum;
    return true;
}

QStringList MindestdickenTexte(const CBauleistung& b, double deckschicht, double binderschicht,
                               double tragschicht2, double tragschicht1)
{
    QStringList texte;
    auto grain = [&](const char* layer, int mm, const QString& mix, double ad) {
        const double minimum = mm / 10.0 * 2.5;
        if (mm >= 1 && ad < minimum) {
            texte.append(QStringLiteral("Die Mindestdicke der %1 \"%2\" (%3 cm) ist unterschritten")
                             .arg(QLatin1String(layer), mix, FormatFixedDecimal(minimum, 2)));
        }
    };
    grain("Deckschicht ", CTable_Deckschicht::GetGrain(b.Deckschicht_ID), b.GetDeckschichtName(),
          deckschicht);
    grain("Binderschicht", CTable_Binderschicht::GetGrain(b.Binderschicht_ID),
          b.GetBinderschichtName(), binderschicht);
    auto base = [&](int number, int id, const QString& mix, double ad) {
        if (CTable_Tragschicht::GetFlag(id) == 1 && ad < 8.0) {
            texte.append(QStringLiteral("Die Mindestdicke der Tragschicht %1 \"%2\" (8 cm) ist unterschritten")
                             .arg(number)
                             .arg(mix));
        }
    };
    base(2, b.Tragschicht2_ID, b.GetTragschicht2Material(), tragschicht2);
    base(1, b.Tragschicht_ID, b.GetTragschicht1Material(), tragschicht1);
    return texte;
}
