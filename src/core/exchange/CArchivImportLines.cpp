// The record lines of the import: which field goes into which value, and
// the find-or-add of every row a record refers to by its texts, in field
// order, so that rows added to the value lists get their ids in that order.
// No field value can overflow its record: whole numbers clamp to their
// width, decimals to the single-precision range. The figures of the
// dialogs' fields are read from their digits and rounded to their fields'
// digits as typing rounds them (targets as ArchivFelder::Solldicke reads
// them); measured values and stations keep their digits.

#include "core/exchange/CArchivImport.h"

#include "core/db/CDb.h"
#include "core/exchange/ArchivFelder.h"
#include "core/model/CAG.h"
#include "core/model/CAN.h"
#include "core/model/CCsvZeile.h"
#include "core/model/CGegenpol.h"
#include "core/model/CGeraetetyp.h"
#include "core/model/CLZA.h"
#include "core/model/CMessmethode.h"
#include "core/model/CQSNr.h"
#include "core/model/CTPD.h"
#include "core/model/CWaehrung.h"
#include "core/model/CZTVA.h"
#include "core/model/CZTVT.h"
#include "core/model/Dezimal.h"
#include "core/model/SdFactor.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

using ArchivFormat::Abschnitt;
using ArchivFormat::ReadFloat;
using ArchivFormat::ReadShort;

namespace {

// An empty field keeps the default of a new sheet.
void ReadMessType(const CCsvZeile& z, int i, uint8_t& mask)
{
    // ReadLayerMask gives no value for an empty field, so mask keeps what the caller's record
    // already held.
    if (const std::optional<uint8_t> read = ArchivFormat::ReadLayerMask(z, i))
        mask = *read;
}

// The client or contractor of three address lines; -1 when the add failed.
int16_t FindOrAddAG(CDb& db, const CCsvZeile& z, int f1, int f2, int f3)
{
    CAG ag;
    ag.AG1 = z.GetField(f1);
    ag.AG2 = z.GetField(f2);
    ag.AG3 = z.GetField(f3);
    // The id is narrowed to int16_t; the -1 of a failed add stays -1, which is what Lookups tests
    // for.
    return static_cast<int16_t>(db.FindOrAddAG(ag));
}

// The same for the contractor's three lines.
int16_t FindOrAddAN(CDb& db, const CCsvZeile& z, int f1, int f2, int f3)
{
    CAN an;
    an.AN1 = z.GetField(f1);
    an.AN2 = z.GetField(f2);
    an.AN3 = z.GetField(f3);
    return static_cast<int16_t>(db.FindOrAddAN(an));
}

// The device is matched on its type, name, last calibration and info, each given by field index.
int16_t FindOrAddGeraet(CDb& db, const CCsvZeile& z, int typ, int name, int calib, int info)
{
    CGeraetetyp geraet;
    geraet.Geraetetyp = z.GetField(typ);
    geraet.Geraetename = z.GetField(name);
    geraet.Lastcalib = z.GetField(calib);
    geraet.Info = z.GetField(info);
    return static_cast<int16_t>(db.FindOrAddGeraetetyp(geraet));
}

// The counterpart is matched by its name alone; the callers decide when an empty name is skipped.
int16_t FindOrAddGegenpol(CDb& db, const QString& name)
{
    CGegenpol gegenpol;
    gegenpol.Gegenpol = name;
    return static_cast<int16_t>(db.FindOrAddGegenpol(gegenpol));
}

// kHand is used for the hand-entered thickness values; kZahl2 for the areas and prices of the
// deduction record and the points.
constexpr int kHand = ArchivFelder::kHandStellen;
constexpr int kZahl2 = ArchivFelder::kZahlStellen;

// A figure of a dialog's field as typing keeps it: the decimal written,
// rounded once to the field's digits (262144.125 m² is 262144.13, never
// the 262144.12 of the single it happens to be). A field without such a
// figure, which the line check refuses, reads as its leading number.
double Feldzahl(const CCsvZeile& z, int field, int stellen)
{
    // The raw field is parsed so that the digits are read as written, not taken from a double; a
    // field that AusTextGeprueft rejects falls back to GetDouble.
    if (const std::optional<Dezimal> zahl = Dezimal::AusTextGeprueft(z.GetRawField(field)))
        return zahl->Gerundet(stellen).Wert();
    return z.GetDouble(field);
}

// The same for a single-precision column, held within its range.
float FeldzahlEinfach(const CCsvZeile& z, int field, int stellen)
{
    // Clamping before the cast keeps an out-of-range double such as 1e39 away from a float
    // conversion the language leaves undefined; that value becomes FLT_MAX.
    return static_cast<float>(std::clamp(Feldzahl(z, field, stellen), -double(FLT_MAX), double(FLT_MAX)));
}

// A tolerance as the one-decimal figure its editor keeps (1.150 is 1.2).
float ReadVorschriftswert(const CCsvZeile& z, int field)
{
    return FeldzahlEinfach(z, field, kVorschriftStellen);
}

CZTVT ReadZTVT(const CCsvZeile& z)
{
    CZTVT t;
    // Fields 79-83 hold Vorschrift, Fassung, eigene_Def, then ED_ATS and AD_ATS.
    t.Vorschrift = z.GetField(79);
    t.Fassung = z.GetField(80);
    t.eigene_Def = z.GetBool(81);
    t.ED_ATS = ReadVorschriftswert(z, 82);
    t.AD_ATS = ReadVorschriftswert(z, 83);
    return t;
}

// The record keeps the fixed tolerances of a new one.
CZTVA ReadZTVA(const CCsvZeile& z)
{
    CZTVA a;
    a.Vorschrift = z.GetField(94);
    a.Fassung = z.GetField(95);
    a.eigene_Def = z.GetBool(96);
    a.vergueteter_ME = ReadVorschriftswert(z, 97);
    // The array order is the field order: its 15 tolerances come from fields 98 to 112, so
    // inserting an entry shifts every later field.
    float* const values[] = {&a.ED_DEBIATS,    &a.ED_DEATS,      &a.ED_DEBI,     &a.ED_DE,
                             &a.ED_TDS,        &a.AD_GR_DEBIATS, &a.AD_GR_DEATS, &a.AD_GR_DEBI,
                             &a.AD_GR_DE,      &a.AD_GR_TDS,     &a.AD_KL_DEBIATS, &a.AD_KL_DEATS,
                             &a.AD_KL_DEBI,    &a.AD_KL_DE,      &a.AD_KL_TDS};
    int field = 98;
    for (float* value : values)
        *value = ReadVorschriftswert(z, field++);
    // After the loop, field has reached 113, which is the next field read here.
    a.def_ZTVT_ID = ReadShort(z, 113); // stored in 16 bits
    a.AD_KL_DE3 = ReadVorschriftswert(z, 114);
    a.AD_KL_DE4 = ReadVorschriftswert(z, 115);
    return a;
}

CAbzugsberechnung ReadAbzug(CDb& db, const CCsvZeile& z, int32_t bauleistungId)
{
    CAbzugsberechnung a;
    a.Bauleistung_ID = bauleistungId;
    a.Ausgleich_nur1Schicht = z.GetBool(135);
    // The array's 14 values come from fields 136 to 149 in array order; the currency name follows
    // in field 150.
    double* const values[] = {&a.AEP_TS,         &a.AEP_BS,         &a.AEP_DS,
                              &a.Flaeche_GesamtesLos, &a.Flaeche_TS, &a.Flaeche_BS,
                              &a.Flaeche_DS,     &a.Flaeche_Decke,  &a.Teilflaeche_GesamtesLos,
                              &a.Teilflaeche_TS, &a.Teilflaeche_BS, &a.Teilflaeche_DS,
                              &a.Teilflaeche_Decke, &a.Teilflaeche_DeckePlusTS};
    int field = 136;
    for (double* value : values)
        *value = Feldzahl(z, field++, kZahl2);
    // A work item without currency is written with an empty name; it
    // stays without one instead of taking the first currency.
    const QString waehrung = z.GetField(150);
    // A non-empty currency name is only looked up, never added.
    a.Waehrungs_ID = waehrung.isEmpty() ? CWaehrung::kNone : db.FindWaehrung(waehrung);
    // Slot s reads m_bMittel from 151+s, m_bEinzel from 156+s and m_nAnzahl from 162+s. Fields 161
    // and 167, between those ranges, are the two flags read after the loop; slot 5 comes from
    // fields 177 and 178.
    for (int slot = 0; slot < 5; ++slot) {
        a.m_bMittel[slot] = z.GetBool(151 + slot);
        a.m_bEinzel[slot] = z.GetBool(156 + slot);
        a.m_nAnzahl[slot] = ReadShort(z, 162 + slot);
    }
    a.Teilflaeche_berechnen = z.GetBool(161);
    a.EP_berechnen = z.GetBool(167);
    a.AEP_TS2 = Feldzahl(z, 168, kZahl2);
    a.Flaeche_TS2 = Feldzahl(z, 169, kZahl2);
    a.Teilflaeche_TS2 = Feldzahl(z, 170, kZahl2);
    a.m_bMittel[5] = z.GetBool(177);
    a.m_bEinzel[5] = z.GetBool(178);
    return a;
}

// A line of the earlier layout has one base course, which is base course 2.
void MoveToBaseCourse2(CBauleistung& bl, CAbzugsberechnung& a)
{
    // std::exchange moves each value and zeroes its source; for example, a Tragschicht_ID of 7
    // becomes a Tragschicht2_ID of 7 with Tragschicht_ID 0.
    bl.Tragschicht2_ID = std::exchange(bl.Tragschicht_ID, int16_t(0));
    bl.Soll_Tragschicht2 = std::exchange(bl.Soll_Tragschicht, 0.0f);
    bl.AD_Tragschicht2 = std::exchange(bl.AD_Tragschicht, 0.0f);
    a.AEP_TS2 = std::exchange(a.AEP_TS, 0.0);
    a.Flaeche_TS2 = std::exchange(a.Flaeche_TS, 0.0);
    a.Teilflaeche_TS2 = std::exchange(a.Teilflaeche_TS, 0.0);
    // The flags are copied, not cleared, so slot 0 keeps its values as well.
    a.m_bMittel[5] = a.m_bMittel[0];
    a.m_bEinzel[5] = a.m_bEinzel[0];
}

// Runs the find-or-adds of one line in field order and stops at the first
// that fails (shown), so that one engine failure gives one message.
class Lookups
{
public:
    template <class FindOrAdd>
    int16_t operator()(FindOrAdd findOrAdd)
    {
        // After a failure, every later call skips its find-or-add and returns -1, so no further
        // rows are added for that line.
        if (m_failed)
            return -1;
        // findOrAdd returns an int, and the failure test runs before it is narrowed.
        const int id = findOrAdd();
        m_failed = id < 0;
        return static_cast<int16_t>(id);
    }
    bool Failed() const { return m_failed; }

private:
    bool m_failed = false;
};

} // namespace

template <class Read>
bool CArchivImport::ReadSection(Abschnitt abschnitt, Read read)
{
    // The line list is held by reference for the whole loop; each line is parsed into a CCsvZeile
    // only for its reader.
    const QStringList& lines = m_datei.Lines();
    // An absent section has no records; the structure check has refused a
    // section without its END line.
    const ArchivFormat::Lage lage = ArchivFormat::Find(lines, abschnitt);
    // Records run from FirstRecord up to but not including end; the first reader that returns
    // false stops the section and, through the callers, the import.
    for (qsizetype i = lage.FirstRecord(); i < lage.end; ++i) {
        if (!read(CCsvZeile(lines.at(i))))
            return false;
    }
    return true;
}

bool CArchivImport::ReadBauleistungen()
{
    return ReadSection(Abschnitt::Bauleistungen, [this](const CCsvZeile& z) { return ReadBauleistungLine(z); });
}

bool CArchivImport::ReadObjekte()
{
    return ReadSection(Abschnitt::Objekte, [this](const CCsvZeile& z) { return ReadObjektLine(z); });
}

bool CArchivImport::ReadAbrBereiche()
{
    return ReadSection(Abschnitt::AbrBereiche, [this](const CCsvZeile& z) { return ReadAbrBereichLine(z); });
}

bool CArchivImport::ReadMesspunkte()
{
    return ReadSection(Abschnitt::Messpunkte, [this](const CCsvZeile& z) { return ReadMesspunktLine(z); });
}

bool CArchivImport::ReadAufmassblaetter()
{
    return ReadSection(Abschnitt::Aufmassblaetter,
                       [this](const CCsvZeile& z) { return ReadAufmassblattLine(z); });
}

bool CArchivImport::ReadMessungen()
{
    // The measurements are held by value: sized once, the array never moves
    // the ones already read.
    const ArchivFormat::Lage lage = ArchivFormat::Find(m_datei.Lines(), Abschnitt::Messungen);
    // RecordCount is narrowed to int for Reserve; ReadSection finds the same section again.
    m_arrMessungen.Reserve(static_cast<int>(lage.RecordCount()));
    return ReadSection(Abschnitt::Messungen, [this](const CCsvZeile& z) { return ReadMessungLine(z); });
}

bool CArchivImport::ReadBauleistungLine(const CCsvZeile& z)
{
    CDb& db = *m_pDb;
    Lookups lookup;
    // Field 168 is the first of the base course 2 values, so a line without it is of the earlier
    // layout and is rearranged after reading.
    const bool earlierLayout = z.GetField(168).isEmpty();
    CBauleistung bl;
    // This is the source id, kept until TranslateToPositions maps it to the record's position.
    bl.Bauleistung_ID = z.GetLong(0);
    // The id was already resolved by ReadBaumassnahme, which runs before this section.
    bl.Baumassnahme_ID = m_Baumassnahme.Baumassnahme_ID;
    bl.Name = z.GetField(1);
    // The client comes from fields 2, 3 and 69 and the contractor from 4, 5 and 70; each lookup
    // call runs only if none before it failed.
    bl.Auftraggeber_ID = lookup([&] { return FindOrAddAG(db, z, 2, 3, 69); });
    bl.Auftragnehmer_ID = lookup([&] { return FindOrAddAN(db, z, 4, 5, 70); });
    bl.Kostenstelle = z.GetField(6);
    bl.OZ1 = z.GetField(7);
    bl.OZ2 = z.GetField(8);
    bl.OZ3 = z.GetField(9);
    CLZA lza;
    lza.LZA = z.GetField(10);
    bl.LZA_ID = lookup([&] { return db.FindOrAddLZA(lza); });
    CQSNr qsnr;
    qsnr.QSNr = z.GetField(11);
    bl.QSNr_ID = lookup([&] { return db.FindOrAddQSNr(qsnr); });
    bl.ProfilNr = z.GetBool(12);
    bl.PlusNotation = z.GetBool(13);
    bl.Baulos.GrossesBaulos = z.GetBool(14);
    bl.AB_ohne_LfdNr = z.GetBool(15);
    bl.Ausgleich_nur1Schicht = z.GetBool(16);
    bl.autom_Berechnung = z.GetBool(17);
    bl.Station_Anfang = ReadFloat(z, 18);
    bl.Station_Ende = ReadFloat(z, 19);
    bl.Station_Abstand = ReadShort(z, 20);
    // The three layers are only looked up, never added, and outside lookup, so an unknown layer
    // text does not stop the line.
    bl.Deckschicht_ID = static_cast<int16_t>(db.FindDeckschicht(z.GetField(21)));
    bl.Binderschicht_ID = db.FindBinderschicht(z.GetField(22));
    bl.Tragschicht_ID = db.FindTragschicht(z.GetField(23));
    // Target thicknesses go through ArchivFelder::Solldicke, while the hand values beside them use
    // FeldzahlEinfach with kHand digits.
    bl.Soll_Deckschicht = ArchivFelder::Solldicke(z, 24);
    bl.Soll_Abi1 = ArchivFelder::Solldicke(z, 25);
    bl.Soll_Abi2 = ArchivFelder::Solldicke(z, 26);
    bl.Soll_Tragschicht = ArchivFelder::Solldicke(z, 27);
    bl.AD_Deckschicht = FeldzahlEinfach(z, 28, kHand);
    bl.AD_Abi1 = FeldzahlEinfach(z, 29, kHand);
    bl.AD_Abi2 = FeldzahlEinfach(z, 30, kHand);
    bl.AD_Tragschicht = FeldzahlEinfach(z, 31, kHand);
    bl.Geraetetyp_ID = lookup([&] { return FindOrAddGeraet(db, z, 32, 71, 72, 73); });
    bl.Gegenpol_ID = lookup([&] { return FindOrAddGegenpol(db, z.GetField(33)); });
    bl.Auswertungsort = z.GetField(34);
    bl.Auswertungsdatum = ArchivFormat::ReadSeconds(z, 35);
    bl.Bemerkungen = z.GetField(36);
    CMessmethode methode;
    methode.Messmethode = z.GetField(37);
    bl.Messmethode_ID = lookup([&] { return db.FindOrAddMessmethode(methode); });
    bl.Rautiefe = FeldzahlEinfach(z, 38, CBauleistung::kRautiefeStellen);
    bl.RautiefeOK = z.GetBool(39);
    bl.BlOld = ReadShort(z, 40);
    bl.OZ4 = z.GetField(41);
    bl.OZ5 = z.GetField(42);
    bl.Baulos.BaulosTyp = ReadShort(z, 43);
    // BaulosM2 is a double, so it is rounded but not clamped.
    bl.Baulos.BaulosM2 = Feldzahl(z, 44, CBaulos::kStellen);
    // Field 46 is not read.
    bl.Flags = z.GetLong(45);
    bl.Name_OB1 = z.GetField(47);
    bl.Name_OB2 = z.GetField(48);
    bl.Soll_OB1 = FeldzahlEinfach(z, 49, kHand);
    bl.Soll_OB2 = FeldzahlEinfach(z, 50, kHand);
    bl.Ist_OB1 = FeldzahlEinfach(z, 51, kHand);
    bl.Ist_OB2 = FeldzahlEinfach(z, 52, kHand);
    bl.AD_OB1 = FeldzahlEinfach(z, 53, kHand);
    bl.AD_OB2 = FeldzahlEinfach(z, 54, kHand);
    bl.AD_Ort = z.GetField(55);
    bl.AD_Datum = ArchivFormat::ReadSeconds(z, 56);
    // Twelve remarks come from fields 57 to 68 in array order; fields 69 to 73 were already read
    // above for the client, contractor and device.
    QString* const bemerkungen[] = {&bl.AD_Bemerk1, &bl.AD_Bemerk2,  &bl.AD_Bemerk3,  &bl.AD_Bemerk4,
                                    &bl.AD_Bemerk5, &bl.AD_Bemerk6,  &bl.AD_Bemerk7,  &bl.AD_Bemerk8,
                                    &bl.AD_Bemerk9, &bl.AD_Bemerk10, &bl.AD_Bemerk11, &bl.AD_Bemerk12};
    int field = 57;
    for (QString* bemerkung : bemerkungen)
        *bemerkung = z.GetField(field++);
    // ztvt and ztva are locals so that the lambdas can hand them by reference to the find-or-add
    // calls.
    CZTVT ztvt = ReadZTVT(z);
    bl.ZTVT_ID = lookup([&] { return db.FindOrAddZTVT(ztvt); });
    CZTVA ztva = ReadZTVA(z);
    bl.ZTV_Asphalt_ID = lookup([&] { return db.FindOrAddZTVA(ztva); });
    CTPD tpd;
    tpd.Vorschrift = z.GetField(123);
    tpd.Fassung = z.GetField(124);
    bl.TPD_ID = lookup([&] { return db.FindOrAddTPD(tpd); });
    // Failure is checked once, after all lookups. A failed line is not added, and rows already
    // added to the value lists are dropped with the transaction.
    if (lookup.Failed())
        return false;
    // The deduction record carries the work item's source id and is translated later like the
    // other records.
    CAbzugsberechnung abzug = ReadAbzug(db, z, bl.Bauleistung_ID);
    // Fields 171-176 for base course 2 and the foundation are read after the deduction record,
    // whose fields end at 170.
    bl.Tragschicht2_ID = db.FindTragschicht(z.GetField(171));
    bl.Fundschicht_ID = ArchivFormat::FundschichtId(z.GetField(172));
    bl.Soll_Tragschicht2 = ArchivFelder::Solldicke(z, 173);
    bl.Soll_Fundschicht = ArchivFelder::Solldicke(z, 174);
    bl.AD_Tragschicht2 = FeldzahlEinfach(z, 175, kHand);
    bl.AD_Fundchicht = FeldzahlEinfach(z, 176, kHand);
    bl.DeckSchicht48 = z.GetBool(179);
    bl.SpAuswertung = z.GetLong(180);
    // For the earlier layout, the values just read from fields 171-176 are replaced by those of
    // base course 1, which is then zeroed.
    if (earlierLayout)
        MoveToBaseCourse2(bl, abzug);
    // The work item is added before its deduction record; if the work item fails, the deduction
    // record is not added.
    return m_arrBauleistungen.Add(bl) && m_arrAbzug.Add(abzug);
}

bool CArchivImport::ReadObjektLine(const CCsvZeile& z)
{
    CBLObjekt objekt;
    // This is the work item's source id, which Store turns first into a position and then into a
    // stored id.
    objekt.Bauleistung_ID = z.GetLong(0);
    objekt.LfdNr = ReadShort(z, 1);
    objekt.Name = z.GetField(2);
    objekt.Station_Anfang = ReadFloat(z, 3);
    objekt.Station_Ende = ReadFloat(z, 4);
    objekt.LZA = z.GetField(5);
    objekt.Messwerte_erfassen = z.GetBool(6);
    return m_arrObjekte.Add(objekt);
}

bool CArchivImport::ReadAbrBereichLine(const CCsvZeile& z)
{
    CAbrBereich bereich;
    bereich.Bauleistung_ID = z.GetLong(0);
    Lookups lookup;
    // The client comes from fields 1, 2 and 14 and the contractor from 3, 4 and 15; the contractor
    // lookup is skipped if the client lookup failed.
    bereich.Auftraggeber_ID = lookup([&] { return FindOrAddAG(*m_pDb, z, 1, 2, 14); });
    bereich.Auftragnehmer_ID = lookup([&] { return FindOrAddAN(*m_pDb, z, 3, 4, 15); });
    if (lookup.Failed())
        return false;
    bereich.LfdNr_von = ReadFloat(z, 5);
    bereich.LfdNr_bis = ReadFloat(z, 6);
    bereich.Kostenstelle = z.GetField(7);
    bereich.OZ1 = z.GetField(8);
    bereich.OZ2 = z.GetField(9);
    bereich.OZ3 = z.GetField(10);
    bereich.Station_Anfang = ReadFloat(z, 11);
    bereich.Station_Ende = ReadFloat(z, 12);
    bereich.Bemerkungen = z.GetField(13);
    return m_arrAbrBereiche.Add(bereich);
}

bool CArchivImport::ReadMesspunktLine(const CCsvZeile& z)
{
    CMesspunkt punkt;
    punkt.Bauleistung_ID = z.GetLong(0);
    // The number is a float; CollectLZA leaves out points whose number has a fraction.
    punkt.LfdNr = ReadFloat(z, 1);
    punkt.Station = ReadFloat(z, 2);
    // An empty position is kept as it is here; CollectLZA later sets it to X.
    punkt.LZA = z.GetField(3);
    // The areas are rounded to kZahl2 digits, while the station above keeps its digits.
    punkt.Flaeche_TS = Feldzahl(z, 4, kZahl2);
    punkt.Flaeche_BS = Feldzahl(z, 5, kZahl2);
    punkt.Flaeche_DS = Feldzahl(z, 6, kZahl2);
    punkt.Flaeche_Decke = Feldzahl(z, 7, kZahl2);
    punkt.Flaeche_Gesamt = Feldzahl(z, 8, kZahl2);
    punkt.Bemerkungen = z.GetField(9);
    punkt.Flaeche_TS2 = Feldzahl(z, 10, kZahl2);
    return m_arrMesspunkte.Add(punkt);
}

bool CArchivImport::ReadAufmassblattLine(const CCsvZeile& z)
{
    CDb& db = *m_pDb;
    CAufmassblatt blatt;
    blatt.Bauleistung_ID = z.GetLong(0);
    // The sheet's own source id is the key of the sheet map that the measurements are translated
    // through.
    blatt.Aufmassblatt_ID = z.GetLong(1);
    blatt.LfdNr = ReadShort(z, 2);
    blatt.Teilleistung1 = z.GetField(3);
    blatt.Teilleistung2 = z.GetField(4);
    blatt.Teilleistung3 = z.GetField(5);
    blatt.Station_Anfang = ReadFloat(z, 6);
    blatt.Station_Ende = ReadFloat(z, 7);
    blatt.Ort = z.GetField(8);
    blatt.aufgestellt_am = ArchivFormat::ReadSeconds(z, 9);
    blatt.Bemerkungen = z.GetField(10);
    blatt.LastKalDate = ArchivFormat::ReadSeconds(z, 11);
    blatt.PruefOK = z.GetBool(12);
    // Fields 13-17 give one mask each; an empty field keeps the default of a new sheet.
    ReadMessType(z, 13, blatt.MessType1);
    ReadMessType(z, 14, blatt.MessType2);
    ReadMessType(z, 15, blatt.MessType3);
    ReadMessType(z, 16, blatt.MessType4);
    ReadMessType(z, 17, blatt.MessType5);
    // Only fields 18-20 decide this; field 21 is read only for a device of the sheet's own.
    if (z.GetField(18).isEmpty() && z.GetField(19).isEmpty() && z.GetField(20).isEmpty()) {
        // No device of its own: the sheet takes its work item's.
        const CBauleistung* bl = m_arrBauleistungen.FindID(blatt.Bauleistung_ID);
        blatt.GeraeteTyp_ID = bl ? bl->Geraetetyp_ID : int16_t(0);
    } else {
        // A failed add stops the line at once.
        blatt.GeraeteTyp_ID = FindOrAddGeraet(db, z, 18, 19, 20, 21);
        if (blatt.GeraeteTyp_ID < 0)
            return false;
    }
    Lookups lookup;
    int16_t* const gegenpole[] = {&blatt.Gegenpol1, &blatt.Gegenpol2, &blatt.Gegenpol3,
                                  &blatt.Gegenpol4, &blatt.Gegenpol5};
    int field = 22;
    // Fields 22-26 hold the counterparts; an empty name leaves its counterpart at the default and
    // adds nothing.
    for (int16_t* gegenpol : gegenpole) {
        const QString name = z.GetField(field++);
        if (!name.isEmpty())
            *gegenpol = lookup([&] { return FindOrAddGegenpol(db, name); });
    }
    if (lookup.Failed())
        return false;
    return m_arrAufmassblaetter.Add(blatt);
}

bool CArchivImport::ReadMessungLine(const CCsvZeile& z)
{
    CMessung messung;
    // This is the source sheet id, mapped through the sheet map in TranslateToPositions.
    messung.Aufmassblatt_ID = z.GetLong(0);
    // The layer values are read with ReadFloat and are not rounded to field digits.
    messung.LfdNr = ReadFloat(z, 1);
    messung.Schicht1 = ReadFloat(z, 2);
    messung.Schicht2 = ReadFloat(z, 3);
    messung.Schicht3 = ReadFloat(z, 4);
    messung.Bemerkungen = z.GetField(5);
    messung.Schicht4 = ReadFloat(z, 6);
    messung.Schicht5 = ReadFloat(z, 7);
    return m_arrMessungen.Add(messung);
}
