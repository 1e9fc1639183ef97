/*
 * Runs the archive export with a wait cursor as its progress indicator, and the archive import
 * with the desktop dialogs, modal to the active window.
 */
#include "gui/exchange/ArchivCommands.h"

#include "core/exchange/CArchivExport.h"
#include "core/exchange/CArchivImport.h"
#include "gui/exchange/CArchivImportDialogs.h"
#include "gui/exchange/WaitCursorIndicator.h"

#include <QApplication>

bool ExportBaumassnahme(CDb& db, int32_t baumassnahmeId)
{
    WaitCursorIndicator cursor;
    return CArchivExport(db, &cursor).Export(baumassnahmeId);
}

int32_t ImportBaumassnahme(CDb& db)
{
    CArchivImportDialogs dialogs(QApplication::activeWindow());
    CArchivImport import(db, dialogs);
    // The id is read from the project record the import stored; a cancelled or failed import gives
    // -1.
    return import.Import() ? import.m_Baumassnahme.Baumassnahme_ID : -1;
}
