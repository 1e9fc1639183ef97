#pragma once
// The per-column texts of a calculated evaluation that the deduction reads
// (target thickness, single-value limit, billing thickness, mean limit), read
// per deduction slot as the exact decimals they show. Empty or unreadable
// texts count as 0.

#include "core/evaluation/AbzugSlots.h"
#include "core/model/Dezimal.h"

#include <QString>

#include <array>

// The figures the single-value rows are compared with, read once for a
// whole build of the rows.
struct AbzugGrenzen
{
    std::array<Dezimal, kAbzugSlots> sd;            // SD
    std::array<Dezimal, kAbzugSlots> grenze;        // GrenzEinzel
    std::array<Dezimal, kAbzugSlots> grenzeMitAbi2; // GrenzEinzelMitAbi2
};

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
    Dezimal SD(int slot) const;
    Dezimal GrenzEinzel(int slot) const;
    Dezimal AbrDicke(int slot) const;
    Dezimal GrenzMittel(int slot) const;

    // The same with the second binder layer added to the binder course, as the
    // single-value deduction and the binder's unit price take them.
    Dezimal SDMitAbi2(int slot) const;
    Dezimal GrenzEinzelMitAbi2(int slot) const;
    Dezimal AbrDickeMitAbi2(int slot) const;

    // SD, single-value limit and the limit with the second binder layer of
    // every slot.
    AbzugGrenzen Grenzen() const;

private:
    static Dezimal Zahl(const Texte& texte, int slot, bool mitAbi2);
};
