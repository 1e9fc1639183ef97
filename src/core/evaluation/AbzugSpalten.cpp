/*
 * Reads the four per-column text arrays of AbzugSpalten as exact decimals for one deduction slot,
 * all through Zahl. Zahl maps a slot to its evaluation column and, in the MitAbi2 variants, adds
 * the second binder layer's column for the binder slot alone. Grenzen gathers three of these
 * figures for every slot at once.
 */
#include "core/evaluation/AbzugSpalten.h"

Dezimal AbzugSpalten::Zahl(const Texte& texte, int slot, bool mitAbi2)
{
    // A slot outside 0..5 gives a default Dezimal instead of indexing past kSlotSpalte.
    if (!IsAbzugSlot(slot))
        return {};
    Dezimal wert = Dezimal::AusText(texte[kSlotSpalte[slot]]);
    // Only the binder slot takes the kSpalteAbi2 column in. Example: binder "4.0" and Abi2 "3.5"
    // give 7.5.
    if (mitAbi2 && slot == kSlotBS)
        wert += Dezimal::AusText(texte[kSpalteAbi2]);
    return wert;
}

bool AbzugSpalten::HasSD(int slot) const
{
    // This tests the text, not its value, so a text reading 0 still counts as present.
    return IsAbzugSlot(slot) && !m_strSD[kSlotSpalte[slot]].isEmpty();
}

Dezimal AbzugSpalten::SD(int slot) const
{
    return Zahl(m_strSD, slot, false);
}

Dezimal AbzugSpalten::GrenzEinzel(int slot) const
{
    return Zahl(m_strGrenzEinzel, slot, false);
}

Dezimal AbzugSpalten::AbrDicke(int slot) const
{
    return Zahl(m_strAbrDicke, slot, false);
}

Dezimal AbzugSpalten::GrenzMittel(int slot) const
{
    return Zahl(m_strGrenzMittel, slot, false);
}

Dezimal AbzugSpalten::SDMitAbi2(int slot) const
{
    return Zahl(m_strSD, slot, true);
}

Dezimal AbzugSpalten::GrenzEinzelMitAbi2(int slot) const
{
    return Zahl(m_strGrenzEinzel, slot, true);
}

Dezimal AbzugSpalten::AbrDickeMitAbi2(int slot) const
{
    return Zahl(m_strAbrDicke, slot, true);
}

AbzugGrenzen AbzugSpalten::Grenzen() const
{
    AbzugGrenzen g;
    for (int slot = 0; slot < kAbzugSlots; ++slot) {
        g.sd[slot] = SD(slot);
        g.grenze[slot] = GrenzEinzel(slot);
        g.grenzeMitAbi2[slot] = GrenzEinzelMitAbi2(slot);
    }
    return g;
}
