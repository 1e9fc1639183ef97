// The schema version check inside CDb::Open: the current schema opens, an
// older one is upgraded when the user agrees (which counts as a change to
// save), anything else fails.

#include "core/db/CDb.h"

#include "core/db/upgrade/SchemaVersion.h"
#include "core/db/upgrade/UpgradeUi.h"

CDb::VersionCheck CDb::CheckSchemaVersion()
{
    switch (CheckSchema(m_db, CurrentUpgradeUi())) {
    case SchemaCheck::Current:
        return VersionCheck::Current;
    case SchemaCheck::Upgraded:
        m_bModified = true;
        return VersionCheck::Current;
    case SchemaCheck::Declined:
        return VersionCheck::Declined;
    case SchemaCheck::Unknown:
        return VersionCheck::Unknown;
    case SchemaCheck::Failed:
        break;
    }
    return VersionCheck::Failed;
}
