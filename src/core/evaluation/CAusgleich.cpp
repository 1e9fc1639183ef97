/*
 * Works out each layer's billing thickness from its mean and target thickness. Compute starts
 * every layer at its mean and lets layers with excess give to the layers below them that fall
 * short. It then caps the excess that is left and writes each move and cap as a line of m_strText.
 * It reads m_Mehr and m_Minder as they stand, so ComputeDifferences must run after the targets and
 * means are set. LoadFromBauleistung either calls Compute or takes the work item's stored hand
 * values, and sets the sheet's place and date in both cases.
 */
#include "core/evaluation/CAusgleich.h"

#include "core/db/CDb.h"
#include "core/evaluation/CAuswertungszeile.h"
#include "core/model/CBauleistung.h"
#include "core/model/mixes/CTable_Binderschicht.h"
#include "core/model/mixes/CTable_Deckschicht.h"
#include "core/model/mixes/CTable_Tragschicht.h"

#include <algorithm>

namespace {

QString Cm(const Dezimal& value) { return value.Text(2); }

// Maps an evaluation column code to the giving layer; base course 2 has no case of its own and,
// like any other unlisted code, falls to the default.
int GiverSlot(int code)
{
    switch (code) {
    case kSpalteBinderschicht: return CAusgleich::kBinderschicht;
    case kSpalteDeckschicht: return CAusgleich::kDeckschicht;
    case kSpalteFundationsschicht: return CAusgleich::kFundationsschicht;
    default: return CAusgleich::kTragschicht2;
    }
}

// Maps a column code to the receiving layer; base course 1 and any unlisted code fall to the
// default.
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
    z.m_Minder = Dezimal();
    z.m_Mehr = Dezimal();
    // With a target or actual of 0 both stay 0; an actual equal to the target gives an excess of
    // 0.
    if (!z.m_Soll.IsPositiv() || !z.m_Ist.IsPositiv())
        return;
    if (z.m_Soll <= z.m_Ist)
        z.m_Mehr = z.m_Ist - z.m_Soll;
    else
        z.m_Minder = z.m_Soll - z.m_Ist;
}

} // namespace

Dezimal AusgleichSchicht::RestMinder() const
{
    // Counts from m_AD starting at m_Ist, as Compute sets it. Example: deficit 1.0, mean 3.0,
    // billing raised to 3.4 by an earlier move, so 0.6 is still open.
    return m_Minder.IsPositiv() ? m_Minder - (m_AD - m_Ist) : Dezimal();
}

Dezimal AusgleichSchicht::RestMehr() const
{
    // Example: excess 1.0, mean 5.0, billing lowered to 4.7 by an earlier move, so 0.7 is left to
    // give.
    return m_Mehr.IsPositiv() ? m_Mehr - (m_Ist - m_AD) : Dezimal();
}

void CAusgleich::Reset()
{
    *this = CAusgleich();
}

void CAusgleich::ComputeDifferences()
{
    for (AusgleichSchicht& s : m_Schicht) {
        s.m_Minder = Dezimal();
        s.m_Mehr = Dezimal();
        // A layer at or above its target gets an excess; a deficit needs a mean above 0, so a
        // layer with no mean shows neither.
        if (s.m_SD <= s.m_Ist)
            s.m_Mehr = s.m_Ist - s.m_SD;
        else if (s.m_Ist.IsPositiv())
            s.m_Minder = s.m_SD - s.m_Ist;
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
    // Both remainders count earlier pairs, so one layer can give to several layers in turn until
    // its excess is used up.
    const Dezimal deficit = to.RestMinder();
    if (!deficit.IsPositiv())
        return;
    const Dezimal excess = from.RestMehr();
    if (!excess.IsPositiv())
        return;
    // Example: 0.6 open below and 1.0 left above, so 0.6 moves. A receiver takes at most its open
    // deficit and so never passes its target.
    const Dezimal amount = std::min(deficit, excess);
    // Built before the move, so the text shows both billing thicknesses as they were.
    AddText(QStringLiteral("Ausgleich: ") + Cm(amount) + QStringLiteral(" cm von '")
            + SlotName(GiverSlot(giver)) + QStringLiteral("' ") + Cm(from.m_AD)
            + QStringLiteral(" nach '") + SlotName(ReceiverSlot(receiver)) + QStringLiteral("' ")
            + Cm(to.m_AD));
    to.m_AD += amount;
    from.m_AD = from.m_AD - amount;
    to.m_bAusgeglichen = 1;
}

void CAusgleich::Compute(bool nurEineSchicht)
{
    // The further layers, their names and earlier texts are cleared, so only this computation's
    // results remain.
    m_OB2 = {};
    m_OB1 = {};
    m_strNameOB2.clear();
    m_strNameOB1.clear();
    m_strText.clear();
    for (AusgleichSchicht& s : m_Schicht) {
        s.m_AD = s.m_Ist;
        s.m_bAusgeglichen = 0;
    }
    // The foundation layer takes part in no compensation pair here.
    const bool hasBS = m_Schicht[kBinderschicht].m_bVorhanden;
    const bool hasTS2 = m_Schicht[kTragschicht2].m_bVorhanden;
    const bool hasDS = m_Schicht[kDeckschicht].m_bVorhanden;

    // The surface course gives first to the nearest existing layer below it. Compensate returns at
    // once for a missing layer, so these calls need no checks of their own.
    const int dsTo = hasBS ? kSpalteBinderschicht
                           : (hasTS2 ? kSpalteTragschicht2 : kSpalteTragschicht1);
    Compensate(kSpalteDeckschicht, dsTo);
    const int bsTo = hasTS2 ? kSpalteTragschicht2 : kSpalteTragschicht1;
    Compensate(kSpalteBinderschicht, bsTo);
    Compensate(kSpalteTragschicht2, kSpalteTragschicht1);
    if (!nurEineSchicht) {
        // Each pair that skips a layer is left out when the first step above already tried it, so
        // no pair runs twice.
        if (dsTo != kSpalteTragschicht2)
            Compensate(kSpalteDeckschicht, kSpalteTragschicht2);
        if (bsTo != kSpalteTragschicht1)
            Compensate(kSpalteBinderschicht, kSpalteTragschicht1);
        if (dsTo != kSpalteTragschicht1)
            Compensate(kSpalteDeckschicht, kSpalteTragschicht1);
    }

    // The caps follow the compensation, so only excess that was not given away is cut.
    AusgleichSchicht& ds = m_Schicht[kDeckschicht];
    if (hasDS) {
        // The capped billing thickness stays exact (4.5 x 1.05 = 4.725); it
        // is rounded where it is printed.
        CapExcess(kDeckschicht, QStringLiteral("Deckschicht"), ds.m_SD * m_Faktor);
        // Read after the cap. With SD 4.5, Faktor 1.05 and billing 5.0, the cap cuts 0.275 and
        // leaves 0.225, which is 5 % of the target.
        const Dezimal paid = ds.m_AD - ds.m_SD;
        // A target of 0 would divide by zero in the percentage.
        if (paid.IsPositiv() && ds.m_SD.IsPositiv()) {
            AddText(QStringLiteral("Deckschicht: ") + Dezimal::Quotient(paid * Dezimal(100, 0), ds.m_SD, 1).Text()
                    + QStringLiteral(" % vergüteter Mehreinbau, entspricht ") + Cm(paid)
                    + QStringLiteral(" cm"));
        }
    }
    const AusgleichSchicht& bs = m_Schicht[kBinderschicht];
    // Faktor applies only to the topmost existing layer among surface, binder and base course 2; a
    // layer below it is capped at its target.
    if (hasBS)
        CapExcess(kBinderschicht, QStringLiteral("Binderschicht"),
                  hasDS ? bs.m_SD : bs.m_SD * m_Faktor);
    const AusgleichSchicht& ts2 = m_Schicht[kTragschicht2];
    if (hasTS2)
        CapExcess(kTragschicht2, QStringLiteral("Tragschicht 2"),
                  (hasDS || hasBS) ? ts2.m_SD : ts2.m_SD * m_Faktor);
    // Base course 1 is always capped at its target.
    if (m_Schicht[kTragschicht1].m_bVorhanden)
        CapExcess(kTragschicht1, QStringLiteral("Tragschicht 1"), m_Schicht[kTragschicht1].m_SD);
}

void CAusgleich::CapExcess(int slot, const QString& name, const Dezimal& cap)
{
    AusgleichSchicht& s = m_Schicht[slot];
    if (s.m_AD <= cap)
        return;
    AddText(name + QStringLiteral(": ") + Cm(s.m_AD - cap)
            + QStringLiteral(" cm nicht vergüteter Mehreinbau"));
    s.m_AD = cap;
}

bool CAusgleich::LoadFromBauleistung(CDb& db)
{
    CBauleistung b;
    b.Bauleistung_ID = db.m_nBauleistungID;
    // Returning here leaves every member unchanged.
    if (!db.GetBauleistung(b))
        return false;
    // LSA always compensates over all layers.
    const bool nurEineSchicht = b.Ausgleich_nur1Schicht && !b.IsLSA();
    if (b.autom_Berechnung) {
        Compute(nurEineSchicht);
    } else {
        // Stored hand values, each read as the decimal it stands for.
        const auto zahl = [](float wert) { return Dezimal::AusWert(wert); };
        // Hand values set only the billing thicknesses; the layers' targets, means, differences
        // and compensation flags keep what they held.
        m_Schicht[kTragschicht1].m_AD = zahl(b.AD_Tragschicht);
        m_Schicht[kTragschicht2].m_AD = zahl(b.AD_Tragschicht2);
        m_Schicht[kBinderschicht].m_AD = zahl(b.AD_Abi1);
        m_Schicht[kDeckschicht].m_AD = zahl(b.AD_Deckschicht);
        m_Schicht[kFundationsschicht].m_AD = zahl(b.AD_Fundchicht);
        m_OB2.m_Soll = zahl(b.Soll_OB2);
        m_OB2.m_Ist = zahl(b.Ist_OB2);
        m_OB2.m_AD = zahl(b.AD_OB2);
        m_OB1.m_Soll = zahl(b.Soll_OB1);
        m_OB1.m_Ist = zahl(b.Ist_OB1);
        m_OB1.m_AD = zahl(b.AD_OB1);
        // Excess or deficit of the further layers comes from their stored target and actual.
        m_OB2.ComputeDifferences();
        m_OB1.ComputeDifferences();
        m_strNameOB2 = b.Name_OB2;
        m_strNameOB1 = b.Name_OB1;
        m_strText = {b.AD_Bemerk1, b.AD_Bemerk2, b.AD_Bemerk3,  b.AD_Bemerk4,
                     b.AD_Bemerk5, b.AD_Bemerk6, b.AD_Bemerk7,  b.AD_Bemerk8,
                     b.AD_Bemerk9, b.AD_Bemerk10, b.AD_Bemerk11, b.AD_Bemerk12};
        // Only trailing empty remarks are dropped; empty ones between filled remarks stay.
        while (!m_strText.isEmpty() && m_strText.last().isEmpty())
            m_strText.removeLast();
    }
    // The billing-thickness sheet is signed with the evaluation's place and
    // date, as the evaluation sheet is; the compensation's own stored ones
    // (a new work item's preset place) only where the evaluation has none.
    m_strOrt = b.Auswertungsort.isEmpty() ? b.AD_Ort : b.Auswertungsort;
    m_nDatum = b.Auswertungsdatum != 0 ? b.Auswertungsdatum : b.AD_Datum;
    return true;
}

QStringList MindestdickenTexte(const CBauleistung& b, const Dezimal& deckschicht,
                               const Dezimal& binderschicht, const Dezimal& tragschicht2,
                               const Dezimal& tragschicht1)
{
    QStringList texte;
    auto grain = [&](const char* layer, int mm, const QString& mix, const Dezimal& ad) {
        // 2.5 times the maximum grain, in cm.
        const Dezimal minimum = Dezimal(mm, 1) * Dezimal(25, 1);
        // A grain below 1 skips the check.
        if (mm >= 1 && ad < minimum) {
            texte.append(QStringLiteral("Die Mindestdicke der %1 \"%2\" (%3 cm) ist unterschritten")
                             .arg(QLatin1String(layer), mix, minimum.Text(2)));
        }
    };
    grain("Deckschicht ", CTable_Deckschicht::GetGrain(b.Deckschicht_ID), b.GetDeckschichtName(),
          deckschicht);
    grain("Binderschicht", CTable_Binderschicht::GetGrain(b.Binderschicht_ID),
          b.GetBinderschichtName(), binderschicht);
    auto base = [&](int number, int id, const QString& mix, const Dezimal& ad) {
        // Only a base-course mix whose flag is 1 is held to 8 cm; any other flag value never adds
        // a line.
        if (CTable_Tragschicht::GetFlag(id) == 1 && ad < Dezimal(8, 0)) {
            texte.append(QStringLiteral("Die Mindestdicke der Tragschicht %1 \"%2\" (8 cm) ist unterschritten")
                             .arg(number)
                             .arg(mix));
        }
    };
    base(2, b.Tragschicht2_ID, b.GetTragschicht2Material(), tragschicht2);
    base(1, b.Tragschicht_ID, b.GetTragschicht1Material(), tragschicht1);
    return texte;
}
