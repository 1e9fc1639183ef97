/*
 * Writes a measurement sheet and its rows in one database transaction. Store checks the station
 * range, lets Write work on a copy inside RunInTransaction, and only after success takes the copy
 * back, passes its id to the database object and hands out the assigned numbers, then shows the
 * area hint. Write adds or updates the sheet, plans the rows against the stored measurements that
 * LfdNrNeuordnung holds for the work item and has it write them; the sheet gets a new change time
 * only when rows were written.
 */
#include "core/sheet/AufmassSpeicher.h"

#include "core/db/CDb.h"
#include "core/db/CDbTransaction.h"
#include "core/db/AbrBereichHinweis.h"
#include "core/db/LfdNrNeuordnung.h"
#include "core/model/CAufmassblatt.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageBox.h"
#include "core/sheet/AufmassZeilenplan.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The sheet's stored measurements, each with its point.
std::vector<GespeicherteMessung> Gespeichert(const LfdNrBestand& bestand, int32_t aufmassblattId)
{
    std::vector<GespeicherteMessung> gespeichert;
    const LfdNrBestand::Blatt* blatt = bestand.BlattMit(aufmassblattId);
    // A sheet without stored measurements, as a new one is, gives an empty list.
    if (!blatt)
        return gespeichert;
    gespeichert.reserve(blatt->messungen.size());
    for (const LfdNrBestand::Messung& messung : blatt->messungen)
        gespeichert.push_back({&messung.daten, messung.punkt ? &messung.punkt->daten : nullptr});
    return gespeichert;
}

// One of the sheet's stored measurements (in running-number order) has
// this number.
bool IsStored(const std::vector<GespeicherteMessung>& gespeichert, float lfdNr)
{
    // Binary search: the list must be in running-number order, and numbers compare exactly.
    const auto at = std::lower_bound(gespeichert.begin(), gespeichert.end(), lfdNr,
                                     [](const GespeicherteMessung& alt, float n) {
                                         return alt.messung->LfdNr < n;
                                     });
    return at != gespeichert.end() && at->messung->LfdNr == lfdNr;
}

} // namespace

AufmassSpeicher::AufmassSpeicher(CDb& db, int32_t bauleistungId)
    : m_db(db), m_nBauleistungID(bauleistungId)
{
}

bool AufmassSpeicher::Store(CAufmassblatt& blatt, bool neu, const std::vector<CMessung>& zeilen,
                            std::vector<float>* nummern)
{
    // Pre-filled rows, printouts and the evaluation all run from start to end.
    if (blatt.Station_Anfang > blatt.Station_Ende) {
        ShowMessage(QString::fromUtf8("Station-Anfang darf nicht größer als Station-Ende sein!\n"),
                    MsgIcon::Exclamation);
        return false;
    }
    // Write works on a copy, so a failed transaction leaves the caller's sheet untouched,
    // including its id.
    CAufmassblatt geschrieben = blatt;
    std::vector<float> vergeben;
    std::vector<BereichsAufnahme> aufnahmen;
    if (!RunInTransaction(m_db,
                          [&] { return Write(geschrieben, neu, zeilen, vergeben, aufnahmen); })) {
        ShowMessage(QString::fromUtf8("Das Aufmaßblatt konnte nicht bearbeitet werden!"),
                    MsgIcon::Exclamation);
        return false;
    }
    blatt = geschrieben;
    m_db.m_nAufmassblattID = blatt.Aufmassblatt_ID;
    if (nummern)
        *nummern = std::move(vergeben);
    ZeigeBereichsHinweis(m_db, m_nBauleistungID, aufnahmen);
    return true;
}

bool AufmassSpeicher::Write(CAufmassblatt& blatt, bool neu, const std::vector<CMessung>& zeilen,
                            std::vector<float>& nummern, std::vector<BereichsAufnahme>& aufnahmen)
{
    if (neu) {
        blatt.GetSortPosition(m_db, m_nBauleistungID);
        // Write plans and writes the rows under the id the sheet holds after AddAufmassblatt.
        blatt.Aufmassblatt_ID = -1;
        if (!m_db.AddAufmassblatt(blatt))
            return false;
    } else if (!m_db.UpdateAufmassblatt(blatt, false)) {
        return false;
    }

    LfdNrNeuordnung ordnung(m_db, m_nBauleistungID);
    const LfdNrBestand& bestand = ordnung.Bestand();
    const std::vector<GespeicherteMessung> gespeichert = Gespeichert(bestand, blatt.Aufmassblatt_ID);
    std::vector<LfdNrNeuordnung::Zeile> plan =
        PlanAufmassZeilen(blatt.Aufmassblatt_ID, m_nBauleistungID, bestand.absteigend,
                          bestand.positionen, zeilen, gespeichert);
    // Each row is the stored point it was loaded as; a stored point no row
    // is, is gone.
    for (size_t i = 0; i < plan.size(); ++i) {
        // zeilen[i] is read for plan[i], so the plan needs one entry per row, in row order. A
        // loaded number that no longer names a stored measurement of this sheet is dropped, and
        // that row counts as new.
        const std::optional<float>& geladen = zeilen[i].m_geladenAls;
        if (geladen && IsStored(gespeichert, *geladen))
            plan[i].geladenAls = geladen;
    }
    ordnung.SetzeBlatt(blatt.Aufmassblatt_ID, std::move(plan));
    LfdNrNeuordnung::Ergebnis ergebnis;
    if (!ordnung.Schreibe(ergebnis))
        return false;
    nummern = std::move(ergebnis.nummern);
    aufnahmen = std::move(ergebnis.aufnahmen);
    // Nothing was written, so the sheet's change time stays as it was.
    if (!ergebnis.geschrieben)
        return true;
    blatt.geaendert_am = CurrentTime();
    // The second update records the change time within the same transaction.
    return m_db.UpdateAufmassblatt(blatt, true);
}
