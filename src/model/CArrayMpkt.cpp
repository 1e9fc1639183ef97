/*
 * Stores each measuring point as a new row through SaveEach.
 */
#include "model/CArrayMpkt.h"

#include "db/CDb.h"

bool CArrayMpkt::SaveAll()
{
    return SaveEach([](CDb& db, CMesspunkt& record) { return db.AddMesspunkt(record); });
}
