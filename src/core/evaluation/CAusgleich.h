#pragma once
// Mean-value compensation: a layer whose mean falls short of its target
// thickness (SD) takes the excess of the layers above it; the result is the
// billing thickness (AD) of each layer, with the capped excess and the
// compensation steps written as texts for the billing-thickness sheet.

#include "core/model/Dezimal.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class CBauleistung;
class CDb;

// One layer of the compensation, all thicknesses in cm, exact.
struct AusgleichSchicht
{
    Dezimal m_SD;     // target thickness
    Dezimal m_Ist;    // mean of the evaluated range
    Dezimal m_Minder; // deficit
    Dezimal m_Mehr;   // excess
    Dezimal m_AD;     // billing thickness
    uint8_t m_bVorhanden = 0;    // the layer exists
    uint8_t m_bAusgeglichen = 0; // the layer received compensation

    // Deficit not yet made up by compensation.
    Dezimal RestMinder() const;
    // Excess not yet given away.
    Dezimal RestMehr() const;
};

// A further layer of the superstructure with a free name.
struct AusgleichZusatz
{
    Dezimal m_Soll;
    Dezimal m_Ist;
    Dezimal m_Minder;
    Dezimal m_Mehr;
    Dezimal m_AD;

    // Excess or deficit from target and actual, the other one 0; both 0
    // unless target and actual are above 0.
    void ComputeDifferences();
};

class CAusgleich
{
public:
    // Slots of m_Schicht.
    enum Slot : int {
        kDeckschicht = 0,
        kBinderschicht = 1,
        kTragschicht1 = 2,
        kTragschicht2 = 3,
        kFundationsschicht = 4,
    };
    static constexpr int kMaxTexte = 12;

    std::array<AusgleichSchicht, 5> m_Schicht;
    AusgleichZusatz m_OB2;
    AusgleichZusatz m_OB1;
    QString m_strNameOB2;
    QString m_strNameOB1;
    QStringList m_strText; // at most kMaxTexte lines
    QString m_strOrt;     // place and date of the sheet: the evaluation's
    qint64 m_nDatum = 0;  // seconds since 1970
    Dezimal m_Faktor{1, 0}; // paid share of the surface course's excess

    CAusgleich() = default;

    void Reset();
    // Deficit and excess of every layer from SD and mean.
    void ComputeDifferences();
    // Billing thicknesses of the current work item (computed when it has
    // automatic computation, else its stored values) and the place and date
    // of its sheet. False when the work item cannot be read; nothing is
    // changed then.
    bool LoadFromBauleistung(CDb& db);
    // Compensation downwards and the caps of the excess; with `nurEineSchicht`
    // a layer gives only to the layer right below it.
    void Compute(bool nurEineSchicht);
    // Moves excess of `giver` to the deficit of `receiver`. Codes are those
    // of the evaluation columns: giver 1 binder, 3 surface, 7 foundation,
    // else base course 2; receiver 0 base course 1, 1 binder, 6 base course 2,
    // 7 foundation, else base course 1.
    void Compensate(int giver, int receiver);
    // Appends a line; a thirteenth line is dropped.
    void AddText(const QString& text);

private:
    void CapExcess(int slot, const QString& name, const Dezimal& cap);
};

// The minimum-thickness lines for the billing thicknesses (cm) of the work
// item's surface course, binder course, base course 2 and base course 1, in
// this order: the surface and binder mixes need 2.5 times their maximum grain,
// base-course mixes with the minimum-thickness flag 8 cm.
QStringList MindestdickenTexte(const CBauleistung& bauleistung, const Dezimal& deckschicht,
                               const Dezimal& binderschicht, const Dezimal& tragschicht2,
                               const Dezimal& tragschicht1);
