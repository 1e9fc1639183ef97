/*
 * Stores each object as a new row through SaveEach.
 */
#include "model/CArrayObj.h"

#include "db/CDb.h"

bool CArrayObj::SaveAll()
{
    return SaveEach([](CDb& db, CBLObjekt& record) { return db.AddObjekt(record); });
}
