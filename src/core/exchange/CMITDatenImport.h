#pragma once
// Imports the chosen readings of a device file into a stored work item: one
// new measurement sheet per place, one measurement per station and position
// with the depths in the series of their layer codes, and the work item's
// station range widened to the readings (with profile numbers to the whole
// numbers around them), its first or last object with it.
// The whole import is one transaction: a failed write leaves the database
// as it was.

#include "core/db/AbrBereichHinweis.h"
#include "core/model/CArrayME.h"
#include "core/model/CArrayMITPkt.h"
#include "core/model/CBauleistung.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class CAufmassblatt;
class CDb;

class CMITDatenImport
{
public:
    // What the work-item dialog must show again afterwards.
    struct Ergebnis
    {
        int nBlaetter = 0;              // sheets stored
        bool bStationGeaendert = false; // the work item's range was widened and stored
        int nMesswerte = 0;             // measurements stored
    };

    // `bauleistung` is the work item the dialog edits, already stored (its
    // Bauleistung_ID is valid); its range is widened in place and put back
    // when the import fails. Neither is owned.
    CMITDatenImport(CDb& db, CBauleistung& bauleistung);

    // Imports the selected readings (every reading when none is selected)
    // place by place in file order; handled readings end unselected.
    // `formatOK` says whether the chosen file is a device file with sound
    // readings; `fehler` is the reader's refusal of it (CMITDatei::Fehler),
    // empty for a file that is no device file at all. Tells the user about
    // a refused or foreign file, an empty file, a widened range, a range
    // that would need a station the fields cannot hold (nothing is kept) and
    // readings without a series; a failed write is shown by CDb and nothing
    // is kept.
    // The objects of the work item are left in CDb's object list.
    Ergebnis Run(bool formatOK, const QString& fehler, CArrayMITPkt& punkte);

private:
    using Reihen = std::array<uint8_t, 5>; // layer mask of series 1..5, 0 = none

    struct Ort
    {
        QString m_strName;
        std::vector<CMITPunkt*> m_Punkte; // selected readings of the place, file order
    };

    static std::vector<Ort> GroupByOrt(CArrayMITPkt& punkte);
    bool ImportOrt(const Ort& ort);
    Reihen FindReihen(const Ort& ort) const;
    // The sheet remark and range; widens the work item's range. False when
    // the widened range lies beyond what the station fields hold.
    bool ScanOrt(const Ort& ort, QString& bemerkung, float& von, float& bis, Reihen& reihen);
    bool BereichPasst();
    // The measurements of the place's readings that have a position and a
    // series; counts the readings without a series.
    CArrayME CollectMessungen(const Ort& ort, const Reihen& reihen, int32_t aufmassblattID);
    bool StoreMessungen(const Ort& ort, const Reihen& reihen, const CAufmassblatt& blatt);
    // Moves the first object's start and the last object's end out to a
    // widened range, so that the objects cover it as the work-item dialog
    // requires; notes the objects moved.
    bool WidenObjekte();
    QString StationMeldung() const;

    CDb& m_db;
    CBauleistung& m_Bauleistung;
    CBauleistung m_gespeichert; // the work item as stored when the import began
    bool m_bStationGeaendert = false;
    QString m_strBereichAbgelehnt; // the refusal of a range the fields cannot hold
    int m_nBlaetter = 0;
    int m_nMesswerte = 0;
    int m_nOhneReihe = 0; // readings with a position but no series
    std::vector<int> m_erweiterteObjekte; // positions in CDb's object list
    std::vector<BereichsAufnahme> m_aufnahmen; // billing areas that took in other points
};
