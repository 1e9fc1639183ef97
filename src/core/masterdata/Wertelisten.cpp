/*
 * Defines, for each value list and regulation table of the master data, the WertelistenTabelle
 * that the generic editor works from. It gives the table, id column, sort order, the fields in
 * editor order (texts, then values), the database callbacks, the id columns that reference a row,
 * the defaults column and the usage queries with their refusal messages. The callbacks turn a held
 * WerteZeile into the table's record through the To functions, which read texte and werte by
 * position, so the field lists here and those functions must keep the same order. The shared
 * shapes Zeilenanhang, EinText and Vorschrift set the common parts, which each table function then
 * extends.
 */
#include "core/masterdata/Wertelisten.h"

#include "core/db/CDb.h"
#include "core/db/tables/CTable_Gegenpol.h"
#include "core/model/CAG.h"
#include "core/model/CAN.h"
#include "core/model/CGegenpol.h"
#include "core/model/CGeraetetyp.h"
#include "core/model/CLZA.h"
#include "core/model/CMessmethode.h"
#include "core/model/COrt.h"
#include "core/model/CQSNr.h"
#include "core/model/CTPD.h"
#include "core/model/CZTVA.h"
#include "core/model/CZTVT.h"

namespace {

// ---- records of the database object from held rows ----

CAG ToAG(const WerteZeile& z)
{
    // Positional: texte[0..2] are the fields AG1, AG2 and AG3 in the order Auftraggeber() lists
    // them.
    CAG r;
    r.Auftraggeber_ID = static_cast<int16_t>(z.id);
    r.AG1 = z.texte[0];
    r.AG2 = z.texte[1];
    r.AG3 = z.texte[2];
    return r;
}

CAN ToAN(const WerteZeile& z)
{
    CAN r;
    r.Auftragnehmer_ID = static_cast<int16_t>(z.id);
    r.AN1 = z.texte[0];
    r.AN2 = z.texte[1];
    r.AN3 = z.texte[2];
    return r;
}

CGeraetetyp ToGeraetetyp(const WerteZeile& z)
{
    CGeraetetyp r;
    r.Geraetetyp_ID = static_cast<int16_t>(z.id);
    // Same order as in Geraetetyp(): type, name, last calibration, note.
    r.Geraetetyp = z.texte[0];
    r.Geraetename = z.texte[1];
    r.Lastcalib = z.texte[2];
    r.Info = z.texte[3];
    return r;
}

CGegenpol ToGegenpol(const WerteZeile& z)
{
    CGegenpol r;
    // One-text records read texte[0] only, the single field EinText gives them.
    r.Gegenpol_ID = static_cast<int16_t>(z.id);
    r.Gegenpol = z.texte[0];
    return r;
}

CMessmethode ToMessmethode(const WerteZeile& z)
{
    CMessmethode r;
    r.Messmethode_ID = static_cast<int16_t>(z.id);
    r.Messmethode = z.texte[0];
    return r;
}

CLZA ToLZA(const WerteZeile& z)
{
    CLZA r;
    r.LZA_ID = static_cast<int16_t>(z.id);
    r.LZA = z.texte[0];
    return r;
}

COrt ToOrt(const WerteZeile& z)
{
    COrt r;
    r.Ort_ID = static_cast<int16_t>(z.id);
    r.Ort = z.texte[0];
    return r;
}

CQSNr ToQSNr(const WerteZeile& z)
{
    CQSNr r;
    r.QSNr_ID = static_cast<int16_t>(z.id);
    r.QSNr = z.texte[0];
    return r;
}

CTPD ToTPD(const WerteZeile& z)
{
    CTPD r;
    r.TPD_ID = static_cast<int16_t>(z.id);
    // Two texts, as Vorschrift() lays them out: regulation name first, then edition.
    r.Vorschrift = z.texte[0];
    r.Fassung = z.texte[1];
    // eigeneDef is carried over, so an edit does not change whether the row is the user's.
    r.eigene_Def = z.eigeneDef;
    return r;
}

CZTVT ToZTVT(const WerteZeile& z)
{
    CZTVT r;
    // Regulation ids are 32-bit and copied without narrowing, unlike the value-list ids.
    r.ZTVT_ID = z.id;
    r.Vorschrift = z.texte[0];
    r.Fassung = z.texte[1];
    r.eigene_Def = z.eigeneDef;
    // werte[0] and werte[1] are the two value fields that ZTVT() appends after the two texts:
    // ED_ATS, then AD_ATS.
    r.ED_ATS = z.werte[0];
    r.AD_ATS = z.werte[1];
    return r;
}

// The 22 values of the ZTV Asphalt editor, in its field order: the four
// constants included, whose fields have no column.
float CZTVA::*const kZtvaWerte[22] = {
    &CZTVA::ED_DEBIATS,    &CZTVA::ED_DEATS,    &CZTVA::ED_DEBI,      &CZTVA::ED_DE,
    &CZTVA::ED_PA,         &CZTVA::ED_TDS,      &CZTVA::AD_GR_DEBIATS, &CZTVA::AD_GR_DEATS,
    &CZTVA::AD_GR_DEBI,    &CZTVA::AD_GR_DE,    &CZTVA::AD_GR_PA,     &CZTVA::AD_GR_TDS,
    &CZTVA::AD_TDS_NurTS2, &CZTVA::AD_KL_DEBIATS, &CZTVA::AD_KL_DEATS, &CZTVA::AD_KL_DEBI,
    &CZTVA::AD_KL_DE,      &CZTVA::AD_KL_PA,    &CZTVA::AD_KL_DE3,    &CZTVA::AD_KL_DE4,
    &CZTVA::AD_KL_TDS,     &CZTVA::vergueteter_ME,
};

// How the messages name the 22 values of a ZTV Asphalt row: the row and
// the layer column of the editor's grid.
constexpr const char* kZtvaNamen[22] = {
    "Einzelwerte der Einbaudicke, Deck + Abi + ATS",
    "Einzelwerte der Einbaudicke, Deck + ATS",
    "Einzelwerte der Einbaudicke, Deck + Abi",
    "Einzelwerte der Einbaudicke, Deck",
    "Einzelwerte der Einbaudicke, Deck PA",
    "Einzelwerte der Einbaudicke, TDS",
    "Arithm. Mittel bei großen Baulosen, Deck + Abi + ATS",
    "Arithm. Mittel bei großen Baulosen, Deck + ATS",
    "Arithm. Mittel bei großen Baulosen, Deck + Abi",
    "Arithm. Mittel bei großen Baulosen, Deck",
    "Arithm. Mittel bei großen Baulosen, Deck PA",
    "Arithm. Mittel bei großen Baulosen, TDS",
    "Arithm. Mittel bei großen Baulosen, TDS nur Trags. 2",
    "Arithm. Mittel bei kleinen Baulosen, Deck + Abi + ATS",
    "Arithm. Mittel bei kleinen Baulosen, Deck + ATS",
    "Arithm. Mittel bei kleinen Baulosen, Deck + Abi",
    "Arithm. Mittel bei kleinen Baulosen, Deck",
    "Arithm. Mittel bei kleinen Baulosen, Deck PA",
    "Arithm. Mittel bei kleinen Baulosen, DSK RF",
    "Arithm. Mittel bei kleinen Baulosen, DSH DSH-V",
    "Arithm. Mittel bei kleinen Baulosen, TDS",
    "Vergütung Mehr-Einbaudicke der obersten Schicht",
};

CZTVA ToZTVA(const WerteZeile& z)
{
    CZTVA r;
    r.ZTV_Asphalt_ID = z.id;
    r.Vorschrift = z.texte[0];
    r.Fassung = z.texte[1];
    r.eigene_Def = z.eigeneDef;
    // Index i of werte and of kZtvaWerte is value field i of ZTVA(); the slots of the constant
    // fields, 4, 10, 12 and 17, land in ED_PA, AD_GR_PA, AD_TDS_NurTS2 and AD_KL_PA.
    for (size_t i = 0; i < 22; ++i)
        r.*kZtvaWerte[i] = z.werte[i];
    r.def_ZTVT_ID = z.defZtvtId;
    return r;
}

// ---- fields ----

WertelistenFeld Text(const char* spalte, const char* name)
{
    WertelistenFeld feld;
    // A text field: only the column and the message name are set, and everything else keeps the
    // WertelistenFeld defaults.
    feld.spalte = spalte;
    feld.name = name;
    return feld;
}

WertelistenFeld LeerText(const char* spalte, const char* name)
{
    WertelistenFeld feld = Text(spalte, name);
    // As Text, with leerText set; Geraetetyp, Gegenpol, Messmethode and QSNr use it for their
    // first field.
    feld.leerText = true;
    return feld;
}

// The name may stay empty here, because ZTVA() sets the names of its value fields afterwards from
// kZtvaNamen.
WertelistenFeld Wert(const char* spalte, const char* name = "")
{
    WertelistenFeld feld;
    feld.spalte = spalte;
    feld.istWert = true;
    feld.name = name;
    return feld;
}

// A constant of the regulation: no column, the same figure on every row.
// A figure typed into it could never be stored, so it is not typed into
// and tells no rows apart.
WertelistenFeld Konstante(float wert)
{
    // spalte is not set, so the field maps to no column.
    WertelistenFeld feld;
    feld.istWert = true;
    feld.konstante = wert;
    feld.immerNurLesen = true;
    feld.vergleichen = false;
    return feld;
}

// ---- usage queries ----

// Refusals of a delete. The value-list messages are three lines.
constexpr const char* kAgMeldung = "Dieser Auftraggeber ist in mindestens\neiner Bauleistung oder "
                                   "Baumaßnahme ausgewählt worden und\nkann daher NICHT GELÖSCHT "
                                   "werden!\n";
// Each message has three lines ending with LF: the subject, where it is used, and the refusal.
constexpr const char* kAnMeldung = "Dieser Auftragnehmer ist in mindestens\neiner Bauleistung oder "
                                   "Baumaßnahme ausgewählt worden und\nkann daher NICHT GELÖSCHT "
                                   "werden!\n";
constexpr const char* kGeraetMeldung = "Dieser Geraetetyp ist in mindestens\neinem Aufmassblatt "
                                       "ausgewählt worden und\nkann daher NICHT GELÖSCHT werden!\n";
constexpr const char* kVorschriftMeldung = "Diese Vorschrift ist in mindestens\neiner Bauleistung "
                                           "ausgewählt worden und\nkann daher NICHT GELÖSCHT "
                                           "werden!\n";

// The shared label of every work item and billing area query; billing areas report under the work
// item label too.
constexpr const char* kBauleistungLabel = "Wird u. a. verwendet in Bauleistung:";

// The queries below give the last referencing row in id order as three
// texts: the label argument and the two text arguments.

// Client or contractor: work items, then billing areas (both name the
// project and work item), then projects; each query with the client's or
// the contractor's column.
std::vector<Verwendungsabfrage> AuftragVerwendung(const char* bauleistung, const char* bereich,
                                                  const char* projekt, const char* meldung)
{
    // The fourth member counts the texts the format uses: 2 for project and work item, 1 for the
    // project name alone.
    return {
        {bauleistung, kBauleistungLabel, "%1, %2", 2, meldung},
        {bereich, kBauleistungLabel, "%1, %2", 2, meldung},
        {projekt, "Wird u. a. verwendet in Baumaßnahme:", "%1", 1, meldung},
    };
}

// A check on delete only: any work item whose column holds the id.
Verwendungsabfrage NurBauleistung(const char* sql, const char* meldung)
{
    // Empty label and format with no text: the three empty columns carry nothing, and only whether
    // a row comes back counts, so these queries need no ORDER BY.
    return {sql, "", "", 0, meldung};
}

// ---- shared shapes ----

WertelistenTabelle Zeilenanhang(const char* tabelle, const char* idSpalte, const char* sortierung)
{
    // The base of the client, contractor and device lists; each of them adds its fields, its text
    // count and its queries.
    WertelistenTabelle t;
    t.tabelle = tabelle;
    t.idSpalte = idSpalte;
    t.sortierung = sortierung;
    // The Zeilenanhang style and zeigtVerwendung are set here; of the EinText tables, only
    // Gegenpol turns zeigtVerwendung on itself.
    t.stil = EditorStil::Zeilenanhang;
    t.zeigtVerwendung = true;
    return t;
}

// A new-slot editor of one text.
WertelistenTabelle EinText(const char* tabelle, const char* idSpalte, WertelistenFeld feld,
                           const char* sortierung)
{
    WertelistenTabelle t;
    t.tabelle = tabelle;
    t.idSpalte = idSpalte;
    t.sortierung = sortierung;
    // One field, so anzahlTexte is 1 and the held row has a single text.
    t.felder = {feld};
    t.anzahlTexte = 1;
    return t;
}

// A regulation table: built-in rows first, then own ones, each by name
// and edition (eigene_Def is 0 or 1).
WertelistenTabelle Vorschrift(const char* tabelle, const char* idSpalte)
{
    WertelistenTabelle t;
    t.tabelle = tabelle;
    t.idSpalte = idSpalte;
    // The regulation tables tell built-in rows by eigene_Def (Eingebaut::NichtEigene), while the
    // Gegenpol and Messmethode lists tell them by name (Eingebaut::NachName).
    t.mitEigeneDef = true;
    t.eingebaut = Eingebaut::NichtEigene;
    // Two texts first, so the value fields that ZTVT() and ZTVA() add follow at field indices 2
    // and up.
    t.felder = {Text("Vorschrift", "Vorschrift"), Text("Fassung", "Fassung")};
    t.anzahlTexte = 2;
    return t;
}

} // namespace

namespace Wertelisten {

bool IstEingebauteMessmethode(const QString& name)
{
    // An exact, case-sensitive comparison with the three names.
    return name == QLatin1String("Wirbelstromverfahren")
           || name == QLatin1String("Puls-Induktionsverfahren")
           || name == QLatin1String("Nivellement");
}

WertelistenTabelle Auftraggeber()
{
    // COLLATE NOCASE orders the names without regard to case; the id breaks ties, so equal names
    // keep a fixed order.
    WertelistenTabelle t = Zeilenanhang("Auftraggeber", "Auftraggeber_ID",
                                        "AG1 COLLATE NOCASE, Auftraggeber_ID");
    t.felder = {Text("AG1", "Auftraggeber, Zeile 1"), Text("AG2", "Auftraggeber, Zeile 2"),
                Text("AG3", "Auftraggeber, Zeile 3")};
    t.anzahlTexte = 3;
    t.aendern = [](CDb& db, const WerteZeile& z) { return db.UpdateAG(ToAG(z)); };
    // Delete takes only the id; add and change convert the whole held row.
    t.loeschen = [](CDb& db, int32_t id) { return db.DeleteAG(id); };
    t.hinzufuegen = [](CDb& db, const WerteZeile& z) { return db.AddAG(ToAG(z)); };
    // A UNION of every id column that may hold a client, the defaults included; duplicates
    // collapse.
    t.verweise = "SELECT Auftraggeber_ID FROM Bauleistung UNION SELECT Auftraggeber_ID FROM "
                 "Baumassnahme UNION SELECT Auftraggeber_ID FROM Abrechnungsbereich "
                 "UNION SELECT AG_ID FROM Standard";
    // The column of the defaults record that holds the chosen client.
    t.standardSpalte = "AG_ID";
    // A pointer to the Standard_Data member that matches standardSpalte.
    t.standardFeld = &Standard_Data::AG_ID;
    t.nachLetzterZeile = NachLetzterZeile::KeineZeile;
    // leerMeldung is set by the client, contractor and two regulation tables; the regulation
    // tables name the Vorschrift field in theirs.
    t.leerMeldung = "Das 1. Eingabefeld darf nicht leer sein!\n";
    // The work item and billing area queries LEFT JOIN the project and COALESCE its name, so a row
    // without a project still reports, with an empty name.
    t.verwendung = AuftragVerwendung(
        "SELECT '', COALESCE(bm.Name, ''), bl.Name FROM Bauleistung bl "
        "LEFT JOIN Baumassnahme bm ON bm.Baumassnahme_ID = bl.Baumassnahme_ID "
        "WHERE bl.Auftraggeber_ID = ?1 ORDER BY bl.Bauleistung_ID DESC LIMIT 1",
        "SELECT '', COALESCE(bm.Name, ''), COALESCE(bl.Name, '') FROM Abrechnungsbereich ab "
        "LEFT JOIN Bauleistung bl ON bl.Bauleistung_ID = ab.Bauleistung_ID "
        "LEFT JOIN Baumassnahme bm ON bm.Baumassnahme_ID = bl.Baumassnahme_ID "
        "WHERE ab.Auftraggeber_ID = ?1 ORDER BY ab.AbrBer_ID DESC LIMIT 1",
        "SELECT '', Name, '' FROM Baumassnahme WHERE Auftraggeber_ID = ?1 "
        "ORDER BY Baumassnahme_ID DESC LIMIT 1",
        kAgMeldung);
    return t;
}

WertelistenTabelle Auftragnehmer()
{
    WertelistenTabelle t = Zeilenanhang("Auftragnehmer", "Auftragnehmer_ID",
                                        "AN1 COLLATE NOCASE, Auftragnehmer_ID");
    t.felder = {Text("AN1", "Auftragnehmer, Zeile 1"), Text("AN2", "Auftragnehmer, Zeile 2"),
                Text("AN3", "Auftragnehmer, Zeile 3")};
    t.anzahlTexte = 3;
    t.aendern = [](CDb& db, const WerteZeile& z) { return db.UpdateAN(ToAN(z)); };
    t.loeschen = [](CDb& db, int32_t id) { return db.DeleteAN(id); };
    t.hinzufuegen = [](CDb& db, const WerteZeile& z) { return db.AddAN(ToAN(z)); };
    t.verweise = "SELECT Auftragnehmer_ID FROM Bauleistung UNION SELECT Auftragnehmer_ID FROM "
                 "Baumassnahme UNION SELECT Auftragnehmer_ID FROM Abrechnungsbereich "
                 "UNION SELECT AN_ID FROM Standard";
    t.standardSpalte = "AN_ID";
    t.standardFeld = &Standard_Data::AN_ID;
    t.nachLetzterZeile = NachLetzterZeile::KeineZeile;
    t.leerMeldung = "Das 1. Eingabefeld darf nicht leer sein!\n";
    // The same three queries as for clients, on the contractor columns.
    t.verwendung = AuftragVerwendung(
        "SELECT '', COALESCE(bm.Name, ''), bl.Name FROM Bauleistung bl "
        "LEFT JOIN Baumassnahme bm ON bm.Baumassnahme_ID = bl.Baumassnahme_ID "
        "WHERE bl.Auftragnehmer_ID = ?1 ORDER BY bl.Bauleistung_ID DESC LIMIT 1",
        "SELECT '', COALESCE(bm.Name, ''), COALESCE(bl.Name, '') FROM Abrechnungsbereich ab "
        "LEFT JOIN Bauleistung bl ON bl.Bauleistung_ID = ab.Bauleistung_ID "
        "LEFT JOIN Baumassnahme bm ON bm.Baumassnahme_ID = bl.Baumassnahme_ID "
        "WHERE ab.Auftragnehmer_ID = ?1 ORDER BY ab.AbrBer_ID DESC LIMIT 1",
        "SELECT '', Name, '' FROM Baumassnahme WHERE Auftragnehmer_ID = ?1 "
        "ORDER BY Baumassnahme_ID DESC LIMIT 1",
        kAnMeldung);
    return t;
}

WertelistenTabelle Geraetetyp()
{
    WertelistenTabelle t = Zeilenanhang("Geraetetyp", "Geraetetyp_ID",
                                        "Geraetetyp COLLATE NOCASE, Geraetetyp_ID");
    WertelistenFeld info = Text("Info", "Hinweis");
    // The note stays editable on a used device and does not tell devices apart.
    info.sperrtBeiVerwendung = false;
    info.vergleichen = false;
    // Four texts, in the order ToGeraetetyp reads them.
    t.felder = {LeerText("Geraetetyp", "Gerätetyp"), Text("Geraetename", "Gerätename"),
                Text("Lastcalib", "Letzte Kalibrierung"), info};
    t.anzahlTexte = 4;
    t.aendern = [](CDb& db, const WerteZeile& z) { return db.UpdateGeraetetyp(ToGeraetetyp(z)); };
    t.loeschen = [](CDb& db, int32_t id) { return db.DeleteGeraetetyp(id); };
    t.hinzufuegen = [](CDb& db, const WerteZeile& z) { return db.AddGeraetetyp(ToGeraetetyp(z)); };
    t.verweise = "SELECT GeraeteTyp_ID FROM Aufmassblatt UNION SELECT Geraetetyp_ID FROM "
                 "Bauleistung UNION SELECT Geraetetyp_ID FROM Standard";
    t.standardSpalte = "Geraetetyp_ID";
    t.standardFeld = &Standard_Data::Geraetetyp_ID;
    t.nachLetzterZeile = NachLetzterZeile::NeueZeile;
    // Sheets name their device; so do work items, whose device must not
    // vanish under them either.
    t.verwendung = {
        {"SELECT ab.LfdNr, COALESCE(bm.Name, ''), COALESCE(bl.Name, '') FROM Aufmassblatt ab "
         "LEFT JOIN Bauleistung bl ON bl.Bauleistung_ID = ab.Bauleistung_ID "
         "LEFT JOIN Baumassnahme bm ON bm.Baumassnahme_ID = bl.Baumassnahme_ID "
         "WHERE ab.GeraeteTyp_ID = ?1 ORDER BY ab.Aufmassblatt_ID DESC LIMIT 1",
         "Wird u. a. verwendet in Aufmassblatt %1:", "Bm.: %1, Bl.: %2", 2, kGeraetMeldung},
        {"SELECT '', COALESCE(bm.Name, ''), bl.Name FROM Bauleistung bl "
         "LEFT JOIN Baumassnahme bm ON bm.Baumassnahme_ID = bl.Baumassnahme_ID "
         "WHERE bl.Geraetetyp_ID = ?1 ORDER BY bl.Bauleistung_ID DESC LIMIT 1",
         kBauleistungLabel, "%1, %2", 2, kGeraetMeldung},
    };
    return t;
}

WertelistenTabelle Gegenpol()
{
    // The Gegenpol table uses the EinText shape, whose single field here is built with LeerText.
    WertelistenTabelle t = EinText("Gegenpol", "Gegenpol_ID", LeerText("Gegenpol", "Gegenpol"),
                                   "Gegenpol COLLATE NOCASE, Gegenpol_ID");
    t.aendern = [](CDb& db, const WerteZeile& z) { return db.UpdateGegenpol(ToGegenpol(z)); };
    t.loeschen = [](CDb& db, int32_t id) { return db.DeleteGegenpol(id); };
    t.hinzufuegen = [](CDb& db, const WerteZeile& z) { return db.AddGegenpol(ToGegenpol(z)); };
    // A counter-pole may sit in the work item, in any of the five slots of a sheet, or in the
    // defaults.
    t.verweise = "SELECT Gegenpol_ID FROM Bauleistung UNION SELECT Gegenpol1 FROM Aufmassblatt "
                 "UNION SELECT Gegenpol2 FROM Aufmassblatt UNION SELECT Gegenpol3 FROM Aufmassblatt "
                 "UNION SELECT Gegenpol4 FROM Aufmassblatt UNION SELECT Gegenpol5 FROM Aufmassblatt "
                 "UNION SELECT Gegenpol_ID FROM Standard";
    t.standardSpalte = "Gegenpol_ID";
    t.standardFeld = &Standard_Data::Gegenpol_ID;
    t.eingebaut = Eingebaut::NachName;
    // Built-in entries are known by name, through CTable_Gegenpol::IsBuiltInName here and through
    // IstEingebauteMessmethode for the methods.
    t.istEingebauterName = &CTable_Gegenpol::IsBuiltInName;
    t.zeigtVerwendung = true;
    // Two queries: the first checks the work item's column, the second any of a sheet's five slots
    // through ?1 IN (...), naming that sheet's work item.
    t.verwendung = {
        {"SELECT '', Name, '' FROM Bauleistung WHERE Gegenpol_ID = ?1 "
         "ORDER BY Bauleistung_ID DESC LIMIT 1",
         "Dieser Gegenpol ist vorhanden in Bauleistung:", "%1", 1,
         "Dieser Gegenpoleintrag ist in mindestens\neiner Bauleistung ausgewählt worden und\n"
         "kann daher NICHT GELÖSCHT werden!\n"},
        {"SELECT '', COALESCE(bl.Name, ''), '' FROM Aufmassblatt ab "
         "LEFT JOIN Bauleistung bl ON bl.Bauleistung_ID = ab.Bauleistung_ID "
         "WHERE ?1 IN (ab.Gegenpol1, ab.Gegenpol2, ab.Gegenpol3, ab.Gegenpol4, ab.Gegenpol5) "
         "ORDER BY ab.Aufmassblatt_ID DESC LIMIT 1",
         "Dieser Gegenpol ist vorhanden in Aufmassblatt:", "%1", 1,
         "Dieser Gegenpoleintrag ist in mindestens\neinem Aufmassblatt ausgewählt worden und\n"
         "kann daher NICHT GELÖSCHT werden!\n"},
    };
    return t;
}

WertelistenTabelle Messmethode()
{
    WertelistenTabelle t = EinText("Messmethode", "Messmethode_ID",
                                   LeerText("Messmethode", "Messmethode"),
                                   "Messmethode COLLATE NOCASE, Messmethode_ID");
    t.aendern = [](CDb& db, const WerteZeile& z) {
        return db.UpdateMessmethode(ToMessmethode(z));
    };
    t.loeschen = [](CDb& db, int32_t id) { return db.DeleteMessmethode(id); };
    t.hinzufuegen = [](CDb& db, const WerteZeile& z) {
        return db.AddMessmethode(ToMessmethode(z));
    };
    // Only work items and the defaults reference a method; the delete check looks at work items
    // alone.
    t.verweise = "SELECT Messmethode_ID FROM Bauleistung UNION SELECT Messmethode_ID FROM Standard";
    t.standardSpalte = "Messmethode_ID";
    t.standardFeld = &Standard_Data::Messmethode_ID;
    t.eingebaut = Eingebaut::NachName;
    t.istEingebauterName = &IstEingebauteMessmethode;
    // LIMIT 1 without any order: the query answers only whether some work item uses the method.
    t.verwendung = {NurBauleistung(
        "SELECT '', '', '' FROM Bauleistung WHERE Messmethode_ID = ?1 LIMIT 1",
        "Dieser Messmethodeeintrag ist in mindestens\neiner Bauleistung ausgewählt worden und\n"
        "kann daher NICHT GELÖSCHT werden!\n")};
    return t;
}

WertelistenTabelle LageZurAchse()
{
    // The table is Lage_zur_Achse with the id column LZA_ID; the text field is a plain Text, not a
    // LeerText.
    WertelistenTabelle t = EinText("Lage_zur_Achse", "LZA_ID", Text("LZA", "Lage zur Achse"),
                                   "LZA COLLATE NOCASE, LZA_ID");
    t.aendern = [](CDb& db, const WerteZeile& z) { return db.UpdateLZA(ToLZA(z)); };
    t.loeschen = [](CDb& db, int32_t id) { return db.DeleteLZA(id); };
    t.hinzufuegen = [](CDb& db, const WerteZeile& z) { return db.AddLZA(ToLZA(z)); };
    // Only work items reference a scheme, and no defaults column is set for it.
    t.verweise = "SELECT LZA_ID FROM Bauleistung";
    t.schema = true;
    Verwendungsabfrage abfrage = NurBauleistung(
        "SELECT '', '', '' FROM Bauleistung WHERE LZA_ID = ?1 LIMIT 1",
        "Dieses Schema \"Lage zur Achse\" ist in mindestens\neiner Bauleistung ausgewählt "
        "worden und\nkann daher NICHT GELÖSCHT werden!\n");
    // Work items keep the position names of their scheme in their objects
    // and measurements: a used scheme keeps its text.
    abfrage.meldungAenderung = "Dieses Schema \"Lage zur Achse\" ist in mindestens\neiner "
                               "Bauleistung ausgewählt worden und\ndarf daher NICHT VERÄNDERT "
                               "werden!\n";
    // meldungAenderung is set only here in this file, the message for a change to a used scheme.
    t.verwendung = {abfrage};
    return t;
}

WertelistenTabelle Ort()
{
    // Places are listed in the order they were added.
    WertelistenTabelle t = EinText("Ort", "Ort_ID", Text("Ort", "Ort"), "Ort_ID");
    t.aendern = [](CDb& db, const WerteZeile& z) { return db.UpdateOrt(ToOrt(z)); };
    t.loeschen = [](CDb& db, int32_t id) { return db.DeleteOrt(id); };
    t.hinzufuegen = [](CDb& db, const WerteZeile& z) { return db.AddOrt(ToOrt(z)); };
    // Both defaults columns are listed as references, though the usage query checks only
    // OrtAuswertung_ID.
    t.verweise = "SELECT OrtAuswertung_ID FROM Standard UNION SELECT OrtAufmassblatt_ID FROM Standard";
    // The sheet place of the defaults may go (it becomes none); the
    // evaluation place may not.
    t.standardSpalte = "OrtAufmassblatt_ID";
    t.standardFeld = &Standard_Data::OrtAufmassblatt_ID;
    t.verwendung = {NurBauleistung("SELECT '', '', '' FROM Standard WHERE OrtAuswertung_ID = ?1 "
                                   "LIMIT 1",
                                   "Dieser Orteintrag ist als Standard\nausgewählt worden und\n"
                                   "kann daher NICHT GELÖSCHT werden!\n")};
    return t;
}

WertelistenTabelle QSNr()
{
    // Every database holds the blank number " " that new work items take:
    // a blank typed here is that entry, not an empty field.
    WertelistenTabelle t = EinText("QSNr", "QSNr_ID", LeerText("QSNr", "Qualitätssicherungs-Nr."),
                                   "QSNr COLLATE NOCASE, QSNr_ID");
    t.aendern = [](CDb& db, const WerteZeile& z) { return db.UpdateQSNr(ToQSNr(z)); };
    t.loeschen = [](CDb& db, int32_t id) { return db.DeleteQSNr(id); };
    t.hinzufuegen = [](CDb& db, const WerteZeile& z) { return db.AddQSNr(ToQSNr(z)); };
    t.verweise = "SELECT QSNr_ID FROM Bauleistung UNION SELECT QSNr_ID FROM Standard";
    t.standardSpalte = "QSNr_ID";
    t.standardFeld = &Standard_Data::QSNr_ID;
    t.verwendung = {NurBauleistung("SELECT '', '', '' FROM Bauleistung WHERE QSNr_ID = ?1 LIMIT 1",
                                   "Dieser QSNr ist in mindestens\neiner Bauleistung ausgewählt "
                                   "worden und\nkann daher NICHT GELÖSCHT werden!\n")};
    return t;
}

WertelistenTabelle TPD()
{
    WertelistenTabelle t = Vorschrift("TPD", "TPD_ID");
    // eigene_Def comes first, so built-in rows (0) stand above the user's (1); then name and
    // edition without regard to case, and the id last as tie-break.
    t.sortierung = "eigene_Def, Vorschrift COLLATE NOCASE, Fassung COLLATE NOCASE, TPD_ID";
    t.aendern = [](CDb& db, const WerteZeile& z) { return db.UpdateTPD(ToTPD(z)); };
    t.loeschen = [](CDb& db, int32_t id) { return db.DeleteTPD(id); };
    t.hinzufuegen = [](CDb& db, const WerteZeile& z) {
        CTPD r = ToTPD(z);
        // The three regulation tables add with IdRegel::WieGegeben; the value lists call their Add
        // without a rule.
        return db.AddTPD(r, IdRegel::WieGegeben);
    };
    // TPD is referenced by work items and the defaults; its delete check queries work items only.
    t.verweise = "SELECT TPD_ID FROM Bauleistung UNION SELECT TPD_ID FROM Standard";
    t.standardSpalte = "TPD_ID";
    t.standardFeld = &Standard_Data::TPD_ID;
    t.verwendung = {NurBauleistung("SELECT '', '', '' FROM Bauleistung WHERE TPD_ID = ?1 LIMIT 1",
                                   "Diese TPD ist in mindestens\neinem Aufmaßblatt ausgewählt "
                                   "worden und\nkann daher NICHT GELÖSCHT werden!\n")};
    return t;
}

WertelistenTabelle ZTVT()
{
    WertelistenTabelle t = Vorschrift("ZTVT", "ZTVT_ID");
    t.sortierung = "eigene_Def, Vorschrift COLLATE NOCASE, Fassung COLLATE NOCASE, ZTVT_ID";
    // A shortfall of single values in cm, of the mean in percent.
    WertelistenFeld einzelwerte = Wert("ED_ATS", "Einzelwerte der Einbaudicke");
    einzelwerte.bereich = kSchichtdicke;
    WertelistenFeld mittel = Wert("AD_ATS", "Arithm. Mittel der Einbaudicke");
    mittel.bereich = kProzent;
    t.felder.push_back(einzelwerte);
    t.felder.push_back(mittel);
    t.aendern = [](CDb& db, const WerteZeile& z) { return db.UpdateZTVT(ToZTVT(z)); };
    t.loeschen = [](CDb& db, int32_t id) {
        // A ZTV Asphalt row of the user's that names the regulation as its
        // ZTV T row goes on without one.
        if (!db.DeleteZTVT(id))
            return false;
        // Runs only after DeleteZTVT succeeded, so a refused delete leaves the links; built-in
        // rows (eigene_Def 0) keep their def_ZTVT_ID.
        db.m_db.Execute(QStringLiteral("UPDATE ZTV_Asphalt SET def_ZTVT_ID = -1 "
                                       "WHERE def_ZTVT_ID = ? AND eigene_Def <> 0"),
                        {id});
        return true;
    };
    t.hinzufuegen = [](CDb& db, const WerteZeile& z) {
        CZTVT r = ToZTVT(z);
        return db.AddZTVT(r, IdRegel::WieGegeben);
    };
    // def_ZTVT_ID of the ZTV Asphalt rows counts as a reference too, beside work items and
    // defaults.
    t.verweise = "SELECT ZTVT_ID FROM Bauleistung UNION SELECT ZTVT_ID FROM Standard "
                 "UNION SELECT def_ZTVT_ID FROM ZTV_Asphalt";
    t.standardSpalte = "ZTVT_ID";
    t.standardFeld = &Standard_Data::ZTVT_ID;
    t.leerMeldung = "Das Eingabefeld \"Vorschrift\" darf nicht leer sein!\n";
    t.duplikatNurEigene = true;
    t.verwendung = {NurBauleistung("SELECT '', '', '' FROM Bauleistung WHERE ZTVT_ID = ?1 LIMIT 1",
                                   kVorschriftMeldung)};
    return t;
}

WertelistenTabelle ZTVA()
{
    // The regulation base gives the two texts, and the value fields are appended after them.
    WertelistenTabelle t = Vorschrift("ZTV_Asphalt", "ZTV_Asphalt_ID");
    t.sortierung = "eigene_Def, Vorschrift COLLATE NOCASE, Fassung COLLATE NOCASE, ZTV_Asphalt_ID";
    // Set only here in this file: the ZTV Asphalt rows are the ones that carry a ZTV T row
    // (defZtvtId).
    t.mitDefZtvt = true;
    // Field index = 2 texts + value index: ED_DE is value 3, so field 5; AD_KL_DE is value 16, so
    // field 18.
    const int deck = 2 + 3;         // field of ED_DE
    const int deckKlein = 2 + 16;   // field of AD_KL_DE
    // Both PA constants show 15; paEinzel is value field 4 (ED_PA) and paKlein value field 17
    // (AD_KL_PA), each tied by nurMitFeld to its Deck field.
    const WertelistenFeld pa = Konstante(15);
    WertelistenFeld paEinzel = pa;
    paEinzel.nurMitFeld = deck;
    WertelistenFeld paKlein = pa;
    paKlein.nurMitFeld = deckKlein;
    WertelistenFeld de3 = Wert("AD_KL_DE3");
    de3.bleibtInNeu = true;
    WertelistenFeld de4 = Wert("AD_KL_DE4");
    de4.bleibtInNeu = true;
    // 22 value fields in the order of kZtvaWerte and kZtvaNamen; Konstante(10) is AD_GR_PA and
    // Konstante(25) is AD_TDS_NurTS2.
    t.felder.insert(t.felder.end(),
                    {Wert("ED_DEBIATS"), Wert("ED_DEATS"), Wert("ED_DEBI"), Wert("ED_DE"), paEinzel,
                     Wert("ED_TDS"), Wert("AD_GR_DEBIATS"), Wert("AD_GR_DEATS"), Wert("AD_GR_DEBI"),
                     Wert("AD_GR_DE"), Konstante(10), Wert("AD_GR_TDS"), Konstante(25),
                     Wert("AD_KL_DEBIATS"), Wert("AD_KL_DEATS"), Wert("AD_KL_DEBI"),
                     Wert("AD_KL_DE"), paKlein, de3, de4, Wert("AD_KL_TDS"),
                     Wert("vergueteter_ME")});
    // Every value is a percentage.
    for (size_t i = 0; i < std::size(kZtvaNamen); ++i) {
        // anzahlTexte is 2 from Vorschrift(), so i = 0 names field 2; the empty names given by
        // Wert() are overwritten, and the constants, which have none, get one too.
        WertelistenFeld& feld = t.felder[static_cast<size_t>(t.anzahlTexte) + i];
        feld.name = kZtvaNamen[i];
        feld.bereich = kProzent;
    }
    // ToZTVA writes all 22 values and def_ZTVT_ID back on every change.
    t.aendern = [](CDb& db, const WerteZeile& z) { return db.UpdateZTVA(ToZTVA(z)); };
    t.loeschen = [](CDb& db, int32_t id) { return db.DeleteZTVA(id); };
    t.hinzufuegen = [](CDb& db, const WerteZeile& z) {
        CZTVA r = ToZTVA(z);
        return db.AddZTVA(r, IdRegel::WieGegeben);
    };
    // Work items name the regulation in ZTV_Asphalt_ID, the defaults in ZTVA_ID.
    t.verweise = "SELECT ZTV_Asphalt_ID FROM Bauleistung UNION SELECT ZTVA_ID FROM Standard";
    t.standardSpalte = "ZTVA_ID";
    t.standardFeld = &Standard_Data::ZTVA_ID;
    t.leerMeldung = "Das Eingabefeld \"Vorschrift\" darf nicht leer sein!\n";
    t.duplikatNurEigene = true;
    t.verwendung = {NurBauleistung("SELECT '', '', '' FROM Bauleistung WHERE ZTV_Asphalt_ID = ?1 "
                                   "LIMIT 1",
                                   kVorschriftMeldung)};
    return t;
}

} // namespace Wertelisten
