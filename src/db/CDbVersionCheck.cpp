// The schema version check inside CDb::Open: the current schema "4.0" opens,
// anything else fails.

#include "db/CDb.h"

#include "db/CTable_Version.h"

CDb::VersionCheck CDb::CheckSchemaVersion()
{
    CTable_Version version(m_db);
    version.Open();
    version.MoveFirst();
    if (version.IsEOF())
        return VersionCheck::Failed;
    return version.VersNr == QLatin1String("4.0") ? VersionCheck::Current : VersionCheck::Failed;
}
