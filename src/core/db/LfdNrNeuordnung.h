#pragma once
// One renumbering of a work item in the one order of its running numbers
// (LfdNrOrdnung), inside the caller's transaction: with the rows one sheet
// holds from now on (a store, an import), without a sheet (its delete), or
// with nothing changed but the order itself (the direction or the scheme).
// Every sheet is numbered anew and only what differs is written: a
// measurement or point whose number changes moves, a row whose content
// changes is rewritten at its number, what no row holds any more goes, and
// a point no measurement has stays unless a number is needed for one. When
// anything was written the billing areas follow their points (LfdNrUmzug,
// CDb::MoveAbrBereiche); the areas that took in other points are returned
// for the caller to name once its writes are kept (ZeigeBereichsHinweis).

#include "core/db/AbrBereichHinweis.h"
#include "core/db/LfdNrBestand.h"
#include "core/db/LfdNrOrdnung.h"

#include <cstdint>
#include <optional>
#include <vector>

class CDb;
class CMessung;

class LfdNrNeuordnung
{
public:
    // A row a sheet holds from now on.
    struct Zeile
    {
        // What the measurement and its point hold; the numbers are given
        // here, but for an inserted point's own (a fraction), which it keeps
        // as long as it can.
        Messung_Data messung;
        Messpunkt_Data punkt;
        // The stored measurement of the sheet the row is; none for a new row.
        std::optional<float> geladenAls;

        // A measurement new to the work item (an import), with a point at
        // its station and position.
        static Zeile Neu(const CMessung& messung);
    };

    struct Ergebnis
    {
        // The running numbers of the sheet's rows, in the order they were given.
        std::vector<float> nummern;
        bool geschrieben = false;
        std::vector<BereichsAufnahme> aufnahmen;
    };

    // Reads the work item; throws DaoException.
    LfdNrNeuordnung(CDb& db, int32_t bauleistungId);

    const LfdNrBestand& Bestand() const { return m_bestand; }

    // The rows of the sheet (its row is in the database, a new one too), in
    // the order they stand; they are numbered along the road.
    void SetzeBlatt(int32_t aufmassblattId, std::vector<Zeile> zeilen);
    // The sheet's measurements and the points only they had go.
    void EntferneBlatt(int32_t aufmassblattId);

    // Numbers and writes; throws DaoException. False, with nothing written,
    // after a message that names an inserted point no number is left for.
    bool Schreibe(Ergebnis& ergebnis);

private:
    // A row of the work item after the renumbering.
    struct Ziel
    {
        int32_t blatt = -1;
        float nummer = 0.0f;
        const LfdNrBestand::Messung* alt = nullptr; // a stored row of another sheet
        const Zeile* neu = nullptr;                 // a row of the sheet set
        // For a row of the sheet set: the sheet's stored measurement at its
        // new number, which it is written over.
        const LfdNrBestand::Messung* da = nullptr;
    };

    // Every row of the work item with its new number, sheet after sheet in
    // the order they are numbered; false after the message of Melde.
    bool Nummeriere(std::vector<Ziel>& ziele) const;
    std::vector<Ziel> ZieleDesBlatts(const LfdNrBestand::Blatt* gespeichert, int32_t id) const;
    // Where the rows of one sheet lie, for the order.
    std::vector<OrdnungsZeile> Ordnung(const std::vector<Ziel>& blatt) const;
    void Melde(const Ziel& ziel) const;
    bool SchreibeMessungen(const std::vector<Ziel>& ziele);
    bool SchreibePunkte(const std::vector<Ziel>& ziele);
    bool FolgenBereiche(const std::vector<Ziel>& ziele, std::vector<BereichsAufnahme>& aufnahmen);

    CDb& m_db;
    int32_t m_nBauleistungID;
    LfdNrBestand m_bestand;
    std::optional<int32_t> m_gesetzt;
    std::vector<Zeile> m_zeilen;
    std::optional<int32_t> m_entfernt;
};

// Stores the measurements of a sheet an import made (its row is in the
// database), each with a point at its station and position, numbered in
// the one order; each gets its number, in the same place of `messungen`.
// The areas that took in other points are added to `aufnahmen`. Throws
// DaoException; false after the order's message, nothing written.
bool ImportiereMessungen(CDb& db, int32_t bauleistungId, int32_t aufmassblattId,
                         std::vector<CMessung>& messungen,
                         std::vector<BereichsAufnahme>& aufnahmen);
