#include "core/platform/FailureCause.h"

#include <cerrno>
#include <sqlite3.h>

QString EngineFailureLine(int engineCode)
{
    // Extended codes carry the basic code in their low byte. The recordset's
    // own codes (3020 and up) match none of the codes below there.
    switch (engineCode & 0xff) {
    case SQLITE_FULL:
        return QStringLiteral("Der Datenträger ist voll.");
    case SQLITE_READONLY:
        return QStringLiteral("Die Datei ist schreibgeschützt.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Die Datenbank wird von einem anderen Programm benutzt.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("Die Datenbankdatei ist beschädigt.");
    default:
        return {};
    }
}

QString SystemFailureLine(int errorNumber, const QString& folder)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return EngineFailureLine(SQLITE_FULL);
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("Das Verzeichnis %1 ist schreibgeschützt.").arg(folder);
    case EBUSY:
    case ETXTBSY:
        return EngineFailureLine(SQLITE_BUSY);
    default:
        return {};
    }
}
