/*
 * Stores each element as a new deduction row through SaveEach.
 */
#include "model/CArrayAbzug.h"

#include "db/CDb.h"

bool CArrayAbzug::SaveAll()
{
    return SaveEach([](CDb& db, CAbzugsberechnung& record) { return db.AddAbzugsberechnung(record); });
}
