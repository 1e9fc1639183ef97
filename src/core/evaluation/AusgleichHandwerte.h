#pragma once
// The figures the compensation sheet takes by hand, as typed: the billing
// thicknesses of the layers and target, actual and billing thickness of the
// two further layers, each 0 (none) to below 1,000 cm, read exactly with
// two digits into the work item.

#include <QString>

#include <array>

class CBauleistung;

// The hand figures in the order they are read (and the first refused is
// found): the layers from the top, then the further layers 1 and 2.
enum AusgleichFeld : int {
    kAdDeckschicht,
    kAdBinderschicht,
    kAdTragschicht2,
    kAdTragschicht1,
    kAdFundationsschicht,
    kSollOB1,
    kIstOB1,
    kAdOB1,
    kSollOB2,
    kIstOB2,
    kAdOB2,
    kAusgleichFelder,
};

using AusgleichTexte = std::array<QString, kAusgleichFelder>;

// Writes the figures (blank = 0) into the work item's AD_Deckschicht,
// AD_Abi1, AD_Tragschicht2, AD_Tragschicht, AD_Fundchicht and the further
// layers' Soll_, Ist_ and AD_ values. A text that is no such figure is
// refused through the message seam, naming its field; its AusgleichFeld is
// returned and the work item left as it was. -1 when all were taken.
int TakeAusgleichHandwerte(const AusgleichTexte& texte, CBauleistung& bauleistung);
