#pragma once
// The size of the Baulos (the section let under one contract) and how the
// settings dialogs show and take it: three radios "<= 6000 m²",
// ">   6000 m²", "ca." and the area text of "ca.".

#include <QString>

#include <cstdint>

struct CBaulos
{
    bool GrossesBaulos = false;
    int16_t BaulosTyp = 0; // 1 up to 6000 m², 2 over 6000 m², 3 given as BaulosM2
    // m², shown with one decimal; a double, as a single holds no tenths
    // from 1,048,576 m² on (3000000.1 would be 3000000.0).
    double BaulosM2 = 0;

    bool IsAreaGiven() const { return BaulosTyp == 3; }
    bool operator==(const CBaulos&) const = default;

    // The radio shown: 2 for a given area, else 1 for a large Baulos, else 0.
    int GetRadioIndex() const;
    // "%.1f" of the area when it is above 0, else empty.
    QString GetM2Text() const;
    // Takes the radio (-1: none chosen, type 0) and the area: a given area
    // is large strictly above 6000 m², otherwise the radio decides.
    void SetFromRadio(int radioIndex, double area);
    // The same with the area as typed, where an empty text is no area (0).
    // False, with the refusal naming the field in `meldung` and the record
    // unchanged, when the text is no number.
    bool SetFromRadio(int radioIndex, const QString& areaText, QString& meldung);
};
