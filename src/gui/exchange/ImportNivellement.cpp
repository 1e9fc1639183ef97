/*
 * Loads the work item by its ID and lets CImpIList choose and read the levelling files, then runs
 * CNivellementImport on the list with the file time. The result is false when the item cannot be
 * loaded, the dialog is cancelled, or nothing was stored.
 */
#include "gui/exchange/ImportNivellement.h"

#include "gui/app/CWaitCursor.h"
#include "core/db/CDb.h"
#include "gui/exchange/CImpIList.h"
#include "core/exchange/AustauschMeldung.h"
#include "core/exchange/CNivellementImport.h"
#include "core/model/CBauleistung.h"
#include "core/platform/StatusText.h"

bool ImportNivellement(CDb& db, int32_t bauleistungID, QWidget* parent)
{
    CBauleistung bauleistung;
    bauleistung.Bauleistung_ID = bauleistungID;
    if (!db.GetBauleistung(bauleistung))
        return false;
    CImpIList dialog(parent, bauleistung, db, db.m_EbenenCodes);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Without points the codes stay as they were; the import says so.
    if (!dialog.m_Liste.IsEmpty())
        db.m_EbenenCodes = dialog.m_Liste.m_nEbenenCode;
    // Built after the codes are taken over, so the run uses the codes as typed whenever points
    // were read.
    CNivellementImport import(db, db.m_EbenenCodes);
    bool stored = false;
    {
        const CWaitCursor wait;
        stored = import.Run(bauleistungID, dialog.m_Liste, dialog.m_nDateiZeit);
    }
    if (stored)
        ShowStatusText(AustauschMeldung(dialog.m_Dateien, BlattMengen(1, import.GetMesswerte()), "importiert"));
    return stored;
}
