/*
 * Readies the report fonts first, then the record-reading statements.
 */
#include "gui/app/IdleWarmUp.h"

#include "core/db/CDb.h"
#include "gui/evaluation/ReportFontWarmUp.h"

void WarmUpWhenIdle(const QWidget& window, CDb& db)
{
    WarmUpReportFonts(window);
    db.PrepareRecordReads();
}
