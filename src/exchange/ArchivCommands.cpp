/*
 * Entry points for archive exchange of a Baumassnahme. Export runs under a wait cursor; import
 * asks its questions through dialogs parented to the active window and returns the imported ID, or
 * -1 when Import fails.
 */
#include "exchange/ArchivCommands.h"

#include "exchange/CArchivExport.h"
#include "exchange/CArchivImport.h"
#include "exchange/CArchivImportDialogs.h"
#include "exchange/WaitCursorIndicator.h"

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
    return import.Import() ? import.m_Baumassnahme.Baumassnahme_ID : -1;
}
