/*
 * Runs the device-file dialog; when it is accepted, hands its format result, refusal text and
 * readings to CMITDatenImport under a wait cursor. A status line names the file and the amounts
 * only when a sheet was made. A cancel returns a default result.
 */
#include "gui/exchange/ImportMITDaten.h"

#include "gui/app/CWaitCursor.h"
#include "gui/exchange/CFileDialogImportMIT.h"
#include "core/exchange/AustauschMeldung.h"
#include "core/model/CBauleistung.h"
#include "core/platform/StatusText.h"

CMITDatenImport::Ergebnis ImportMITDaten(CDb& db, CBauleistung& bauleistung, QWidget* parent)
{
    CFileDialogImportMIT dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    CMITDatenImport::Ergebnis ergebnis;
    {
        const CWaitCursor wait;
        ergebnis = CMITDatenImport(db, bauleistung).Run(dialog.m_bFormatOK, dialog.m_strFehler, dialog.m_arrPunkte);
    }
    if (ergebnis.nBlaetter > 0)
        ShowStatusText(AustauschMeldung({dialog.m_strPfad}, BlattMengen(ergebnis.nBlaetter, ergebnis.nMesswerte),
                                        "importiert"));
    return ergebnis;
}
