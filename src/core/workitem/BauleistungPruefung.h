#pragma once
// The checks that confirming the work-item dialog runs, in their fixed
// order, and the copy of the checked entries into the work-item record. The
// first failed check gives its message and the field to focus; nothing is
// written to the database here.

#include "core/model/CBauleistung.h"
#include "core/model/Eingabezahl.h"

#include <QString>

#include <array>

class CDb;

// Layers in the order of the target checks.
enum BauleistungSchicht { kSchichtDS = 0, kSchichtBS, kSchichtTS1, kSchichtTS2, kSchichtFS };

// The digits a target thickness field keeps.
inline constexpr int kSollStellen = CBauleistung::kSollStellen;
// The spacing: whole metres in a 16-bit column; 0 is none.
inline constexpr Zahlbereich kStationsabstand{0.0, 32768.0, false,
                                              "mindestens 0 und kleiner als 32.768 m"};

// The dialog's entries as the checks read them: texts as shown, list
// choices as item data (-1: nothing selected).
struct BauleistungEingaben
{
    QString name;
    int lzaId = -1;
    QString anfang;
    QString ende;
    QString abstand;
    std::array<int, 5> mischung{-1, -1, -1, -1, -1}; // by BauleistungSchicht
    std::array<QString, 5> soll;                     // by BauleistungSchicht
    QString rautiefe;
    bool absteigend = false;
};

// The field a failed check puts the focus on.
enum class BauleistungFeld {
    Keins, Name, Schema, Anfang, Ende, Abstand, Rautiefe, SollDS, SollBS, SollTS1, SollTS2, SollFS
};

class BauleistungPruefung
{
public:
    explicit BauleistungPruefung(CDb& db) : m_db(db) {}

    // Runs every check on the entries and copies them into rec, whose
    // Baumassnahme_ID, ProfilNr, PlusNotation, regulations and objects (the
    // database's object list) the checks read. `neu`: a work item not yet
    // stored; `gespeicherterName`: the name it has in the database. Start
    // and end texts are swapped when the end lies before the start. False at
    // the first failed check: Meldung() then holds its text (empty when an
    // engine failure was already shown) and Feld() the field to focus.
    bool Pruefen(BauleistungEingaben& eingaben, CBauleistung& rec, bool neu,
                 const QString& gespeicherterName);

    // The station range against the work item's measuring points (only an
    // existing one has any) and the object list, which must cover it
    // without gap or overlap. Swaps the texts of a reversed range.
    bool CheckStationRange(BauleistungEingaben& eingaben, const CBauleistung& rec, bool neu);

    const QString& Meldung() const { return m_meldung; }
    BauleistungFeld Feld() const { return m_feld; }

private:
    bool Fail(const QString& meldung, BauleistungFeld feld = BauleistungFeld::Keins);
    bool CheckName(const QString& name, const CBauleistung& rec, bool neu,
                   const QString& gespeicherterName);
    // Stations and spacing are numbers their fields hold.
    bool CheckZahlen(const BauleistungEingaben& eingaben, bool profilNr);
    bool CheckVorschriften(const CBauleistung& rec);
    bool CheckMesspunkte(float anfang, float ende, const CBauleistung& rec);
    bool CheckObjekte(float anfang, float ende, const CBauleistung& rec);
    void TakeMischungen(const BauleistungEingaben& eingaben, CBauleistung& rec) const;
    bool CheckSoll(const BauleistungEingaben& eingaben, const CBauleistung& rec);
    static void TakeSoll(const BauleistungEingaben& eingaben, CBauleistung& rec);

    CDb& m_db;
    QString m_meldung;
    BauleistungFeld m_feld = BauleistungFeld::Keins;
};
