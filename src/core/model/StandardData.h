#pragma once
// The one row of table "Standard" (the defaults), in the order in which the
// database object caches it. A new row holds 0 in every field.

#include <cstdint>

struct Standard_Data
{
    int16_t OrtAuswertung_ID = 0;
    int16_t OrtAufmassblatt_ID = 0;
    int16_t AG_ID = 0;
    int16_t AN_ID = 0;
    int16_t ZTVA_ID = 0;
    int16_t ZTVT_ID = 0;
    int16_t TPD_ID = 0;
    int16_t Gegenpol_ID = 0;
    int16_t Messmethode_ID = 0;
    int16_t Geraetetyp_ID = 0;
    int16_t QSNr_ID = 0;
    bool Ausgleich_nur1Schicht = false;
    bool DeckSchicht48 = false;
    int32_t SpAuswertung = 0;
    bool Grosses_Baulos = false;
    int16_t BaulosTyp = 0;
    double BaulosM2 = 0; // as CBaulos::BaulosM2
    bool Ausw_AG = false; // evaluation printed without "Geprüft AG:"
    bool Ausw_AN = false; // evaluation printed without "Aufgestellt AN:"
    bool Aufm_AG = false; // sheets printed without letterhead
    bool Aufm_AN = false; // sheets printed without the signature lines
    bool Teilflaeche_berechnen = false;
    uint8_t Waehrungs_ID = 0;
    bool Einzel_BS = false;
    bool Einzel_Decke = false;
    bool Einzel_DS = false;
    bool Einzel_Gesamt = false;
    bool Einzel_TS = false;
    bool Mittel_BS = false;
    bool Mittel_Decke = false;
    bool Mittel_DS = false;
    bool Mittel_TS = false;
    bool EP_berechnen = false;
    int32_t Flags = 0;

    bool operator==(const Standard_Data&) const = default;
};
