/*
 * Stores every object as a new row under its own keys.
 */
#include "core/model/CArrayObj.h"

#include "core/db/CDb.h"

bool CArrayObj::SaveAll()
{
    return SaveEach([](CDb& db, CBLObjekt& record) { return db.AddObjekt(record); });
}
