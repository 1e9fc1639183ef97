/*
 * Stores every measuring point as a new row under its own keys.
 */
#include "core/model/CArrayMpkt.h"

#include "core/db/CDb.h"

bool CArrayMpkt::SaveAll()
{
    return SaveEach([](CDb& db, CMesspunkt& record) { return db.AddMesspunkt(record); });
}
