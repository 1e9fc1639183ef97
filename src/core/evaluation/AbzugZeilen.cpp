/*
 * Turns an evaluation's measured points into deduction rows. Each point's slot values are tested
 * against the single-value limits. A row short in a base or binder slot first takes excess
 * thickness from other layers through the compensation pairs, and rows still short become
 * deduction rows with partial-area texts. Compensated rows go to a second list. Each list has
 * per-slot index arrays, so callers fetch the n-th row of a slot, counted from 1, for printing.
 */
#include "core/evaluation/AbzugZeilen.h"

#include "core/model/NumberText.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace {

const QString kDitto = QStringLiteral("\"");

// Where a receiving slot shows what it got from each giving slot: text index
// of the compensation row per pair (-1: the pair does not feed this slot).
int AusgleichTextIndex(int slot, int paar)
{
    // Indices 2 to 4 sit between the value before compensation (text 1) and the value after (text
    // 5) in FormatAusgleichRow. Only the two base courses and the binder course receive.
    switch (slot) {
    case kSlotTS:
        return paar == 2 ? 2 : paar == 5 ? 3 : paar == 4 ? 4 : -1;
    case kSlotTS2:
        return paar == 1 ? 3 : paar == 3 ? 4 : -1;
    case kSlotBS:
        return paar == 0 ? 4 : -1;
    default:
        return -1;
    }
}

// The text of a stored area, made once for a run of points with the same
// area: most points of a slot carry one computed or typed area.
class FlaechenText
{
public:
    const QString& Text(double flaeche)
    {
        // Compared bit for bit: -0 and NaN are made as they are.
        const auto bits = std::bit_cast<uint64_t>(flaeche);
        // The null check stops the first call from matching the initial m_nBits, which equals
        // +0.0's bits, and returning an empty text.
        if (m_strText.isNull() || bits != m_nBits) {
            m_nBits = bits;
            m_strText = FormatStoredDecimal(flaeche, 2);
        }
        return m_strText;
    }

private:
    uint64_t m_nBits = 0;
    QString m_strText;
};

} // namespace

void AbzugZeilen::SetSlotAktiv(const AbzugSchichten& s)
{
    const bool binderOderDecke = s.m_bBinderschicht || s.m_bDeckschicht;
    // Decke follows the binder course alone; the combined slot needs a base course plus a binder
    // or surface course.
    m_bSlotAktiv[kSlotTS] = s.m_bTragschicht;
    m_bSlotAktiv[kSlotTS2] = s.m_bTragschicht2;
    m_bSlotAktiv[kSlotGesamt] = (s.m_bTragschicht || s.m_bTragschicht2) && binderOderDecke;
    m_bSlotAktiv[kSlotBS] = s.m_bBinderschicht;
    m_bSlotAktiv[kSlotDecke] = s.m_bBinderschicht;
    m_bSlotAktiv[kSlotDS] = s.m_bDeckschicht;
}

QString AbzugZeilen::StationText(const AbzugPunkt& punkt, const QString& letzteStation) const
{
    // Only the ditto mark itself is ever replaced; any other station is kept as given.
    if (punkt.m_strStation != kDitto)
        return punkt.m_strStation;
    // The ditto mark may stay only directly under the row of the previous point.
    const bool folgt = !m_Abzugszeilen.empty()
        && ParseLeadingInt(punkt.m_strLfdNr)
            == ParseLeadingInt(m_Abzugszeilen.back().m_strLfdNr) + 1;
    // Example: the deduction rows end at LfdNr 12. A ditto on point 13 stays, while one on point
    // 14 becomes the last real station seen. A ditto before any real station stays as well.
    if (folgt || letzteStation.isEmpty())
        return punkt.m_strStation;
    return letzteStation;
}

void AbzugZeilen::Build(std::vector<AbzugPunkt> punkte, const AbzugSchichten& schichten,
                        const AbzugSpalten& spalten, const TeilflaechenQuelle& teilflaechen)
{
    // Rows and indices are cleared together, so every index position points into the current
    // lists.
    m_Abzugszeilen.clear();
    m_Ausgleichszeilen.clear();
    for (int slot = 0; slot < kAbzugSlots; ++slot) {
        m_AbzugIndex[slot].clear();
        m_AusgleichIndex[slot].clear();
    }
    // Capacity untouched costs nothing; growing would copy every row.
    m_Abzugszeilen.reserve(punkte.size());
    m_Ausgleichszeilen.reserve(punkte.size());
    SetSlotAktiv(schichten);
    // The limits are read from the column texts once for all points, not once per check.
    const AbzugGrenzen grenzen = spalten.Grenzen();
    QString letzteStation;
    std::array<FlaechenText, kAbzugSlots> flaechenTexte;
    for (AbzugPunkt& punkt : punkte) {
        CAbrechnungszeile zeile;
        zeile.m_Wert = punkt.m_Wert;
        zeile.ResetAusgleich();
        int erster = -1;
        // erster is only an output of the test; Build uses the returned flag.
        const bool unter = CheckBelowLimit(zeile, grenzen, erster);
        // The station of every point counts for a ditto mark further down.
        const bool ditto = punkt.m_strStation == kDitto;
        // A point short in no slot adds no row, but it may still supply the station a later ditto
        // refers to.
        if (!unter) {
            if (!ditto)
                letzteStation = std::move(punkt.m_strStation);
            continue;
        }
        // StationText reads punkt.m_strStation, so it must run before that station is moved into
        // letzteStation.
        zeile.m_strStation = StationText(punkt, letzteStation);
        if (!ditto)
            letzteStation = std::move(punkt.m_strStation);
        // LfdNr is set before compensation because AddAusgleich copies the row, LfdNr included.
        zeile.m_strLfdNr = std::move(punkt.m_strLfdNr);
        // Compensation runs only when a receiving slot is short. Shortfalls in the surface, Decke
        // or combined slot go straight on to deduction.
        if (zeile.m_bUnterschritten[kSlotTS] || zeile.m_bUnterschritten[kSlotTS2]
            || zeile.m_bUnterschritten[kSlotBS]) {
            CompensateRow(zeile, grenzen, schichten.m_bNurEineSchicht);
            // The check is repeated on the compensated values, so a deduction row carries those
            // values.
            const bool nochUnter = CheckBelowLimit(zeile, grenzen, erster);
            // The row enters the compensation list even when no pair moved anything; it is then
            // indexed under no slot.
            AddAusgleich(zeile);
            // When compensation lifted every slot to its limit, the row is not a deduction.
            if (!nochUnter)
                continue;
        }
        // Areas are looked up only for rows that become deductions.
        const std::array<double, kAbzugSlots> flaechen =
            teilflaechen(static_cast<float>(ParseLeadingDouble(zeile.m_strLfdNr)));
        for (int slot = 0; slot < kAbzugSlots; ++slot) {
            // Inactive slots keep an empty area text.
            if (m_bSlotAktiv[slot])
                zeile.m_strTeilflaeche[slot] = flaechenTexte[slot].Text(flaechen[slot]);
        }
        AddDeduction(std::move(zeile));
    }
}

void AbzugZeilen::AddAusgleich(const CAbrechnungszeile& zeile)
{
    const int position = GetAusgleichCount();
    // The row is copied because Build goes on using it.
    m_Ausgleichszeilen.push_back(zeile);
    for (int slot = 0; slot < kAbzugSlots; ++slot) {
        if (zeile.m_bAusgeglichen[slot])
            m_AusgleichIndex[slot].push_back(position);
    }
}

void AbzugZeilen::AddDeduction(CAbrechnungszeile&& zeile)
{
    const int position = GetDeductionCount();
    // The slot flags are read before the row is moved into the list.
    for (int slot = 0; slot < kAbzugSlots; ++slot) {
        if (zeile.m_bUnterschritten[slot])
            m_AbzugIndex[slot].push_back(position);
    }
    m_Abzugszeilen.push_back(std::move(zeile));
}

bool AbzugZeilen::CheckBelowLimit(CAbrechnungszeile& zeile, const AbzugSpalten& spalten,
                                  int& ersterSlot) const
{
    // This overload reads Grenzen on each call; Build uses the other one with limits read once.
    return CheckBelowLimit(zeile, spalten.Grenzen(), ersterSlot);
}

bool AbzugZeilen::CheckBelowLimit(CAbrechnungszeile& zeile, const AbzugGrenzen& grenzen,
                                  int& ersterSlot) const
{
    ersterSlot = -1;
    for (int slot = 0; slot < kAbzugSlots; ++slot) {
        // An inactive slot keeps whatever m_bUnterschritten it had.
        if (!m_bSlotAktiv[slot])
            continue;
        // Exactly the test of the evaluation's below-limit mark: the limit as
        // printed against the value as shown.
        const Dezimal& grenze = grenzen.grenzeMitAbi2[slot];
        const Dezimal& wert = zeile.m_Wert[slot];
        // A value of 0 (no reading) is never short, and a value equal to the limit is not short.
        // Example: limit 3.5, value 3.4 is short, 3.5 is not.
        zeile.m_bUnterschritten[slot] = wert.IsPositiv() && grenze > wert;
        if (zeile.m_bUnterschritten[slot] && ersterSlot < 0)
            ersterSlot = slot;
    }
    return ersterSlot >= 0;
}

void AbzugZeilen::CompensateRow(CAbrechnungszeile& zeile, const AbzugSpalten& spalten,
                                bool nurEineSchicht) const
{
    CompensateRow(zeile, spalten.Grenzen(), nurEineSchicht);
}

void AbzugZeilen::CompensateRow(CAbrechnungszeile& zeile, const AbzugGrenzen& grenzen,
                                bool nurEineSchicht) const
{
    zeile.ResetAusgleich();
    // Pairs run in order, so a giver drained by an earlier pair has less for a later one. With one
    // layer, only the first kAusgleichPaareEineSchicht pairs run.
    const int paare = nurEineSchicht ? kAusgleichPaareEineSchicht : kAusgleichPaare;
    for (int paar = 0; paar < paare; ++paar)
        CompensatePair(zeile, grenzen, paar);
}

void AbzugZeilen::CompensatePair(CAbrechnungszeile& zeile, const AbzugSpalten& spalten,
                                 int paar) const
{
    CompensatePair(zeile, spalten.Grenzen(), paar);
}

void AbzugZeilen::CompensatePair(CAbrechnungszeile& zeile, const AbzugGrenzen& grenzen,
                                 int paar) const
{
    const AusgleichPaar p = kAusgleichPaar.at(paar);
    Dezimal& geber = zeile.m_Wert[p.von];
    Dezimal& nehmer = zeile.m_Wert[p.nach];
    // Both values must be above 0 and both slots active.
    if (!(geber.IsPositiv() && nehmer.IsPositiv() && m_bSlotAktiv[p.von] && m_bSlotAktiv[p.nach]))
        return;
    // A giver without target thickness has no measurable excess.
    const Dezimal& sd = grenzen.sd[p.von];
    if (!sd.IsPositiv())
        return;
    const Dezimal ueberschuss = geber - sd;
    // The receiver is filled up to the limit without the second binder layer, while
    // CheckBelowLimit tests against grenzeMitAbi2.
    const Dezimal& grenze = grenzen.grenze[p.nach];
    const Dezimal fehlbetrag = grenze - nehmer;
    if (!(nehmer < grenze && ueberschuss.IsPositiv()))
        return;
    // Example: a giver of 5.0 with SD 4.0 has 1.0 to spare, and a receiver of 2.6 under a limit of
    // 3.0 lacks 0.4. 0.4 moves, leaving 4.6 and 3.0.
    const Dezimal menge = std::min(ueberschuss, fehlbetrag);
    zeile.m_Ausgleich[paar] = menge;
    zeile.m_bAusgeglichen[p.nach] = true;
    // Both values keep two decimals (values, targets and limits have no more).
    geber = (geber - menge).Gerundet(2);
    nehmer = (nehmer + menge).Gerundet(2);
}

void AbzugZeilen::SetTeilflaeche(int zeile, int slot, const QString& text)
{
    // An out-of-range slot is ignored, and at() checks the row.
    if (IsAbzugSlot(slot))
        m_Abzugszeilen.at(zeile).m_strTeilflaeche[slot] = text;
}

int AbzugZeilen::CountDeductions(int slot) const
{
    return IsAbzugSlot(slot) ? static_cast<int>(m_AbzugIndex[slot].size()) : 0;
}

int AbzugZeilen::CountAusgleich(int slot) const
{
    return IsAbzugSlot(slot) ? static_cast<int>(m_AusgleichIndex[slot].size()) : 0;
}

const CAbrechnungszeile* AbzugZeilen::FindDeduction(int slot, int n) const
{
    // n counts from 1 within the slot, in build order.
    if (n < 1 || n > CountDeductions(slot))
        return nullptr;
    return &m_Abzugszeilen[m_AbzugIndex[slot][n - 1]];
}

const CAbrechnungszeile* AbzugZeilen::FindAusgleich(int slot, int n) const
{
    if (n < 1 || n > CountAusgleich(slot))
        return nullptr;
    return &m_Ausgleichszeilen[m_AusgleichIndex[slot][n - 1]];
}

bool AbzugZeilen::GetDeductionRow(int slot, int n, Dezimal& wert, Dezimal& flaeche,
                                  QString& lfdNr) const
{
    const CAbrechnungszeile* zeile = FindDeduction(slot, n);
    if (!zeile) {
        // A missing row resets the outputs, so the caller's variables hold no values from a
        // previous call.
        wert = Dezimal();
        flaeche = Dezimal();
        lfdNr.clear();
        return false;
    }
    // The value is given at two decimals, after any compensation.
    wert = zeile->m_Wert[slot].Gerundet(2);
    flaeche = Dezimal::AusText(zeile->m_strTeilflaeche[slot]);
    lfdNr = zeile->m_strLfdNr;
    return true;
}

std::array<QString, 7> AbzugZeilen::FormatAusgleichRow(int slot, int n,
                                                       const AbzugSpalten& spalten) const
{
    std::array<QString, 7> texte;
    const CAbrechnungszeile* zeile = FindAusgleich(slot, n);
    if (!zeile)
        return texte;
    texte[0] = zeile->m_strLfdNr;
    // Values are shown with one decimal and the remaining shortfall with two.
    texte[1] = zeile->m_WertVorAusgleich[slot].Text(1);
    for (int paar = 0; paar < kAusgleichPaare; ++paar) {
        const int index = AusgleichTextIndex(slot, paar);
        if (index >= 0 && zeile->m_Ausgleich[paar].IsPositiv())
            texte[index] = zeile->m_Ausgleich[paar].Text(1);
    }
    texte[5] = zeile->m_Wert[slot].Text(1);
    // The remaining shortfall is measured against the limit without the second binder layer and
    // shown only when above 0. GrenzEinzel reads the column text on each call.
    const Dezimal rest = spalten.GrenzEinzel(slot) - zeile->m_Wert[slot];
    if (rest.IsPositiv())
        texte[6] = rest.Text(2);
    return texte;
}
