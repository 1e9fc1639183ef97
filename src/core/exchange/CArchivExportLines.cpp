// The record lines of the export: which value goes into which field, and
// the texts of the rows a work item or sheet refers to.

#include "core/exchange/CArchivExport.h"

#include "core/db/CDb.h"
#include "core/evaluation/CMesspunkt.h"
#include "core/evaluation/CMessung.h"
#include "core/exchange/ArchivFormat.h"
#include "core/exchange/ArchivZeile.h"
#include "core/model/CAG.h"
#include "core/model/CAN.h"
#include "core/model/CAbrBereich.h"
#include "core/model/CAbzugsberechnung.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBLObjekt.h"
#include "core/model/CBauleistung.h"
#include "core/model/CDatei.h"
#include "core/model/ZeilenZiel.h"
#include "core/model/CGeraetetyp.h"
#include "core/model/CTPD.h"
#include "core/model/CWaehrung.h"
#include "core/model/CZTVA.h"
#include "core/model/CZTVT.h"
#include "core/model/Eingabezahl.h"
#include "core/model/SdFactor.h"

#include <iterator>

using ArchivFormat::Abschnitt;

namespace {

// The five counter-poles of a sheet, as their fields are named.
const char* const kGegenpolFelder[] = {"Gegenpol 1", "Gegenpol 2", "Gegenpol 3", "Gegenpol 4", "Gegenpol 5"};
// The twelve remark labels pair with the twelve AD_Bemerk fields of a work item, and the
// counter-pole labels pair with the sheet's series.
static_assert(std::size(ArchivFormat::kAusgleichBemerkungen) == 12 && std::size(kGegenpolFelder) == CAufmassblatt::kSeries);

ArchivZeile Line(Abschnitt abschnitt)
{
    // The line is sized by the section's field count, taken from ArchivFormat.
    return ArchivZeile(ArchivFormat::FieldCount(abschnitt));
}

// The rows a work item refers to; a missing row leaves a new record.
struct BauleistungRefs
{
    CAG ag;
    CAN an;
    CGeraetetyp geraet;
    CZTVT ztvt;
    CZTVA ztva;
    CTPD tpd;
    CAbzugsberechnung abzug;
    CWaehrung waehrung;
};

BauleistungRefs ReadRefs(CDb& db, const CBauleistung& bl)
{
    BauleistungRefs refs;
    // None of these reads is checked, so a missing row leaves the default record's values in the
    // line.
    bl.GetAG(db, refs.ag);
    bl.GetAN(db, refs.an);
    bl.GetGeraetetyp(db, refs.geraet);
    refs.ztvt.ZTVT_ID = bl.ZTVT_ID;
    db.GetZTVT(refs.ztvt);
    refs.ztva.ZTV_Asphalt_ID = bl.ZTV_Asphalt_ID;
    db.GetZTVA(refs.ztva);
    refs.tpd.TPD_ID = bl.TPD_ID;
    db.GetTPD(refs.tpd);
    refs.abzug.Bauleistung_ID = bl.Bauleistung_ID;
    db.GetAbzugsberechnung(refs.abzug);
    // The currency id comes from the deduction record, so the deduction must be read before the
    // currency.
    refs.waehrung.Waehrungs_ID = refs.abzug.Waehrungs_ID;
    db.GetWaehrung(refs.waehrung);
    return refs;
}

// Fields 79 to 134: the three regulations with their values.
void AddRegulations(ArchivZeile& z, const BauleistungRefs& r)
{
    // Each tolerance as the one-decimal figure the evaluation computes with.
    const auto wert = [&z](float v) { z.Fixed(Vorschriftswert(v).Wert(), 3); };
    const CZTVT& t = r.ztvt;
    // These are the regulation's name, its version and its own-definition flag, in that order.
    z.Text(t.Vorschrift, "ZTV T-StB, Vorschrift").Text(t.Fassung, "ZTV T-StB, Fassung").Bool(t.eigene_Def);
    wert(t.ED_ATS);
    wert(t.AD_ATS);
    // The empty fields hold places, so that every later field keeps its position.
    z.Empty(10);
    const CZTVA& a = r.ztva;
    z.Text(a.Vorschrift, "ZTV Asphalt-StB, Vorschrift").Text(a.Fassung, "ZTV Asphalt-StB, Fassung").Bool(a.eigene_Def);
    wert(a.vergueteter_ME);
    // The fifteen tolerances are written in this fixed order, each through wert().
    for (const float v : {a.ED_DEBIATS, a.ED_DEATS, a.ED_DEBI, a.ED_DE, a.ED_TDS, a.AD_GR_DEBIATS,
                          a.AD_GR_DEATS, a.AD_GR_DEBI, a.AD_GR_DE, a.AD_GR_TDS, a.AD_KL_DEBIATS,
                          a.AD_KL_DEATS, a.AD_KL_DEBI, a.AD_KL_DE, a.AD_KL_TDS})
        wert(v);
    z.Int(a.def_ZTVT_ID);
    wert(a.AD_KL_DE3);
    wert(a.AD_KL_DE4);
    // In all, AddRegulations adds 56 fields: 5 for ZTV T, 10 empty, 20 for ZTV Asphalt, 7 empty, 2
    // for TP D and 10 empty.
    z.Empty(7);
    z.Text(r.tpd.Vorschrift, "TP D-StB, Vorschrift").Text(r.tpd.Fassung, "TP D-StB, Fassung");
    // The trailing empty fields close the block at field 134, where AddAbzug begins.
    z.Empty(10);
}

// Fields 135 to 170: the deduction parameters and the currency.
void AddAbzug(ArchivZeile& z, const BauleistungRefs& r)
{
    const CAbzugsberechnung& a = r.abzug;
    // AddAbzug adds 36 fields: 1 flag, 14 amounts, 1 currency, 10 flags, 1 flag, 5 counts, 1 flag
    // and 3 amounts.
    z.Bool(a.Ausgleich_nur1Schicht);
    for (const double v : {a.AEP_TS, a.AEP_BS, a.AEP_DS, a.Flaeche_GesamtesLos, a.Flaeche_TS,
                          a.Flaeche_BS, a.Flaeche_DS, a.Flaeche_Decke, a.Teilflaeche_GesamtesLos,
                          a.Teilflaeche_TS, a.Teilflaeche_BS, a.Teilflaeche_DS, a.Teilflaeche_Decke,
                          a.Teilflaeche_DeckePlusTS})
        z.Stored(v, 2);
    z.Text(r.waehrung.Waehrung, "Währung");
    // Only slots 0 to 4 go here. Slot 5 of m_bMittel and m_bEinzel is written near the end of the
    // work item line.
    for (int slot = 0; slot < 5; ++slot)
        z.Bool(a.m_bMittel[slot]);
    for (int slot = 0; slot < 5; ++slot)
        z.Bool(a.m_bEinzel[slot]);
    z.Bool(a.Teilflaeche_berechnen);
    for (int slot = 0; slot < 5; ++slot)
        z.Int(a.m_nAnzahl[slot]);
    z.Bool(a.EP_berechnen);
    z.Stored(a.AEP_TS2, 2).Stored(a.Flaeche_TS2, 2).Stored(a.Teilflaeche_TS2, 2);
}

} // namespace

void CArchivExport::WriteBauleistungLine(ZeilenZiel& ziel, const CBauleistung& bl)
{
    CDb& db = *m_pDb;
    // m_satz is set before anything else, so every tokenised text on this line names this work
    // item.
    m_satz = {Abschnitt::Bauleistungen, bl.Bauleistung_ID};
    // All referenced rows are read before the line is built. A row that is missing leaves empty or
    // default fields rather than stopping the export.
    const BauleistungRefs r = ReadRefs(db, bl);
    ArchivZeile z = Line(Abschnitt::Bauleistungen);
    z.Int(bl.Bauleistung_ID).Text(bl.Name, "Name der Bauleistung");
    z.Text(r.ag.AG1, "Auftraggeber, Zeile 1").Text(r.ag.AG2, "Auftraggeber, Zeile 2");
    z.Text(r.an.AN1, "Auftragnehmer, Zeile 1").Text(r.an.AN2, "Auftragnehmer, Zeile 2");
    z.Text(bl.Kostenstelle, "Kostenstelle").Text(bl.OZ1, "Ordnungszahl 1").Text(bl.OZ2, "Ordnungszahl 2");
    z.Text(bl.OZ3, "Ordnungszahl 3");
    // Both texts are resolved through the database rather than taken from stored strings.
    z.Text(bl.GetLZAText(db), "Schema \"Lage zur Achse\"").Text(bl.GetQSNrText(db), "QS-Nr.");
    // The size as the area decides it where one is given (6000.04 is 6000.0, small).
    z.Bool(bl.ProfilNr).Bool(bl.PlusNotation).Bool(bl.Baulos.IsGrossesBaulos()).Bool(bl.AB_ohne_LfdNr);
    z.Bool(bl.Ausgleich_nur1Schicht).Bool(bl.autom_Berechnung);
    z.Fixed(bl.Station_Anfang, 3).Fixed(bl.Station_Ende, 3).Int(bl.Station_Abstand);
    z.Text(bl.GetDeckschichtName(), "Deckschicht").Text(bl.GetBinderschichtName(), "Binderschicht");
    z.Text(bl.GetTragschicht1Material(), "Tragschicht 1");
    z.Text(bl.GetSollTextDS(), "Soll Deckschicht").Text(bl.GetSollTextBS(), "Soll Binderschicht");
    z.Text(bl.GetSollTextAbi2(), "Soll Tragschicht 2").Text(bl.GetSollTextTS1(), "Soll Tragschicht 1");
    z.Text(bl.GetADDeckschichtText(), "Abrechnungsdicke Deckschicht");
    z.Text(bl.GetADAbi1Text(), "Abrechnungsdicke Binderschicht");
    z.Text(bl.GetADAbi2Text(), "Abrechnungsdicke Tragschicht 2");
    z.Text(bl.GetADTragschichtText(), "Abrechnungsdicke Tragschicht 1");
    // The counter-pole name comes from the cache, so a name shared by many work items and sheets
    // is read once.
    z.Text(r.geraet.Geraetetyp, "Gerätetyp").Text(GegenpolName(bl.Gegenpol_ID), "Gegenpol");
    z.Text(bl.Auswertungsort, "Ort der Auswertung").Int(bl.Auswertungsdatum).Text(bl.Bemerkungen, "Bemerkungen");
    z.Text(bl.GetMessmethodeName(db), "Messmethode");
    // The texture depth as its field shows it.
    z.Stored(bl.Rautiefe, CBauleistung::kRautiefeStellen).Bool(bl.RautiefeOK).Int(bl.BlOld);
    z.Text(bl.OZ4, "Ordnungszahl 4").Text(bl.OZ5, "Ordnungszahl 5");
    // The trailing Empty() holds a place in the field layout.
    z.Int(bl.Baulos.BaulosTyp).Stored(bl.Baulos.BaulosM2, CBaulos::kStellen).Int(bl.Flags).Empty();
    z.Text(bl.Name_OB1, "weitere Schicht 1").Text(bl.Name_OB2, "weitere Schicht 2");
    // The compensation's hand figures as its fields show them.
    for (const float v : {bl.Soll_OB1, bl.Soll_OB2, bl.Ist_OB1, bl.Ist_OB2, bl.AD_OB1, bl.AD_OB2})
        z.Stored(v, 2);
    z.Text(bl.AD_Ort, "Ort der Ausgleichsberechnung").Int(bl.AD_Datum);
    const QString* bemerkungen[] = {&bl.AD_Bemerk1, &bl.AD_Bemerk2, &bl.AD_Bemerk3, &bl.AD_Bemerk4,
                                    &bl.AD_Bemerk5, &bl.AD_Bemerk6, &bl.AD_Bemerk7, &bl.AD_Bemerk8,
                                    &bl.AD_Bemerk9, &bl.AD_Bemerk10, &bl.AD_Bemerk11, &bl.AD_Bemerk12};
    // Each remark is paired by index with its label in ArchivFormat::kAusgleichBemerkungen.
    for (size_t i = 0; i < std::size(bemerkungen); ++i)
        z.Text(*bemerkungen[i], ArchivFormat::kAusgleichBemerkungen[i]);
    z.Text(r.ag.AG3, "Auftraggeber, Zeile 3").Text(r.an.AN3, "Auftragnehmer, Zeile 3");
    z.Text(r.geraet.Geraetename, "Gerätename").Text(r.geraet.Lastcalib, "letzte Kalibrierung");
    z.Text(r.geraet.Info, "Info zum Gerätetyp");
    // These five empty fields come right before the regulation block that AddRegulations writes.
    z.Empty(5);
    // The order is fixed: regulations, then deductions, then the further layers.
    AddRegulations(z, r);
    AddAbzug(z, r);
    z.Text(bl.GetTragschicht2Material(), "Tragschicht 2").Text(bl.GetFundschichtText(), "Fundationsschicht");
    z.Text(bl.GetSollTextTS2(), "Soll Tragschicht 2").Text(bl.GetSollTextFS(), "Soll Fundationsschicht");
    z.Text(bl.GetADTragschicht2Text(), "Abrechnungsdicke Tragschicht 2");
    z.Text(bl.GetADFundschichtText(), "Abrechnungsdicke Fundationsschicht");
    // Slot 5 of the averaging and single-value flags, left out of AddAbzug's five-slot loops.
    z.Bool(r.abzug.m_bMittel[5]).Bool(r.abzug.m_bEinzel[5]);
    z.Bool(bl.DeckSchicht48).Int(bl.SpAuswertung);
    // The regulation's fixed tolerances, which have no column.
    z.Fixed(r.ztva.AD_GR_PA, 3).Fixed(r.ztva.AD_TDS_NurTS2, 3).Fixed(r.ztva.ED_PA, 3);
    z.Fixed(r.ztva.AD_KL_PA, 3);
    Schreibe(ziel, z);
}

void CArchivExport::WriteObjektLine(ZeilenZiel& ziel, const CBLObjekt& o)
{
    // LfdNr is widened to double because Satz keeps every running number as a double for
    // LaufendeNummer.
    m_satz = {Abschnitt::Objekte, o.Bauleistung_ID, -1, static_cast<double>(o.LfdNr)};
    ArchivZeile z = Line(Abschnitt::Objekte);
    z.Int(o.Bauleistung_ID).Int(o.LfdNr).Text(o.Name, "Name des Objekts");
    z.Fixed(o.Station_Anfang, 3).Fixed(o.Station_Ende, 3).Text(o.LZA, "Schema \"Lage zur Achse\"");
    z.Bool(o.Messwerte_erfassen);
    Schreibe(ziel, z);
}

void CArchivExport::WriteAbrBereichLine(ZeilenZiel& ziel, const CAbrBereich& b)
{
    CAG ag;
    CAN an;
    // The client and contractor lines come from the billing area's own references, not from its
    // work item.
    b.GetAG(*m_pDb, ag);
    b.GetAN(*m_pDb, an);
    // Both bounds are kept, so a refusal names the area as "Nr. von bis".
    m_satz = {Abschnitt::AbrBereiche, b.Bauleistung_ID, -1, b.LfdNr_von, b.LfdNr_bis};
    ArchivZeile z = Line(Abschnitt::AbrBereiche);
    z.Int(b.Bauleistung_ID).Text(ag.AG1, "Auftraggeber, Zeile 1").Text(ag.AG2, "Auftraggeber, Zeile 2");
    z.Text(an.AN1, "Auftragnehmer, Zeile 1").Text(an.AN2, "Auftragnehmer, Zeile 2");
    // Both bounds use the running-number form that keeps the digits of inserted points.
    z.LaufendeNr(b.LfdNr_von).LaufendeNr(b.LfdNr_bis);
    z.Text(b.Kostenstelle, "Kostenstelle").Text(b.OZ1, "Ordnungszahl 1").Text(b.OZ2, "Ordnungszahl 2");
    z.Text(b.OZ3, "Ordnungszahl 3");
    z.Fixed(b.Station_Anfang, 3).Fixed(b.Station_Ende, 3).Text(b.Bemerkungen, "Bemerkungen");
    z.Text(ag.AG3, "Auftraggeber, Zeile 3").Text(an.AN3, "Auftragnehmer, Zeile 3");
    Schreibe(ziel, z);
}

void CArchivExport::WriteMesspunktLine(ZeilenZiel& ziel, const CMesspunkt& p)
{
    // Only the work item and number are set; aufmassblattId stays -1.
    m_satz = {Abschnitt::Messpunkte, p.Bauleistung_ID, -1, p.LfdNr};
    ArchivZeile z = Line(Abschnitt::Messpunkte);
    z.Int(p.Bauleistung_ID).LaufendeNr(p.LfdNr).Fixed(p.Station, 3).Text(p.LZA, "Lage zur Achse");
    for (const double v : {p.Flaeche_TS, p.Flaeche_BS, p.Flaeche_DS, p.Flaeche_Decke, p.Flaeche_Gesamt})
        z.Stored(v, 2, 3);
    z.Text(p.Bemerkungen, "Bemerkungen").Stored(p.Flaeche_TS2, 2, 3);
    Schreibe(ziel, z);
}

void CArchivExport::WriteAufmassblattLine(ZeilenZiel& ziel, const CAufmassblatt& a)
{
    CGeraetetyp geraet;
    // The device type is read through the sheet's own reference, after the sheet query has ended.
    a.GetGeraetetyp(*m_pDb, geraet);
    m_satz = {Abschnitt::Aufmassblaetter, a.Bauleistung_ID, a.Aufmassblatt_ID, static_cast<double>(a.LfdNr)};
    ArchivZeile z = Line(Abschnitt::Aufmassblaetter);
    z.Int(a.Bauleistung_ID).Int(a.Aufmassblatt_ID).Int(a.LfdNr);
    z.Text(a.Teilleistung1, "Teilleistung 1").Text(a.Teilleistung2, "Teilleistung 2");
    z.Text(a.Teilleistung3, "Teilleistung 3");
    z.Fixed(a.Station_Anfang, 3).Fixed(a.Station_Ende, 3).Text(a.Ort, "Ort");
    z.Int(a.aufgestellt_am).Text(a.Bemerkungen, "Bemerkungen").Int(a.LastKalDate).Bool(a.PruefOK);
    for (int series = 0; series < CAufmassblatt::kSeries; ++series)
        z.Int(a.GetMessType(series));
    z.Text(geraet.Geraetetyp, "Gerätetyp").Text(geraet.Geraetename, "Gerätename");
    z.Text(geraet.Lastcalib, "letzte Kalibrierung").Text(geraet.Info, "Info zum Gerätetyp");
    const int16_t gegenpole[] = {a.Gegenpol1, a.Gegenpol2, a.Gegenpol3, a.Gegenpol4, a.Gegenpol5};
    // Each counter-pole id is turned into its stored name and labelled "Gegenpol 1" to "Gegenpol
    // 5" by position.
    for (size_t i = 0; i < std::size(gegenpole); ++i)
        z.Text(GegenpolName(gegenpole[i]), kGegenpolFelder[i]);
    Schreibe(ziel, z);
}

void CArchivExport::WriteMessungLine(ZeilenZiel& ziel, const CMessung& m)
{
    // Only the sheet is known here, so bauleistungId stays -1 and SatzBeschreibung finds the work
    // item through the sheet.
    m_satz = {Abschnitt::Messungen, -1, m.Aufmassblatt_ID, m.LfdNr};
    ArchivZeile z = Line(Abschnitt::Messungen);
    z.Int(m.Aufmassblatt_ID).LaufendeNr(m.LfdNr);
    // The layer values are written in the file's order: layers 1 to 3, the remark, then layers 4
    // and 5.
    z.Fixed(m.Schicht1, 3).Fixed(m.Schicht2, 3).Fixed(m.Schicht3, 3).Text(m.Bemerkungen, "Bemerkungen");
    z.Fixed(m.Schicht4, 3).Fixed(m.Schicht5, 3);
    Schreibe(ziel, z);
}
