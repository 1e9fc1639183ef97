/*
 * Stores a work item and its object list in one transaction. When the stored row's flag 16 or
 * LZA_ID differs from the record, the points are renumbered in that same transaction, and the
 * areas the renumbering reports are shown after commit. On failure, the record's id and the
 * current work item are put back.
 */
#include "core/workitem/BauleistungSpeichern.h"

#include "core/db/AbrBereichHinweis.h"
#include "core/db/CDb.h"
#include "core/db/CDbTransaction.h"
#include "core/db/LfdNrNeuordnung.h"
#include "core/model/CBauleistung.h"

#include <vector>

namespace {

// The stored work item goes along the road otherwise than `rec` will.
bool NeueReihenfolge(CDb& db, const CBauleistung& rec)
{
    // A failed read counts as no change, so nothing is renumbered.
    CBauleistung gespeichert;
    gespeichert.Bauleistung_ID = rec.Bauleistung_ID;
    return db.GetBauleistung(gespeichert)
           && (gespeichert.IsFlag16() != rec.IsFlag16() || gespeichert.LZA_ID != rec.LZA_ID);
}

bool NummeriereNeu(CDb& db, int32_t bauleistungId, std::vector<BereichsAufnahme>& aufnahmen)
{
    LfdNrNeuordnung ordnung(db, bauleistungId);
    LfdNrNeuordnung::Ergebnis ergebnis;
    if (!ordnung.Schreibe(ergebnis))
        return false;
    aufnahmen = std::move(ergebnis.aufnahmen);
    return true;
}

} // namespace

bool SpeichereBauleistung(CDb& db, CBauleistung& rec)
{
    const int32_t id = rec.Bauleistung_ID;
    const int32_t current = db.m_nBauleistungID;
    const bool neu = id < 0;
    std::vector<BereichsAufnahme> aufnahmen;
    const bool stored = RunInTransaction(db, [&] {
        // This must be read before the write below, which would otherwise leave the stored row
        // equal to rec.
        const bool neuOrdnen = !neu && NeueReihenfolge(db, rec);
        if (!(neu ? db.AddBauleistung(rec) : db.UpdateBauleistung(rec)))
            return false;
        // The objects are stored under the current work item, which must be
        // this one whoever opened the dialog.
        db.m_nBauleistungID = rec.Bauleistung_ID;
        return db.SaveObjekte() && (!neuOrdnen || NummeriereNeu(db, rec.Bauleistung_ID, aufnahmen));
    });
    if (!stored) {
        // An add may already have given rec an id that the rollback discards.
        rec.Bauleistung_ID = id;
        db.m_nBauleistungID = current;
        return false;
    }
    // A new work item stays current; an existing one hands back whichever work item was current
    // before.
    if (!neu)
        db.m_nBauleistungID = current;
    db.ClearObjekte();
    ZeigeBereichsHinweis(db, rec.Bauleistung_ID, aufnahmen);
    return true;
}
