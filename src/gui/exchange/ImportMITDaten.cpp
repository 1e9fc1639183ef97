#include "gui/exchange/ImportMITDaten.h"

#include "gui/app/CWaitCursor.h"
#include "gui/exchange/CFileDialogImportMIT.h"
#include "core/model/CBauleistung.h"

CMITDatenImport::Ergebnis ImportMITDaten(CDb& db, CBauleistung& bauleistung, QWidget* parent)
{
    CFileDialogImportMIT dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const CWaitCursor wait;
    return CMITDatenImport(db, bauleistung).Run(dialog.m_bFormatOK, dialog.m_arrPunkte);
}
