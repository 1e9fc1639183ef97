#pragma once
// The row of table "Bauleistung" (a work item): all 81 columns as members, in
// the record's own order. A new row holds 0 in every number, empty texts and
// PlusNotation set; the work-item record sets its own defaults on top.

#include "core/model/CBaulos.h"

#include <QString>

#include <cstdint>

struct Bauleistung_Data
{
    int32_t Bauleistung_ID = 0;
    int32_t Baumassnahme_ID = 0;
    int16_t Auftraggeber_ID = 0;
    int16_t Auftragnehmer_ID = 0;
    QString Kostenstelle;
    QString OZ1;
    QString OZ2;
    QString OZ3;
    QString OZ4;
    QString OZ5;
    int16_t ZTVT_ID = 0;
    int16_t ZTV_Asphalt_ID = 0;
    int16_t TPD_ID = 0;
    int16_t LZA_ID = 0;
    QString Name;
    bool ProfilNr = false;
    bool PlusNotation = true;
    float Station_Anfang = 0; // km
    float Station_Ende = 0;   // km
    float Soll_Deckschicht = 0; // cm
    float Soll_Abi2 = 0;
    float Soll_Abi1 = 0;
    float Soll_Tragschicht = 0;
    float Soll_Tragschicht2 = 0;
    float Soll_Fundschicht = 0;
    QString Auswertungsort;
    qint64 Auswertungsdatum = 0; // seconds since 1970
    qint64 angelegt_am = 0;
    qint64 geaendert_am = 0;
    QString Bemerkungen;
    int16_t Binderschicht_ID = 0; // 0 = no binder course
    int16_t Deckschicht_ID = 0;   // 0 = no surface course
    int16_t Tragschicht_ID = 0;   // 0 = no base course 1
    int16_t Tragschicht2_ID = 0;  // 0 = no base course 2
    int16_t Fundschicht_ID = 0;   // 0 none, 1 "FS", 2 "HGT", 3 "HGF"
    int16_t QSNr_ID = 0;
    float AD_Abi1 = 0; // billing thicknesses, cm
    float AD_Abi2 = 0;
    float AD_Deckschicht = 0;
    float AD_Tragschicht = 0;
    float AD_Tragschicht2 = 0;
    float AD_Fundchicht = 0;
    int16_t Station_Abstand = 0; // m
    CBaulos Baulos;
    bool autom_Berechnung = false;
    int16_t Gegenpol_ID = 0;
    int16_t Geraetetyp_ID = 0;
    int16_t Messmethode_ID = 0;
    bool AB_ohne_LfdNr = false;
    bool Ausgleich_nur1Schicht = false;
    bool DeckSchicht48 = false;
    int32_t SpAuswertung = 0; // 0 none, 1 "SH", 2 "LSA", 3 "Autobahn GmbH"
    float AD_OB1 = 0;
    float AD_OB2 = 0;
    float Ist_OB1 = 0;
    float Ist_OB2 = 0;
    QString Name_OB1;
    QString Name_OB2;
    float Soll_OB1 = 0;
    float Soll_OB2 = 0;
    QString AD_Bemerk1;
    QString AD_Bemerk2;
    QString AD_Bemerk3;
    QString AD_Bemerk4;
    QString AD_Bemerk5;
    QString AD_Bemerk6;
    QString AD_Bemerk7;
    QString AD_Bemerk8;
    QString AD_Bemerk9;
    QString AD_Bemerk10;
    QString AD_Bemerk11;
    QString AD_Bemerk12;
    qint64 AD_Datum = 0;
    QString AD_Ort;
    float Rautiefe = 0; // mm
    bool RautiefeOK = false;
    int16_t LZA_Typ = 0;
    int16_t BlOld = 0;
    int32_t Flags = 0; // 1, 2, 4, 8 regulation options, 16 stations descending

    // All members, dates included: decides whether a work item is written.
    bool operator==(const Bauleistung_Data&) const = default;
};
