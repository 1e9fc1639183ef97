/*
 * Holds one deduction-parameter row in plain members that DoFieldExchange fills. Bauleistung_ID
 * ties the row to its work item, and the other members group by layer (TS, TS2, BS, DS) with Decke
 * and whole-lot entries.
 */
#pragma once
// Recordset of table "Abzugsberechnung" (the deduction parameters of a work
// item, at most one row per work item).

#include "core/platform/DaoRecordset.h"

#include <cstdint>

class CTable_Abzugsberechnung : public DaoRecordset
{
public:
    explicit CTable_Abzugsberechnung(DaoDatabase& db);

    const char* TableName() const override { return "Abzugsberechnung"; }

    int32_t Bauleistung_ID = 0;
    bool Ausgleich_nur1Schicht = false;
    bool Teilflaeche_berechnen = false;
    // AEP values exist for four layers only. The Flaeche and Teilflaeche groups add Decke and
    // GesamtesLos, and Teilflaeche also adds DeckePlusTS.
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
    uint8_t Waehrungs_ID = 0;
    bool Einzel_TS = false;
    bool Einzel_TS2 = false;
    bool Einzel_BS = false;
    bool Einzel_DS = false;
    bool Einzel_Decke = false;
    bool Einzel_Gesamt = false;
    bool Mittel_TS = false;
    bool Mittel_TS2 = false;
    bool Mittel_BS = false;
    bool Mittel_DS = false;
    bool Mittel_Decke = false;
    // The counts are 16-bit, one per layer plus Decke and Gesamt.
    int16_t Anz_TS = 0;
    int16_t Anz_TS2 = 0;
    int16_t Anz_BS = 0;
    int16_t Anz_DS = 0;
    int16_t Anz_Decke = 0;
    int16_t Anz_Gesamt = 0;
    bool EP_berechnen = false;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};
