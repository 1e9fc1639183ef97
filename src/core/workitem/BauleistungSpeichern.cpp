#include "core/workitem/BauleistungSpeichern.h"

#include "core/db/CDb.h"
#include "core/db/CDbTransaction.h"
#include "core/model/CBauleistung.h"

bool SpeichereBauleistung(CDb& db, CBauleistung& rec)
{
    const int32_t id = rec.Bauleistung_ID;
    const int32_t current = db.m_nBauleistungID;
    const bool neu = id < 0;
    const bool stored = RunInTransaction(db, [&] {
        if (!(neu ? db.AddBauleistung(rec) : db.UpdateBauleistung(rec)))
            return false;
        // The objects are stored under the current work item, which must be
        // this one whoever opened the dialog.
        db.m_nBauleistungID = rec.Bauleistung_ID;
        return db.SaveObjekte();
    });
    if (!stored) {
        rec.Bauleistung_ID = id;
        db.m_nBauleistungID = current;
        return false;
    }
    if (!neu)
        db.m_nBauleistungID = current;
    db.ClearObjekte();
    return true;
}
