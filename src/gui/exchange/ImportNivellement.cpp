#include "gui/exchange/ImportNivellement.h"

#include "gui/app/CWaitCursor.h"
#include "core/db/CDb.h"
#include "gui/exchange/CImpIList.h"
#include "core/exchange/CNivellementImport.h"
#include "core/model/CBauleistung.h"

bool ImportNivellement(CDb& db, int32_t bauleistungID, QWidget* parent)
{
    CBauleistung bauleistung;
    bauleistung.Bauleistung_ID = bauleistungID;
    if (!db.GetBauleistung(bauleistung))
        return false;
    CImpIList dialog(parent, bauleistung, db, db.m_EbenenCodes);
    if (dialog.exec() != QDialog::Accepted || dialog.m_Liste.IsEmpty())
        return false;
    db.m_EbenenCodes = dialog.m_Liste.m_nEbenenCode;
    const CWaitCursor wait;
    return CNivellementImport(db, db.m_EbenenCodes).Run(bauleistungID, dialog.m_Liste, dialog.m_nDateiZeit);
}
