#pragma once
// The size of the Baulos (the section let under one contract) and how the
// settings dialogs show and take it: three radios "<= 6000 m²",
// ">   6000 m²", "ca." and the area text of "ca.".

#include "core/model/Dezimal.h"

#include <QString>

#include <cstdint>

struct CBaulos
{
    bool GrossesBaulos = false;
    int16_t BaulosTyp = 0; // 1 up to 6000 m², 2 over 6000 m², 3 given as BaulosM2
    // m², shown with one decimal; a double, as a single holds no tenths
    // from 1,048,576 m² on (3000000.1 would be 3000000.0).
    double BaulosM2 = 0;

    // The area field keeps one decimal.
    static constexpr int kStellen = 1;

    bool IsAreaGiven() const { return BaulosTyp == 3; }
    bool operator==(const CBaulos&) const = default;

    // The area as its field shows it (one decimal; a stored 6000.04 is 6000.0).
    Dezimal GetM2() const;
    // A large Baulos: a given area strictly above 6000 m² as its field shows
    // it, otherwise the radio chosen. The evaluation, the deduction and the
    // archive go by this, so a stored 6000.04 counts as the 6000.0 it shows.
    bool IsGrossesBaulos() const;
    // The radio shown: 2 for a given area, else 1 for a large Baulos, else 0.
    int GetRadioIndex() const;
    // GetM2's text when it is above 0, else empty.
    QString GetM2Text() const;
    // Takes the radio (-1: none chosen, type 0) and the area: a given area
    // is large strictly above 6000 m², otherwise the radio decides.
    void SetFromRadio(int radioIndex, double area);
    // The same with the area as typed, where an empty text is no area (0);
    // the area is rounded once to the decimal its field keeps, and that
    // figure decides the size. False, with the refusal naming the field in
    // `meldung` and the record unchanged, when the text is no area below
    // 10,000,000 m².
    bool SetFromRadio(int radioIndex, const QString& areaText, QString& meldung);
    // How the area field shows a typed text once it is left: the figure it
    // keeps (6000,04 shows 6000.0), empty for 0, and a text it cannot take as
    // typed, for OK to refuse by name.
    static QString M2FeldText(const QString& areaText);
};
