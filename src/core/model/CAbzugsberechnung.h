#pragma once
// The deduction parameters of a work item: unit prices, total and partial
// areas, currency, and per deduction slot whether to deduct by the mean or by
// single values and how many points count. Slots: 0 base course 1, 1 binder
// course, 2 surface course, 3 "Decke", 4 "Decke" with base course, 5 base
// course 2.

#include "core/model/CWaehrung.h"

#include <QString>
#include <array>
#include <cstdint>

class CAbzugsberechnung
{
public:
    static constexpr int kSlots = 6;

    int32_t Bauleistung_ID = -1;
    bool Ausgleich_nur1Schicht = true;
    bool Teilflaeche_berechnen = false;

    // Prices per m² and areas in m² with two decimals, in doubles: a single
    // loses cents from 131,072 on. A value an older file stored from a single
    // stands for its nearest hundredth (Dezimal::AusWert).
    double AEP_TS = 0;
    double AEP_TS2 = 0;
    double AEP_BS = 0;
    double AEP_DS = 0;
    double Flaeche_GesamtesLos = 0;
    double Flaeche_TS = 0;
    double Flaeche_TS2 = 0;
    double Flaeche_BS = 0;
    double Flaeche_DS = 0;
    double Flaeche_Decke = 0;
    double Teilflaeche_GesamtesLos = 0;
    double Teilflaeche_TS = 0;
    double Teilflaeche_TS2 = 0;
    double Teilflaeche_BS = 0;
    double Teilflaeche_DS = 0;
    double Teilflaeche_Decke = 0;
    double Teilflaeche_DeckePlusTS = 0;

    uint8_t Waehrungs_ID = CWaehrung::kNone;

    // Slot 4 of the mean-value flags has no column: never read or written.
    std::array<bool, kSlots> m_bMittel{};
    std::array<bool, kSlots> m_bEinzel{};
    std::array<int16_t, kSlots> m_nAnzahl{};

    bool EP_berechnen = false;

    // Single-value deduction sums as the result page writes them for the
    // report, not stored: base course 1, base course 2, binder course,
    // surface course, "Decke", "Decke" with base course.
    std::array<QString, kSlots> m_strEinzelSumme;
};
