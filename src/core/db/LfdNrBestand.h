#pragma once
// What a work item holds of running numbers, read in one go before its
// points are numbered anew (LfdNrNeuordnung): its direction and the
// positions of its scheme, its sheets in the order the evaluation reads
// them (by id) with their measurements in running-number order, and its
// points by number.

#include "core/model/CBauleistung.h"
#include "core/model/LZAList.h"
#include "core/model/MessungData.h"
#include "core/model/MesspunktData.h"

#include <cstdint>
#include <vector>

class CDb;

struct LfdNrBestand
{
    struct Punkt
    {
        int64_t rowid = 0;
        Messpunkt_Data daten;
    };
    struct Messung
    {
        int64_t rowid = 0;
        Messung_Data daten;
        // The point with its number; nullptr when there is none.
        const Punkt* punkt = nullptr;
    };
    struct Blatt
    {
        int32_t id = -1;
        std::vector<Messung> messungen;
    };

    CBauleistung bauleistung;
    bool absteigend = false;
    LZAList positionen;
    std::vector<Blatt> blaetter;
    // Ascending numbers (a table key: one point a number).
    std::vector<Punkt> punkte;

    // Reads them; throws DaoException.
    static LfdNrBestand Lesen(CDb& db, int32_t bauleistungId);

    // The point with exactly this number; nullptr when there is none.
    const Punkt* PunktBei(float lfdNr) const;
    // The sheet; nullptr when the work item has none of that id.
    const Blatt* BlattMit(int32_t aufmassblattId) const;
};
