/*
 * Creates projects marked as new and reads the three address lines of their client and contractor
 * through CDb.
 */
#include "core/model/CBaumassnahme.h"

#include "core/db/CDb.h"
#include "core/model/CAG.h"
#include "core/model/CAN.h"

CBaumassnahme::CBaumassnahme()
{
    Baumassnahme_ID = -1;
    Auftraggeber_ID = -1;
    Auftragnehmer_ID = -1;
}

bool CBaumassnahme::GetAGLines(CDb& db, QString& line1, QString& line2, QString& line3) const
{
    CAG ag;
    const bool ok = db.GetAG(ag, Auftraggeber_ID);
    // The lines are copied even when the lookup fails, so callers get whatever the unfilled record
    // holds.
    line1 = ag.AG1;
    line2 = ag.AG2;
    line3 = ag.AG3;
    return ok;
}

bool CBaumassnahme::GetANLines(CDb& db, QString& line1, QString& line2, QString& line3) const
{
    CAN an;
    const bool ok = db.GetAN(an, Auftragnehmer_ID);
    line1 = an.AN1;
    line2 = an.AN2;
    line3 = an.AN3;
    return ok;
}
