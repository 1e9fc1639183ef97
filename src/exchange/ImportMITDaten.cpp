/*
 * Lets the user pick MIT data in a file dialog and, once it is accepted, imports the points into
 * the work item under a wait cursor. Cancelling returns a default-constructed result.
 */
#include "exchange/ImportMITDaten.h"

#include "app/CWaitCursor.h"
#include "exchange/CFileDialogImportMIT.h"
#include "model/CBauleistung.h"

CMITDatenImport::Ergebnis ImportMITDaten(CDb& db, CBauleistung& bauleistung, QWidget* parent)
{
    CFileDialogImportMIT dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const CWaitCursor wait;
    return CMITDatenImport(db, bauleistung).Run(dialog.m_bFormatOK, dialog.m_arrPunkte);
}
