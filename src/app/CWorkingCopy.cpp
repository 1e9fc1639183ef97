#include "app/CWorkingCopy.h"

#include "platform/MessageBox.h"

#include <QDateTime>
#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

// Flushes a file or folder to the disk; false when the system refuses.
bool SyncPath(const QString& path, bool folder)
{
    const int fd = ::open(Native(path).constData(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDWR);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Replaces target atomically when it exists.
bool RenameOver(const QString& from, const QString& to)
{
    return std::rename(Native(from).constData(), Native(to).constData()) == 0;
}

enum class Kept { Linked, Renamed, Failed };

// Makes the main file also "old.mdb": a hard link keeps the main file in
// place until the new one replaces it; where links are not to be had, a rename.
Kept KeepAsOld(const QString& main, const QString& old)
{
    if (::link(Native(main).constData(), Native(old).constData()) == 0)
        return Kept::Linked;
    return RenameOver(main, old) ? Kept::Renamed : Kept::Failed;
}

bool RemoveIfPresent(const QString& path)
{
    return !QFile::exists(path) || QFile::remove(path);
}

// SQLite's online backup: a consistent copy of an open database, page by page.
bool BackupTo(sqlite3* source, const QString& path)
{
    sqlite3* target = nullptr;
    int rc = sqlite3_open_v2(Native(path).constData(), &target,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
        if (backup) {
            sqlite3_backup_step(backup, -1);
            rc = sqlite3_backup_finish(backup);
        } else {
            rc = sqlite3_errcode(target);
        }
    }
    const int closeRc = sqlite3_close(target);
    return rc == SQLITE_OK && closeRc == SQLITE_OK && SyncPath(path, false);
}

void ShowSaveFailed()
{
    ShowMessage(QStringLiteral("Die Datenbank konnte nicht gespeichert werden!\n"), MsgIcon::Stop);
}

} // namespace

CWorkingCopy::CWorkingCopy(QString folder)
    : m_folder(std::move(folder))
{
}

QString CWorkingCopy::Path(const QString& name) const
{
    return m_folder + QLatin1Char('/') + name;
}

QString CWorkingCopy::MainPath() const { return Path(QStringLiteral("Korvanex.mdb")); }
QString CWorkingCopy::TempPath() const { return Path(QStringLiteral("temp.mdb")); }
QString CWorkingCopy::OldPath() const { return Path(QStringLiteral("old.mdb")); }
QString CWorkingCopy::NewPath() const { return Path(QStringLiteral("new.mdb")); }

bool CWorkingCopy::CreateFromMain() const
{
    if (QFile::exists(TempPath()))
        return false;
    // A copy cut short by a crash must never pass for a working copy; the
    // copy is synced before it takes the name (QFile::copy flushes its file
    // before linking it in), and one lost with the power anyway is set aside
    // at the next start when it holds no tables.
    const QString part = Path(QStringLiteral("temp.mdb.part"));
    // A journal without its database would be rolled back into the new copy.
    if (RemoveIfPresent(TempPath() + QStringLiteral("-journal")) && RemoveIfPresent(part)
        && QFile::copy(MainPath(), part) && RenameOver(part, TempPath()))
        return true;
    QFile::remove(part);
    return false;
}

bool CWorkingCopy::Save(sqlite3* openDatabase) const
{
    if (!WriteNewFile(openDatabase) || !ReplaceMainFile()) {
        QFile::remove(NewPath());
        ShowSaveFailed();
        return false;
    }
    SyncPath(m_folder, true);
    return true;
}

bool CWorkingCopy::WriteNewFile(sqlite3* openDatabase) const
{
    const QString fresh = NewPath();
    // A journal left by a save cut short would be rolled into the new file.
    return openDatabase && RemoveIfPresent(fresh + QStringLiteral("-journal")) && RemoveIfPresent(fresh)
           && BackupTo(openDatabase, fresh);
}

bool CWorkingCopy::ReplaceMainFile() const
{
    Kept kept = Kept::Failed;
    if (QFile::exists(MainPath())) {
        // A missing "old.mdb" is the rule; one that cannot go makes keeping fail.
        QFile::remove(OldPath());
        kept = KeepAsOld(MainPath(), OldPath());
        if (kept == Kept::Failed) {
            ShowMessage(QStringLiteral("Datei ") + MainPath() + QStringLiteral(" kann nicht umbenannt werden!"),
                        MsgIcon::Stop);
            return false;
        }
    }
    if (RenameOver(NewPath(), MainPath()))
        return true;
    if (kept == Kept::Renamed)
        RenameOver(OldPath(), MainPath());
    return false;
}

bool CWorkingCopy::TempHoldsTables() const
{
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    bool tables = false;
    if (sqlite3_open_v2(Native(TempPath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        tables = sqlite3_column_int(stmt, 0) > 0;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return tables;
}

QString CWorkingCopy::MoveAside(qint64 now) const
{
    const QString stamp =
        QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString target = Path(QStringLiteral("temp_%1.mdb").arg(stamp));
    for (int n = 2; QFile::exists(target); ++n)
        target = Path(QStringLiteral("temp_%1_%2.mdb").arg(stamp).arg(n));
    return QFile::rename(TempPath(), target) ? target : QString();
}

bool CWorkingCopy::RemoveWorkingCopy() const
{
    if (RemoveIfPresent(TempPath()))
        return true;
    ShowMessage(QStringLiteral("Datei ") + TempPath() + QStringLiteral(" konnte nicht gelöscht werden!"),
                MsgIcon::Exclamation);
    return false;
}
