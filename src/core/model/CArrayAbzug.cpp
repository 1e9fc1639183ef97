/*
 * Stores every deduction record as a new row under its own keys.
 */
#include "core/model/CArrayAbzug.h"

#include "core/db/CDb.h"

bool CArrayAbzug::SaveAll()
{
    return SaveEach([](CDb& db, CAbzugsberechnung& record) { return db.AddAbzugsberechnung(record); });
}
