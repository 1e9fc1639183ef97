/*
 * Turns database-engine result codes and system errno values into one German line for the user,
 * with the engine's or system's own text as the fallback. EngineFailureLine is the base table, and
 * SystemFailureLine reuses it for a full disk and for a file in use, so both kinds of failure read
 * alike. EngineFailureGermanLine tries the engine code first and then the system errno the engine
 * records beneath it. EngineFailureCause adds the engine's English text as the last resort, so its
 * answer is never empty.
 */
#include "core/platform/FailureCause.h"

#include <cerrno>
#include <cstring>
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

bool IsAccessFailureCode(int engineCode)
{
    // The low byte reduces an extended code to its basic one, so every extended I/O error counts
    // as SQLITE_IOERR.
    switch (engineCode & 0xff) {
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
        return true;
    default:
        return false;
    }
}

QString HeldByAnotherProgramLine(const QString& path)
{
    return QStringLiteral("Die Datenbank %1 wird von einem anderen Programm benutzt.").arg(path);
}

QString WithEngineFinding(const QString& text, const QString& finding)
{
    // The result is "text", a newline, then "(finding)".
    return finding.isEmpty() ? text : text + QStringLiteral("\n(") + finding + u')';
}

QString SystemFailureLine(int errorNumber, const QString& folder)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        // Both a full disk and an exhausted quota share the engine's full-disk wording.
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

QString SystemFailureCause(int errorNumber, const QString& folder)
{
    const QString line = SystemFailureLine(errorNumber, folder);
    // strerror answers in the locale's encoding, hence fromLocal8Bit.
    return line.isEmpty() ? QString::fromLocal8Bit(std::strerror(errorNumber)) : line;
}

QString EngineFailureGermanLine(sqlite3* db, int engineCode, const QString& folder)
{
    QString line = EngineFailureLine(engineCode);
    // Without a connection there is no recorded system errno, so only the code is used.
    if (line.isEmpty() && db)
        line = SystemFailureLine(sqlite3_system_errno(db), folder);
    return line;
}

QString EngineFailureCause(sqlite3* db, int engineCode, const QString& folder)
{
    QString line = EngineFailureGermanLine(db, engineCode, folder);
    if (line.isEmpty())
        line = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(engineCode));
    return line;
}
