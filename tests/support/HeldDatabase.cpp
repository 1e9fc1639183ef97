/*
 * Runs the holder program as a child process and waits for its "held" line, so a test knows the
 * hold is in place before it goes on. It also offers helpers that prepare and read a database file
 * through SQLite directly, outside the program's own database classes. LeaveUnfinishedChange
 * starts a writing holder and kills it, so the file needs the table "Probe" from AddProbeRows
 * first.
 */
#include "HeldDatabase.h"

#include <QFile>

#include <sqlite3.h>

HeldDatabase::~HeldDatabase()
{
    // Killing here frees the file's locks even when a test ends early.
    Kill();
}

bool HeldDatabase::Start(const QString& path, Hold how)
{
    m_process.start(QStringLiteral(KORVANEX_DB_HOLDER),
                    {path, how == Hold::Writing ? QStringLiteral("writing") : QStringLiteral("exclusively")});
    if (!m_process.waitForStarted(10000))
        return false;
    // Output may arrive in pieces, so this waits until a whole line is buffered; a holder that
    // exits without printing one ends the wait with false.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(30000))
            return false;
    }
    // Only this exact line counts as holding.
    return m_process.readLine() == "held\n";
}

void HeldDatabase::Kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    // Waiting for the exit lets the system release the locks before the caller touches the file
    // again.
    m_process.waitForFinished(10000);
}

bool LeaveUnfinishedChange(const QString& path)
{
    HeldDatabase other;
    if (!other.Start(path, HeldDatabase::Hold::Writing))
        return false;
    other.Kill();
    // The journal remains only if the holder's transaction had already put pages into the file
    // when it was killed.
    return QFile::exists(path + QStringLiteral("-journal"));
}

namespace {

// Runs `sql` on the database file at `path`; true when it ran.
bool ExecOn(const QString& path, const QByteArray& sql)
{
    sqlite3* db = nullptr;
    const bool ran = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
                         == SQLITE_OK
                     && sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // sqlite3_close accepts the null handle of a failed open, so every path closes alike.
    sqlite3_close(db);
    return ran;
}

} // namespace

bool AddProbeRows(const QString& path, int rows)
{
    // The recursive query counts i from 1 up to `rows` and inserts one row per value.
    return ExecOn(path, QStringLiteral("CREATE TABLE Probe(x INTEGER, text TEXT); "
                                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                       "INSERT INTO Probe SELECT i, printf('%%080d', i) FROM n")
                            .arg(rows)
                            .toUtf8());
}

bool AddMeasurementRows(const QString& path, int rows)
{
    return ExecOn(path, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                       "INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Bemerkungen, Schicht1, Schicht2) "
                                       "SELECT 1, i, '', 4.5, 8.0 FROM n")
                            .arg(rows)
                            .toUtf8());
}

QString ProbeSummary(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    // The text stays "unreadable" when opening, preparing or the first step fails, as while
    // another program holds the file for itself.
    QString summary = QStringLiteral("unreadable");
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT count(*), sum(length(text)) FROM Probe", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        summary = QStringLiteral("%1 rows, %2 characters")
                      .arg(sqlite3_column_int(stmt, 0))
                      .arg(sqlite3_column_int(stmt, 1));
    // sqlite3_finalize accepts a null statement, so this also runs when preparing failed.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return summary;
}
