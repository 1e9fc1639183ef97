#pragma once
// What a master-data editor knows of its table: fields, columns and formats,
// load order, style, the blank, built-in, empty and duplicate rules, usage
// queries with their texts, and how rows are read and written.

#include "core/masterdata/WerteZeile.h"
#include "core/model/Eingabezahl.h"
#include "core/model/StandardData.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

class CDb;

// Row-append: "Neu" appends an empty row at once. New slot: behind the last
// row lies an empty slot; what is typed there becomes a row when committed.
enum class EditorStil { Zeilenanhang, NeuePosition };

// Which rows can be neither changed nor deleted: none, those stored under a
// built-in name, those stored as not the user's own (eigene_Def false).
enum class Eingebaut { Keine, NachName, NichtEigene };

// What remains when the last row has been deleted.
enum class NachLetzterZeile { KeineZeile, NeueZeile, NeuePosition };

struct WertelistenFeld
{
    // The column; nullptr for a constant that no column holds (never stored).
    const char* spalte = nullptr;
    // A number shown with one decimal (empty for 0 or less); else a text.
    bool istWert = false;
    // How a refusal names the field (a typed number it cannot take, a typed
    // character the program's files cannot hold).
    const char* name = "";
    // A number: the values it may take.
    Zahlbereich bereich;
    // The value of a column-less field on every row read from the table.
    float konstante = 0;
    // Never typed into (a constant of the regulation, shown for information).
    bool immerNurLesen = false;
    // Shown only while this other field shows something; -1 always.
    int nurMitFeld = -1;
    // The new slot keeps what this field showed for the row before.
    bool bleibtInNeu = false;
    // Locked while the row is used elsewhere (editors that show the use).
    bool sperrtBeiVerwendung = true;
    // The field may hold a blank entry: stored as " ", held and shown as an
    // empty text (the editor shows "<leer>" as the empty field's hint), and
    // never refused as empty.
    bool leerText = false;
    // Tells rows apart: part of the duplicate test. Typing into a field
    // that is not (a device's note) leaves a row as loaded.
    bool vergleichen = true;
};

// One usage query: the last referencing row in id order, as three texts
// (label argument, first and second text argument).
struct Verwendungsabfrage
{
    const char* sql;          // one bound id (?1); code text only
    const char* label;        // may hold %1 for the label argument
    const char* text;         // holds %1 (and %2) for the text arguments
    int textArgumente;        // 0, 1 or 2
    const char* meldung;      // refusal of a delete
    const char* meldungAenderung = nullptr; // refusal of a change; nullptr: changes pass
};

// Where a row is used: the two usage texts and the refusal texts.
struct Verwendung
{
    QString label;
    QString text;
    QString meldung;
    QString meldungAenderung;
};

struct WertelistenTabelle
{
    // ---- storage ----
    const char* tabelle = "";
    const char* idSpalte = "";
    const char* sortierung = "";     // ORDER BY of the load, code text
    bool mitEigeneDef = false;       // the table has eigene_Def
    bool mitDefZtvt = false;         // the table has def_ZTVT_ID
    std::vector<WertelistenFeld> felder;
    int anzahlTexte = 0;             // fields 0 .. anzahlTexte-1 are texts

    // Writers through the database object; false after a failure (shown).
    bool (*aendern)(CDb&, const WerteZeile&) = nullptr;
    bool (*loeschen)(CDb&, int32_t) = nullptr;
    bool (*hinzufuegen)(CDb&, const WerteZeile&) = nullptr;

    // Every id that stored data names in the list (work items, sheets,
    // projects, billing areas, the defaults, other regulation rows): one
    // column of one SELECT, code text only. A new row never takes one of
    // them, so adding a row never changes what stored data names.
    const char* verweise = "";

    // The defaults field that may name a row: set to -1 when the row goes.
    const char* standardSpalte = nullptr;
    int16_t Standard_Data::*standardFeld = nullptr;

    // ---- editing rules ----
    EditorStil stil = EditorStil::NeuePosition;
    Eingebaut eingebaut = Eingebaut::Keine;
    bool (*istEingebauterName)(const QString&) = nullptr;
    NachLetzterZeile nachLetzterZeile = NachLetzterZeile::NeuePosition;
    // The field that must be filled and its message.
    int pflichtFeld = 0;
    const char* leerMeldung = "Das Eingabefeld darf nicht leer sein!\n";
    // Duplicates are looked for among own definitions only.
    bool duplikatNurEigene = false;
    // Scheme texts are brought into their normal form on commit.
    bool schema = false;
    // The use of the shown row is shown and locks it; else it is looked up
    // only when the row is deleted (or a change committed).
    bool zeigtVerwendung = false;
    std::vector<Verwendungsabfrage> verwendung;

    // Every row in the load order (sorted) or in table order; throws
    // DaoException. Blank-text fields read a stored blank as empty.
    std::vector<WerteZeile> Lesen(CDb& db, bool sortiert) const;
    // The first usage query that finds a row; nothing when none does. Throws
    // DaoException.
    std::optional<Verwendung> FindeVerwendung(CDb& db, int32_t id) const;
    // A held row in the form it is stored: a blank entry becomes " ".
    WerteZeile Speicherform(const WerteZeile& zeile) const;
    // Whether a stored row already holds what a held row would write
    // (stored columns only; all forms of the blank entry count as one).
    bool GleichGespeichert(const WerteZeile& gespeichert, const WerteZeile& gehalten) const;
    // The ids stored data names in the list (`verweise`). Throws DaoException.
    std::set<int32_t> Verweise(CDb& db) const;
    // The ids of the built-in rows among the rows as stored, decided by what
    // is stored and never by what a row holds in the editor: regulations by
    // eigene_Def; counter-poles and methods by their stored name, where of
    // rows stored under one built-in name the one with the smallest id is
    // the built-in row (another is an own row an older version let take
    // the name, which the user may change or delete).
    std::set<int32_t> EingebauteIds(const std::vector<WerteZeile>& gespeichert) const;

    int AnzahlWerte() const { return static_cast<int>(felder.size()) - anzahlTexte; }
};

// The hint an editor shows in the empty field of a blank entry. Earlier
// versions stored it as the text of new blank entries.
inline constexpr const char* kLeer = "<leer>";

// Whether the text of a blank-text field is the blank entry: empty or
// blanks only (IstLeererName; stored as " "), or an earlier version's
// "<leer>".
bool IstLeerEintrag(const QString& text);

// A typed number of a field: "," reads as ".", the figure is rounded once
// to the one decimal the field shows (1,15 is 1.2, 12,45 is 12.5), an empty
// text is 0, and 0 or less becomes 0. A text that is no number, or a figure
// outside the field's range, is refused with the message naming the field.
Eingabezahl LeseWert(const WertelistenFeld& feld, const QString& text);
// The value as its one-decimal figure (Vorschriftswert: a stored 1.15
// shows 1.2, as the evaluation computes and prints it); empty for 0 or less.
QString FormatWert(float value);
// Whether two stored values are the same figure.
bool GleicherWert(float a, float b);
// The position names of a scheme, each trimmed, joined by " ; ".
QString NormalizeSchema(const QString& text);
