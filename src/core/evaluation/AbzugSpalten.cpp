#include "core/evaluation/AbzugSpalten.h"

#include "core/model/NumberText.h"

double AbzugSpalten::Zahl(const Texte& texte, int slot, bool mitAbi2)
{
    if (!IsAbzugSlot(slot))
        return 0.0;
    double wert = ParseLeadingDouble(texte[kSlotSpalte[slot]]);
    if (mitAbi2 && slot == kSlotBS)
        wert += ParseLeadingDouble(texte[kSpalteAbi2]);
    return wert;
}

bool AbzugSpalten::HasSD(int slot) const
{
    return IsAbzugSlot(slot) && !m_strSD[kSlotSpalte[slot]].isEmpty();
}

double AbzugSpalten::SD(int slot) const
{
    return Zahl(m_strSD, slot, false);
}

double AbzugSpalten::GrenzEinzel(int slot) const
{
    return Zahl(m_strGrenzEinzel, slot, false);
}

double AbzugSpalten::AbrDicke(int slot) const
{
    return Zahl(m_strAbrDicke, slot, false);
}

double AbzugSpalten::GrenzMittel(int slot) const
{
    return Zahl(m_strGrenzMittel, slot, false);
}

double AbzugSpalten::SDMitAbi2(int slot) const
{
    return Zahl(m_strSD, slot, true);
}

double AbzugSpalten::GrenzEinzelMitAbi2(int slot) const
{
    return Zahl(m_strGrenzEinzel, slot, true);
}

double AbzugSpalten::AbrDickeMitAbi2(int slot) const
{
    return Zahl(m_strAbrDicke, slot, true);
}
