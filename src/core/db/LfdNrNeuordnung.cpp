/*
 * Renumbers a work item's measurements and points after one sheet is set anew or removed, and
 * writes only the rows that change. The constructor takes a snapshot through LfdNrBestand, and
 * SetzeBlatt or EntferneBlatt mark the sheet. Schreibe numbers every sheet in id order through
 * LfdNrVergabe, builds a write list per table and runs it in an order that never gives two rows
 * one key. It then hands MoveAbrBereiche the map from old numbers to new ones. ImportiereMessungen
 * drives all this for imported measurements and copies the numbers back.
 */
#include "core/db/LfdNrNeuordnung.h"

#include "core/db/CDb.h"
#include "core/db/LfdNrOrdnung.h"
#include "core/db/LfdNrUmzug.h"
#include "core/evaluation/CMessung.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/MessageBox.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace {

constexpr const char* kQuelle = "LfdNrNeuordnung";

// What a measurement or a point holds beyond its keys.
auto Inhalt(const Messung_Data& m)
{
    // std::tie gives a tuple of references, so != compares field by field. A stored row equal in
    // every field is left unwritten.
    return std::tie(m.Bemerkungen, m.Schicht1, m.Schicht2, m.Schicht3, m.Schicht4, m.Schicht5,
                    m.Hoehe3, m.HoeheDeckbuch, m.HoeheDecke, m.Hoehe4, m.Hoehe5, m.LageZurAchse);
}

auto Inhalt(const Messpunkt_Data& p)
{
    return std::tie(p.Station, p.LZA, p.Flaeche_BS, p.Flaeche_Decke, p.Flaeche_DS,
                    p.Flaeche_Gesamt, p.Flaeche_TS, p.Flaeche_TS2, p.Bemerkungen);
}

// A row to write: what it holds, at its key (its sheet or work item and
// its number), which go in its place.
template <class Zeile>
struct Eintrag
{
    // Not owned: it points into m_zeilen or into the snapshot, so it is valid only while the
    // LfdNrNeuordnung lives.
    const Zeile* inhalt;
    int32_t schluessel;
    float nummer;
};

// Binds the row's columns to ?1, ?2, ... in the table's order.
void Binde(DaoStatement& stmt, const Eintrag<Messung_Data>& e)
{
    const Messung_Data& m = *e.inhalt;
    int i = 0;
    // The order must match the ?n numbering of kMessung: ?1 the sheet, ?2 the number, ?3 to ?14
    // the content. The UPDATE also receives ?1 and ?2, but its SQL does not read them.
    for (const DaoValue& wert :
         {DaoValue(e.schluessel), DaoValue(e.nummer), DaoValue(m.Bemerkungen),
          DaoValue(m.Schicht1), DaoValue(m.Schicht2), DaoValue(m.Schicht3), DaoValue(m.Schicht4),
          DaoValue(m.Schicht5), DaoValue(m.Hoehe3), DaoValue(m.HoeheDeckbuch),
          DaoValue(m.HoeheDecke), DaoValue(m.Hoehe4), DaoValue(m.Hoehe5), DaoValue(m.LageZurAchse)})
        stmt.Bind(++i, wert);
}

void Binde(DaoStatement& stmt, const Eintrag<Messpunkt_Data>& e)
{
    const Messpunkt_Data& p = *e.inhalt;
    int i = 0;
    for (const DaoValue& wert :
         {DaoValue(e.schluessel), DaoValue(e.nummer), DaoValue(p.Station), DaoValue(p.LZA),
          DaoValue(p.Flaeche_BS), DaoValue(p.Flaeche_Decke), DaoValue(p.Flaeche_DS),
          DaoValue(p.Flaeche_Gesamt), DaoValue(p.Flaeche_TS), DaoValue(p.Flaeche_TS2),
          DaoValue(p.Bemerkungen)})
        stmt.Bind(++i, wert);
}

// The parameter of a rewrite's row id, after the row's columns.
constexpr int RowidParameter(const Eintrag<Messung_Data>&) { return 15; }
// Messung binds 14 values, so its row id goes to ?15; Messpunkt binds 11, so its row id goes to
// ?12.
constexpr int RowidParameter(const Eintrag<Messpunkt_Data>&) { return 12; }

// A move of a row's number.
struct Umzug
{
    int64_t rowid;
    float von;
    float nach;
};

// The writes of one table, run in an order in which no two rows ever share
// a key: what goes first, then the moves, the rows rewritten where they
// are, and the new rows last, on numbers nothing holds any more.
template <class Zeile>
struct Schreibliste
{
    // Deletes run first, so the numbers they free are open for the moves and inserts that follow.
    std::vector<int64_t> loeschen;
    std::vector<Umzug> umzuege;
    std::vector<std::pair<int64_t, Eintrag<Zeile>>> aendern;
    std::vector<Eintrag<Zeile>> einfuegen;

    bool Leer() const
    {
        return loeschen.empty() && umzuege.empty() && aendern.empty() && einfuegen.empty();
    }
};

struct Anweisungen
{
    const char* loeschen;
    const char* umziehen; // ?1 the number, ?2 the row id
    const char* aendern;  // the row's values without their keys, the row id last
    const char* einfuegen;
};

constexpr Anweisungen kMessung{
    "DELETE FROM Messung WHERE rowid = ?1",
    "UPDATE Messung SET LfdNr = ?1 WHERE rowid = ?2",
    "UPDATE Messung SET Bemerkungen = ?3, Schicht1 = ?4, Schicht2 = ?5, Schicht3 = ?6, "
    "Schicht4 = ?7, Schicht5 = ?8, Hoehe3 = ?9, HoeheDeckbuch = ?10, HoeheDecke = ?11, "
    "Hoehe4 = ?12, Hoehe5 = ?13, LageZurAchse = ?14 WHERE rowid = ?15",
    "INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Bemerkungen, Schicht1, Schicht2, Schicht3, "
    "Schicht4, Schicht5, Hoehe3, HoeheDeckbuch, HoeheDecke, Hoehe4, Hoehe5, LageZurAchse) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)",
};

constexpr Anweisungen kPunkt{
    "DELETE FROM Messpunkt WHERE rowid = ?1",
    "UPDATE Messpunkt SET LfdNr = ?1 WHERE rowid = ?2",
    "UPDATE Messpunkt SET Station = ?3, LZA = ?4, Flaeche_BS = ?5, Flaeche_Decke = ?6, "
    "Flaeche_DS = ?7, Flaeche_Gesamt = ?8, Flaeche_TS = ?9, Flaeche_TS2 = ?10, "
    "Bemerkungen = ?11 WHERE rowid = ?12",
    "INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA, Flaeche_BS, Flaeche_Decke, "
    "Flaeche_DS, Flaeche_Gesamt, Flaeche_TS, Flaeche_TS2, Bemerkungen) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
};

// Binds werte to ?1, ?2, ... in order and steps once, inside its own DaoStatementRun scope like
// every other reused statement here.
void Run(DaoStatement& stmt, const std::vector<DaoValue>& werte)
{
    DaoStatementRun run(stmt);
    stmt.BindAll(werte);
    stmt.Step();
}

// Moves the rows so that no two share a number at any step: all up from
// the highest, all down from the lowest, else first onto numbers below
// `unterAllen` and below every number the table holds.
void Verschiebe(DaoStatement& update, std::vector<Umzug> umzuege, float unterAllen)
{
    // An empty list counts as both up and down, and then nothing runs.
    const bool hoch =
        std::all_of(umzuege.begin(), umzuege.end(), [](const Umzug& u) { return u.nach > u.von; });
    const bool runter =
        std::all_of(umzuege.begin(), umzuege.end(), [](const Umzug& u) { return u.nach < u.von; });
    if (hoch || runter) {
        // Upward moves start from the highest number so each target has already been vacated, for
        // example 2→3 before 1→2. Downward moves start from the lowest.
        std::sort(umzuege.begin(), umzuege.end(), [hoch](const Umzug& a, const Umzug& b) {
            return hoch ? a.von > b.von : a.von < b.von;
        });
        for (const Umzug& u : umzuege)
            Run(update, {u.nach, u.rowid});
        return;
    }
    // Mixed moves are parked first. Example with unterAllen -1 and swap 1→2, 2→1: the rows go to
    // -1 and -2, then to 2 and 1. The caller passes a value below every stored number, so parking
    // never collides.
    float frei = unterAllen;
    for (const Umzug& u : umzuege) {
        Run(update, {frei, u.rowid});
        frei -= 1.0f;
    }
    for (const Umzug& u : umzuege)
        Run(update, {u.nach, u.rowid});
}

template <class Zeile>
void Ausfuehren(CDb& db, const Anweisungen& sql, const Schreibliste<Zeile>& liste, float unterAllen)
{
    // A statement is prepared only for a list that is not empty.
    const auto prepare = [&](const char* text) {
        return DaoStatement(db.m_db.Handle(), QString::fromLatin1(text), kQuelle);
    };
    if (!liste.loeschen.empty()) {
        DaoStatement stmt = prepare(sql.loeschen);
        for (int64_t rowid : liste.loeschen)
            Run(stmt, {rowid});
    }
    if (!liste.umzuege.empty()) {
        DaoStatement stmt = prepare(sql.umziehen);
        Verschiebe(stmt, liste.umzuege, unterAllen);
    }
    if (!liste.aendern.empty()) {
        DaoStatement stmt = prepare(sql.aendern);
        for (const auto& [rowid, eintrag] : liste.aendern) {
            DaoStatementRun run(stmt);
            Binde(stmt, eintrag);
            // The row id goes after the content because each UPDATE's WHERE reads the last
            // parameter.
            stmt.Bind(RowidParameter(eintrag), rowid);
            stmt.Step();
        }
    }
    if (!liste.einfuegen.empty()) {
        DaoStatement stmt = prepare(sql.einfuegen);
        for (const Eintrag<Zeile>& eintrag : liste.einfuegen) {
            DaoStatementRun run(stmt);
            Binde(stmt, eintrag);
            stmt.Step();
        }
    }
}

const LfdNrBestand::Messung* MessungBei(const LfdNrBestand::Blatt& blatt, float lfdNr)
{
    // This relies on the sheet's measurements being ascending by LfdNr, as LfdNrBestand reads
    // them.
    const auto it = std::lower_bound(
        blatt.messungen.begin(), blatt.messungen.end(), lfdNr,
        [](const LfdNrBestand::Messung& m, float n) { return m.daten.LfdNr < n; });
    return it != blatt.messungen.end() && it->daten.LfdNr == lfdNr ? &*it : nullptr;
}

} // namespace

LfdNrNeuordnung::Zeile LfdNrNeuordnung::Zeile::Neu(const CMessung& messung)
{
    Zeile zeile;
    zeile.messung = messung;
    // Only the station and LZA of the new row's point come from the measurement; its other fields
    // keep their defaults.
    zeile.punkt.Station = messung.m_fStation;
    zeile.punkt.LZA = messung.m_strLZA;
    return zeile;
}

LfdNrNeuordnung::LfdNrNeuordnung(CDb& db, int32_t bauleistungId)
    : m_db(db), m_nBauleistungID(bauleistungId), m_bestand(LfdNrBestand::Lesen(db, bauleistungId))
{
}

void LfdNrNeuordnung::SetzeBlatt(int32_t aufmassblattId, std::vector<Zeile> zeilen)
{
    // Only one sheet can be set; a second call replaces both the id and the rows.
    m_gesetzt = aufmassblattId;
    m_zeilen = std::move(zeilen);
}

void LfdNrNeuordnung::EntferneBlatt(int32_t aufmassblattId)
{
    m_entfernt = aufmassblattId;
}

bool LfdNrNeuordnung::Schreibe(Ergebnis& ergebnis)
{
    std::vector<Ziel> ziele;
    // Numbering runs before anything is written, so a failure leaves the database untouched.
    if (!Nummeriere(ziele))
        return false;
    // Both tables always: the second must not be skipped when the first wrote.
    const bool messungen = SchreibeMessungen(ziele);
    const bool punkte = SchreibePunkte(ziele);
    ergebnis.geschrieben = messungen || punkte;
    // The numbers are indexed by each row's place in m_zeilen, found by pointer difference. A row
    // that received no target keeps 0.
    ergebnis.nummern.assign(m_zeilen.size(), 0.0f);
    for (const Ziel& ziel : ziele)
        if (ziel.neu)
            ergebnis.nummern[static_cast<size_t>(ziel.neu - m_zeilen.data())] = ziel.nummer;
    // When nothing changed, the database is not marked modified and MoveAbrBereiche is not called.
    if (!ergebnis.geschrieben)
        return true;
    m_db.m_bModified = true;
    return FolgenBereiche(ziele, ergebnis.aufnahmen);
}

std::vector<LfdNrNeuordnung::Ziel> LfdNrNeuordnung::ZieleDesBlatts(
    const LfdNrBestand::Blatt* gespeichert, int32_t id) const
{
    std::vector<Ziel> ziele;
    // The set sheet's rows replace its stored measurements completely. A sheet neither set nor
    // stored yields no targets. The number 0 is a placeholder until Nummeriere fills it in.
    if (m_gesetzt == id) {
        for (const Zeile& zeile : m_zeilen)
            ziele.push_back({id, 0.0f, nullptr, &zeile});
    } else if (gespeichert) {
        for (const LfdNrBestand::Messung& messung : gespeichert->messungen)
            ziele.push_back({id, 0.0f, &messung, nullptr});
    }
    return ziele;
}

std::vector<OrdnungsZeile> LfdNrNeuordnung::Ordnung(const std::vector<Ziel>& blatt) const
{
    // A measurement without a point lies where the grid shows it: at 0,
    // nowhere across.
    const Messpunkt_Data ohnePunkt;
    std::vector<OrdnungsZeile> zeilen;
    zeilen.reserve(blatt.size());
    for (const Ziel& ziel : blatt) {
        // A new row is placed by its own data; a stored one by its stored number and its linked
        // point.
        const float eigene = ziel.neu ? ziel.neu->messung.LfdNr : ziel.alt->daten.LfdNr;
        const LfdNrBestand::Punkt* punkt = ziel.alt ? ziel.alt->punkt : nullptr;
        const Messpunkt_Data& ort = ziel.neu ? ziel.neu->punkt : punkt ? punkt->daten : ohnePunkt;
        zeilen.push_back(OrdnungsZeile::An(ort.Station, ort.LZA, m_bestand.positionen, eigene));
    }
    return zeilen;
}

bool LfdNrNeuordnung::Nummeriere(std::vector<Ziel>& ziele) const
{
    // The sheets by id; a new sheet set among them in its place.
    std::vector<int32_t> ids;
    // The removed sheet drops out. lower_bound inserts a set sheet that is not yet stored so that
    // ids stays ascending.
    for (const LfdNrBestand::Blatt& blatt : m_bestand.blaetter)
        if (blatt.id != m_entfernt)
            ids.push_back(blatt.id);
    if (m_gesetzt && !m_bestand.BlattMit(*m_gesetzt))
        ids.insert(std::lower_bound(ids.begin(), ids.end(), *m_gesetzt), *m_gesetzt);

    // One LfdNrVergabe serves every sheet in turn, in ascending id order.
    LfdNrVergabe vergabe;
    for (int32_t id : ids) {
        const LfdNrBestand::Blatt* gespeichert = m_bestand.BlattMit(id);
        std::vector<Ziel> blatt = ZieleDesBlatts(gespeichert, id);
        const std::vector<OrdnungsZeile> zeilen = Ordnung(blatt);
        // Strassenfolge returns an index order over zeilen, so nummern[k] belongs to
        // blatt[folge[k]].
        const std::vector<size_t> folge = Strassenfolge(zeilen, m_bestand.absteigend);
        std::vector<OrdnungsZeile> geordnet;
        geordnet.reserve(folge.size());
        for (size_t i : folge)
            geordnet.push_back(zeilen[i]);
        size_t fehlt = 0;
        const std::optional<std::vector<float>> nummern = vergabe.Blatt(geordnet, &fehlt);
        if (!nummern) {
            // fehlt is a position in geordnet; folge maps it back to the row to name in the
            // message.
            Melde(blatt[folge[fehlt]]);
            return false;
        }
        for (size_t k = 0; k < folge.size(); ++k) {
            Ziel& ziel = blatt[folge[k]];
            ziel.nummer = (*nummern)[k];
            // da is the set sheet's stored measurement already holding the new number;
            // SchreibeMessungen writes the new row over it.
            if (ziel.neu && gespeichert)
                ziel.da = MessungBei(*gespeichert, ziel.nummer);
            ziele.push_back(ziel);
        }
    }
    return true;
}

void LfdNrNeuordnung::Melde(const Ziel& ziel) const
{
    const LfdNrBestand::Punkt* punkt = ziel.alt ? ziel.alt->punkt : nullptr;
    // The station is formatted by the work item's own FormatStation.
    const Messpunkt_Data ort = ziel.neu ? ziel.neu->punkt : punkt ? punkt->daten : Messpunkt_Data();
    ShowMessage(QString::fromUtf8("Für den eingefügten Punkt bei Station %1 %2 ist zwischen seinen "
                                  "Nachbarn keine laufende Nummer mehr frei.\n"
                                  "Bitte einen der eingefügten Punkte dort löschen.")
                    .arg(m_bestand.bauleistung.FormatStation(ort.Station), ort.LZA),
                MsgIcon::Exclamation);
}

bool LfdNrNeuordnung::SchreibeMessungen(const std::vector<Ziel>& ziele)
{
    Schreibliste<Messung_Data> liste;
    const LfdNrBestand::Blatt* gesetzt = m_gesetzt ? m_bestand.BlattMit(*m_gesetzt) : nullptr;
    // Marks the set sheet's stored measurements that a new row overwrites; the unmarked ones are
    // deleted after the loop.
    std::vector<bool> genutzt(gesetzt ? gesetzt->messungen.size() : 0, false);
    for (const Ziel& ziel : ziele) {
        if (ziel.alt) {
            // A stored row on an unchanged sheet is only moved, and only if its number differs.
            if (ziel.alt->daten.LfdNr != ziel.nummer)
                liste.umzuege.push_back({ziel.alt->rowid, ziel.alt->daten.LfdNr, ziel.nummer});
            continue;
        }
        // The sheet's rows are written where they now stand, over what stood there.
        const Eintrag<Messung_Data> soll{&ziel.neu->messung, ziel.blatt, ziel.nummer};
        if (!ziel.da) {
            liste.einfuegen.push_back(soll);
            continue;
        }
        // The index by pointer difference is valid because da was found by MessungBei in this same
        // sheet.
        genutzt[static_cast<size_t>(ziel.da - gesetzt->messungen.data())] = true;
        if (Inhalt(ziel.da->daten) != Inhalt(ziel.neu->messung))
            liste.aendern.emplace_back(ziel.da->rowid, soll);
    }
    for (size_t i = 0; i < genutzt.size(); ++i)
        if (!genutzt[i])
            liste.loeschen.push_back(gesetzt->messungen[i].rowid);
    // Each sheet's first measurement is its lowest, so tiefste is the minimum of 0 and every
    // stored number. Example: lowest -3 means rows are parked at -4, -5, and so on.
    float tiefste = 0.0f;
    for (const LfdNrBestand::Blatt& blatt : m_bestand.blaetter) {
        if (!blatt.messungen.empty())
            tiefste = std::min(tiefste, blatt.messungen.front().daten.LfdNr);
        if (blatt.id == m_entfernt)
            for (const LfdNrBestand::Messung& messung : blatt.messungen)
                liste.loeschen.push_back(messung.rowid);
    }
    Ausfuehren(m_db, kMessung, liste, tiefste - 1.0f);
    // Reports whether anything was written, so Schreibe knows to mark the database modified.
    return !liste.Leer();
}

bool LfdNrNeuordnung::SchreibePunkte(const std::vector<Ziel>& ziele)
{
    Schreibliste<Messpunkt_Data> liste;
    const std::vector<LfdNrBestand::Punkt>& punkte = m_bestand.punkte;
    const auto index = [&](const LfdNrBestand::Punkt* punkt) {
        return static_cast<size_t>(punkt - punkte.data());
    };
    // The points a measurement had, and those a row takes over.
    std::vector<bool> gemessen(punkte.size(), false);
    for (const LfdNrBestand::Blatt& blatt : m_bestand.blaetter)
        for (const LfdNrBestand::Messung& messung : blatt.messungen)
            if (messung.punkt)
                gemessen[index(messung.punkt)] = true;
    std::vector<bool> quelle(punkte.size(), false);
    // The first caller claims a point and gets true; every later caller gets false.
    const auto nimm = [&](const LfdNrBestand::Punkt* punkt) {
        if (quelle[index(punkt)])
            return false;
        quelle[index(punkt)] = true;
        return true;
    };
    for (const Ziel& ziel : ziele) {
        if (ziel.alt) {
            // A stored row's point moves with it; of a point two sheets
            // shared (an older version's fault) the later one gets a copy.
            const LfdNrBestand::Punkt* punkt = ziel.alt->punkt;
            if (!punkt)
                continue;
            if (nimm(punkt)) {
                if (punkt->daten.LfdNr != ziel.nummer)
                    liste.umzuege.push_back({punkt->rowid, punkt->daten.LfdNr, ziel.nummer});
                continue;
            }
            // A later sheet sharing an already claimed point inserts a copy of that point's data
            // at its own number.
            liste.einfuegen.push_back({&punkt->daten, m_nBauleistungID, ziel.nummer});
            continue;
        }
        const Eintrag<Messpunkt_Data> soll{&ziel.neu->punkt, m_nBauleistungID, ziel.nummer};
        // The sheet's rows are written where they now stand, over the point
        // of the sheet's measurement there.
        if (ziel.da && ziel.da->punkt && nimm(ziel.da->punkt)) {
            if (Inhalt(ziel.da->punkt->daten) != Inhalt(ziel.neu->punkt))
                liste.aendern.emplace_back(ziel.da->punkt->rowid, soll);
            continue;
        }
        liste.einfuegen.push_back(soll);
    }
    // A point whose measurements are all gone goes; one no measurement had
    // stays, unless its number is needed. The order hands the numbers out
    // ascending.
    const auto gebraucht = [&](float n) {
        // The binary search assumes ziele is ascending by nummer across all sheets.
        const auto it = std::lower_bound(ziele.begin(), ziele.end(), n,
                                         [](const Ziel& z, float m) { return z.nummer < m; });
        return it != ziele.end() && it->nummer == n;
    };
    for (size_t i = 0; i < punkte.size(); ++i)
        if (!quelle[i] && (gemessen[i] || gebraucht(punkte[i].daten.LfdNr)))
            liste.loeschen.push_back(punkte[i].rowid);
    // Points are ascending, so front holds the lowest number; parking starts one below min(0, that
    // number).
    const float tiefste = punkte.empty() ? 0.0f : std::min(0.0f, punkte.front().daten.LfdNr);
    Ausfuehren(m_db, kPunkt, liste, tiefste - 1.0f);
    return !liste.Leer();
}

bool LfdNrNeuordnung::FolgenBereiche(const std::vector<Ziel>& ziele,
                                     std::vector<BereichsAufnahme>& aufnahmen)
{
    // nachRowid maps each stored measurement kept on its sheet to its new number; geladen pairs
    // the number a new row was loaded as with its new one.
    std::unordered_map<int64_t, float> nachRowid;
    std::vector<std::pair<float, float>> geladen;
    for (const Ziel& ziel : ziele) {
        if (ziel.alt)
            nachRowid.emplace(ziel.alt->rowid, ziel.nummer);
        else if (ziel.neu->geladenAls)
            geladen.emplace_back(*ziel.neu->geladenAls, ziel.nummer);
    }
    // Of two rows loaded as one point, the first is it.
    std::stable_sort(geladen.begin(), geladen.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto neuGeladen = [&](float alt) -> std::optional<float> {
        const auto it = std::lower_bound(geladen.begin(), geladen.end(), alt,
                                         [](const auto& g, float n) { return g.first < n; });
        // There is no target when the loaded number is missing, or when its new number is one that
        // IsInsertedPoint accepts.
        if (it == geladen.end() || it->first != alt || IsInsertedPoint(it->second))
            return std::nullopt;
        return it->second;
    };

    LfdNrUmzug umzug;
    for (const LfdNrBestand::Blatt& blatt : m_bestand.blaetter) {
        for (const LfdNrBestand::Messung& messung : blatt.messungen) {
            const float alt = messung.daten.LfdNr;
            // Old numbers that IsInsertedPoint accepts are skipped.
            if (IsInsertedPoint(alt))
                continue;
            // The removed sheet's numbers map to nothing. The set sheet's numbers map through
            // geladenAls. Other sheets map by row id.
            if (blatt.id == m_entfernt)
                umzug.Bisher(alt, std::nullopt);
            else if (blatt.id == m_gesetzt)
                umzug.Bisher(alt, neuGeladen(alt));
            else if (const auto it = nachRowid.find(messung.rowid); it != nachRowid.end())
                umzug.Bisher(alt, it->second);
        }
    }
    // Fertig runs before the map is handed to MoveAbrBereiche.
    umzug.Fertig();
    return m_db.MoveAbrBereiche(m_nBauleistungID, umzug, aufnahmen);
}

bool ImportiereMessungen(CDb& db, int32_t bauleistungId, int32_t aufmassblattId,
                         std::vector<CMessung>& messungen,
                         std::vector<BereichsAufnahme>& aufnahmen)
{
    std::vector<LfdNrNeuordnung::Zeile> zeilen;
    zeilen.reserve(messungen.size());
    for (const CMessung& messung : messungen)
        zeilen.push_back(LfdNrNeuordnung::Zeile::Neu(messung));
    LfdNrNeuordnung ordnung(db, bauleistungId);
    ordnung.SetzeBlatt(aufmassblattId, std::move(zeilen));
    LfdNrNeuordnung::Ergebnis ergebnis;
    // On failure, messungen is left unchanged.
    if (!ordnung.Schreibe(ergebnis))
        return false;
    // ergebnis.nummern holds one entry per row, because one Zeile was built per measurement.
    for (size_t i = 0; i < messungen.size(); ++i) {
        messungen[i].Aufmassblatt_ID = aufmassblattId;
        messungen[i].LfdNr = ergebnis.nummern[i];
    }
    // Appends the result, keeping whatever entries the caller already had.
    aufnahmen.insert(aufnahmen.end(), ergebnis.aufnahmen.begin(), ergebnis.aufnahmen.end());
    return true;
}
