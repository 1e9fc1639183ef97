#pragma once
// The per-column texts of a calculated evaluation that the deduction reads
// (target thickness, single-value limit, billing thickness, mean limit), read
// as numbers per deduction slot. Empty or unreadable texts count as 0.

#include "core/evaluation/AbzugSlots.h"

#include <QString>

#include <array>

class AbzugSpalten
{
public:
    using Texte = std::array<QString, kAuswSpalten>;

    Texte m_strSD;
    Texte m_strGrenzEinzel;
    Texte m_strAbrDicke;
    Texte m_strGrenzMittel;

    // The slot's own column has a target thickness text.
    bool HasSD(int slot) const;

    // Figures of the slot's own column (binder course: column 1 alone).
    double SD(int slot) const;
    double GrenzEinzel(int slot) const;
    double AbrDicke(int slot) const;
    double GrenzMittel(int slot) const;

    // The same with the second binder layer added to the binder course, as the
    // single-value deduction and the binder's unit price take them.
    double SDMitAbi2(int slot) const;
    double GrenzEinzelMitAbi2(int slot) const;
    double AbrDickeMitAbi2(int slot) const;

private:
    static double Zahl(const Texte& texte, int slot, bool mitAbi2);
};
