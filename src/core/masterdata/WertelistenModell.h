#pragma once
// The rows of one master-data table while its editor is open: current row or
// new slot, commit, validation, free id, delete with its checks, the state of
// the controls and the write-back in one transaction.

#include "core/masterdata/WertelistenTabelle.h"

#include <QStringList>

#include <map>
#include <set>
#include <vector>

class CDb;

// How an edit of the form is offered.
enum class FeldModus { Bearbeitbar, NurLesen, Gesperrt };

// The enabling of the controls, set after every move, New and delete.
struct Steuerzustand
{
    bool erster = false;
    bool voriger = false;
    bool naechster = false;
    bool letzter = false;
    bool loeschen = false;
    std::vector<FeldModus> felder;
    QString verwendungLabel;
    QString verwendungText;
};

class WertelistenModell
{
public:
    WertelistenModell(CDb& db, WertelistenTabelle tabelle);

    const WertelistenTabelle& Tabelle() const { return m_tabelle; }
    CDb& Db() const { return m_db; }

    // Reads the table in its load order and shows the first row (row-append
    // editors append an empty row to an empty table, which is no row until
    // it is typed in or "Neu" is pressed on it; new-slot editors start in the
    // new slot). False after an engine failure (shown): nothing is held.
    bool LoadFromDb();

    const std::vector<WerteZeile>& Zeilen() const { return m_zeilen; }
    int GetCurrent() const { return m_nCurrent; }
    int GetLastIndex() const { return static_cast<int>(m_zeilen.size()) - 1; }
    bool IsNewSlot() const;
    // The held row shown; nullptr in the new slot and without a row.
    const WerteZeile* CurrentRow() const;
    // A row the table stores as built in (never one made in the editor).
    bool IstEingebaut(const WerteZeile& zeile) const;
    // The empty row a row-append editor appended itself to an empty list,
    // untouched: never refused, never written.
    bool IsPlatzhalter(const WerteZeile& zeile) const;

    // The texts the fields show, in field order.
    const QStringList& Anzeige() const { return m_anzeige; }
    const Steuerzustand& Zustand() const { return m_zustand; }

    // Takes over the typed texts of all fields (field order). A text equal
    // to what the field showed changes nothing, so an untouched number keeps
    // its exact value. Built-in rows, read-only fields and the locked fields
    // of a used row take nothing; in the new slot anything typed appends a
    // row with the free id. Afterwards the fields show the row again
    // in normal form (numbers with one decimal, schemes with " ; "). A
    // number the field refuses (no number, or out of its range) and a text
    // with a character the program's files cannot hold are not taken and
    // stay shown as typed; Validate then refuses the row.
    void Commit(const QStringList& eingaben);

    // Whether the shown row may be left: shows the refusal of a number or a
    // text not taken, the empty-field or duplicate message and returns
    // false. GetFehlerFeld then names the field to focus (a duplicate: the
    // first field that tells rows apart; -1 when nothing was refused). A row
    // as loaded (neither new nor typed in) is never refused as empty, and a
    // row that shows what another shows is a duplicate unless both are as
    // loaded: rows an older version stored so can be stepped over. A field
    // that tells no rows apart (a device's note) leaves a row as loaded.
    bool Validate();
    int GetFehlerFeld() const { return m_nFehlerFeld; }

    // The smallest id from 0 upward that no held row has and no stored data
    // names (Verweise); -1 when every 16-bit id is taken.
    int GetFreeId() const;

    // Navigation after validation; false when validation failed or there is
    // nowhere to go.
    bool First();
    bool Prev();
    bool Next();
    bool Last();
    // After validation: row-append editors append an empty row and show it,
    // new-slot editors move to the new slot.
    bool New();
    // Deletes the shown row after the question and the usage check (the
    // order of the two is the editor style's); built-in rows and the new
    // slot are never deleted. True when the row was removed.
    bool Delete();

    // Writes the held rows back in one transaction: changed rows updated,
    // rows no longer held deleted (defaults naming them set to none), new
    // rows added. On failure everything is rolled back, the failure has been
    // shown, the modified flag is as before and the rows stay held. Nothing
    // is written while a refused number or text is shown.
    bool SaveToDb();

private:
    bool MoveTo(int index);
    void ShowFirst();
    bool AddNew();
    void AddPlatzhalter();
    void EnterNewSlot();
    void ShowCurrent();
    void UpdateZustand();
    QStringList AnzeigeFuer(const WerteZeile& zeile) const;
    QStringList AnzeigeNeu() const;
    void TakeIntoRow(WerteZeile& zeile, const QStringList& felder);
    // A typed text as the row holds it: schemes in normal form, a blank
    // entry empty.
    QString TypedText(int feld, const QString& text) const;
    bool AppendFromNewSlot(const QStringList& felder);
    // Something typed into the new slot: a text not of blanks only, or a
    // figure other than the one the slot shows.
    bool NeuGetippt(const QStringList& felder) const;
    // A typed text the program's files can hold.
    static bool Schreibbar(const QString& text);
    // Keeps the field's text as refused, or forgets its refusal when it was
    // read (`gelesen`); gives `gelesen`.
    bool TakeRefusal(int feld, const QString& text, bool gelesen);
    // Why the field's refused text was not taken.
    QString Ablehnung(int feld, const QString& text) const;
    // Another held row shows the same, and one of the two is typed in.
    bool IsDuplicate(const WerteZeile& zeile) const;
    // A new row, or one that no longer shows what it showed when loaded in
    // a field that tells rows apart.
    bool IsGetippt(const WerteZeile& zeile) const;
    // The fields that tell rows apart show the same.
    bool ZeigtGleich(const WerteZeile& a, const WerteZeile& b) const;
    bool Used(int32_t id, Verwendung& verwendung) const;
    bool WriteBack(std::vector<int32_t>& geloescht);
    void ForgetDefaults(const std::vector<int32_t>& geloescht);

    CDb& m_db;
    WertelistenTabelle m_tabelle;
    std::vector<WerteZeile> m_zeilen;
    // The rows as loaded, by id; a deleted row leaves it.
    std::map<int32_t, WerteZeile> m_geladen;
    // The ids of the built-in rows as loaded.
    std::set<int32_t> m_eingebaut;
    // The ids stored data names, which no new row takes.
    std::set<int32_t> m_verweise;
    // The id of the untouched row appended to an empty list; -1: none.
    int32_t m_nPlatzhalter = -1;
    int m_nCurrent = -1;
    QStringList m_anzeige;
    Steuerzustand m_zustand;
    // The shown row is used elsewhere (editors that show the use).
    bool m_bVerwendet = false;
    int m_nFehlerFeld = -1;
    // The texts of refused numbers and texts by field, shown until corrected.
    std::map<int, QString> m_abgelehnt;
};
