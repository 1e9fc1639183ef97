#pragma once
// One billing area of a work item: a range of measurement running numbers
// and stations with its own cost centre, items, client and contractor.

#include "core/model/CAG.h"
#include "core/model/CAN.h"

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <utility>

class CDb;

class CAbrBereich
{
public:
    int32_t Bauleistung_ID = -1;
    int16_t AbrBer_ID = -1;
    float LfdNr_von = 0;
    float LfdNr_bis = 0;
    QString Kostenstelle;
    QString OZ1;
    QString OZ2;
    QString OZ3;
    int16_t Auftraggeber_ID = 0;
    int16_t Auftragnehmer_ID = 0;
    QString Bemerkungen;
    qint64 angelegt_am = 0; // seconds since 1970
    qint64 geaendert_am = 0;
    float Station_Anfang = 0;
    float Station_Ende = 0;

    bool operator==(const CAbrBereich&) const = default;

    // The measuring points an area covers: those whose whole running number
    // lies between LfdNr_von and LfdNr_bis, each bound cut to a whole number;
    // bounds stored the wrong way round (an older version could leave them
    // so) are read as the range they span. Both bounds 0 mark an area that
    // covers none: a new one, or one whose points were all deleted (the
    // program numbers points from 1).
    static bool HatPunkte(float von, float bis);
    static bool Umfasst(float von, float bis, int lfdNr);
    // The lowest and the highest whole number of the range.
    static std::pair<int, int> Nummern(float von, float bis);
    bool HatPunkte() const { return HatPunkte(LfdNr_von, LfdNr_bis); }
    bool Umfasst(int lfdNr) const { return Umfasst(LfdNr_von, LfdNr_bis, lfdNr); }
    std::pair<int, int> Nummern() const { return Nummern(LfdNr_von, LfdNr_bis); }

    // The area's client and contractor rows; false only on a database error.
    bool GetAG(CDb& db, CAG& ag) const;
    bool GetAN(CDb& db, CAN& an) const;
};
