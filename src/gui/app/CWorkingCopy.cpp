#include "gui/app/CWorkingCopy.h"

#include "core/platform/FailureCause.h"
#include "core/platform/MessageBox.h"

#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace {

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

// Flushes an open file or folder to the disk and closes it; 0 or the errno.
int SyncAndClose(int fd)
{
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    const int closed = ::close(fd) == 0 ? 0 : errno;
    return synced ? synced : closed;
}

int SyncPath(const QString& path, bool folder)
{
    const int fd = ::open(Native(path).constData(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDWR);
    return fd < 0 ? errno : SyncAndClose(fd);
}

// Writes all of `data` to the file; 0 or the errno.
int WriteAll(int fd, const char* data, size_t size)
{
    for (size_t done = 0; done < size;) {
        const ssize_t put = ::write(fd, data + done, size - done);
        if (put < 0)
            return errno;
        done += static_cast<size_t>(put);
    }
    return 0;
}

// A new file of the user's default mode; the descriptor, or -1 with errno.
int CreateNew(const QString& path)
{
    return ::open(Native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

// The file to write over from its start, made when it is not there.
int OpenForWriting(const QString& path)
{
    return ::open(Native(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
}

constexpr size_t kCopyChunk = size_t{1} << 20;

// Copies `from` into the new file `to` and syncs it; 0 or the errno.
int CopySynced(const QString& from, const QString& to)
{
    const int in = ::open(Native(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    const int out = CreateNew(to);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return error;
    }
    std::vector<char> buffer(kCopyChunk);
    int error = 0;
    for (ssize_t got; !error && (got = ::read(in, buffer.data(), buffer.size())) != 0;)
        error = got < 0 ? errno : WriteAll(out, buffer.data(), static_cast<size_t>(got));
    ::close(in);
    const int closed = SyncAndClose(out);
    return error ? error : closed;
}

// Replaces target atomically when it exists; 0 or the errno.
int RenameOver(const QString& from, const QString& to)
{
    return std::rename(Native(from).constData(), Native(to).constData()) == 0 ? 0 : errno;
}

// Gives `from` the name `to` when it is a file of its own that may be written
// over: no other name shares it (after a crash between keeping and renaming,
// "old.mdb" is the main file itself) and it is writable.
bool RenameIfOwnFile(const QString& from, const QString& to)
{
    struct stat info {};
    const QByteArray path = Native(from);
    return ::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1
           && ::access(path.constData(), W_OK) == 0 && RenameOver(from, to) == 0;
}

// 0 when the file is gone (or never was), else the errno.
int RemoveIfPresent(const QString& path)
{
    return ::unlink(Native(path).constData()) == 0 || errno == ENOENT ? 0 : errno;
}

enum class Kept { Linked, Renamed, Failed };

// Makes the main file also "old.mdb": a hard link keeps the main file in
// place until the new one replaces it; where links are not to be had, a rename.
Kept KeepAsOld(const QString& main, const QString& old, int& error)
{
    if (::link(Native(main).constData(), Native(old).constData()) == 0)
        return Kept::Linked;
    error = RenameOver(main, old);
    return error ? Kept::Failed : Kept::Renamed;
}

// Why a system call on a file of the folder failed, in German where there is
// a German line for it, else in the system's words.
QString SystemCause(int error, const QString& folder)
{
    const QString line = SystemFailureLine(error, folder);
    return line.isEmpty() ? QString::fromLocal8Bit(std::strerror(error)) : line;
}

// Why an engine call failed: its German line, the system's reason beneath it,
// or the engine's own text.
QString EngineCause(sqlite3* db, int rc, const QString& folder)
{
    QString line = EngineFailureLine(rc);
    if (line.isEmpty() && db)
        line = SystemFailureLine(sqlite3_system_errno(db), folder);
    if (line.isEmpty())
        line = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return line;
}

// The committed state of the open database, copied byte for byte through the
// engine's own handle of its file. Between transactions the file holds
// exactly that state: every commit is written and synced before it returns.
// The engine's handle keeps the engine's lock on the file, which a second
// handle of this process would free when it is closed. The file at `path` is
// nobody else's until it is renamed into place, so it needs no journal: it is
// written over in one go and synced once. A crash before that leaves only a
// torn "new.mdb", never a torn main file.
bool CopyCommitted(sqlite3* source, const QString& path, const QString& folder, QString& cause)
{
    if (!sqlite3_get_autocommit(source)) {
        cause = QStringLiteral("Eine Änderung an der Datenbank ist noch nicht abgeschlossen.");
        return false;
    }
    sqlite3_file* file = nullptr;
    int rc = sqlite3_file_control(source, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    sqlite3_int64 size = 0;
    if (rc == SQLITE_OK)
        rc = file && file->pMethods ? file->pMethods->xFileSize(file, &size) : SQLITE_MISUSE;
    if (rc != SQLITE_OK) {
        cause = EngineCause(source, rc, folder);
        return false;
    }
    const int out = OpenForWriting(path);
    if (out < 0) {
        cause = SystemCause(errno, folder);
        return false;
    }
    std::vector<char> buffer(kCopyChunk);
    int error = 0;
    for (sqlite3_int64 offset = 0; offset < size && rc == SQLITE_OK && !error;) {
        const int chunk = static_cast<int>(std::min<sqlite3_int64>(kCopyChunk, size - offset));
        rc = file->pMethods->xRead(file, buffer.data(), chunk, offset);
        if (rc == SQLITE_OK)
            error = WriteAll(out, buffer.data(), static_cast<size_t>(chunk));
        offset += chunk;
    }
    // A file written over keeps no tail of its former contents.
    if (rc == SQLITE_OK && !error && ::ftruncate(out, size) != 0)
        error = errno;
    const int synced = SyncAndClose(out);
    if (rc != SQLITE_OK)
        cause = EngineCause(source, rc, folder);
    else if (error || synced)
        cause = SystemCause(error ? error : synced, folder);
    return rc == SQLITE_OK && !error && !synced;
}

void ShowSaveFailed(const QString& cause)
{
    ShowMessage(QStringLiteral("Die Datenbank konnte nicht gespeichert werden!\n") + cause, MsgIcon::Stop);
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
    // A copy cut short by a crash must never pass for a working copy: it is
    // synced before it takes the name, and one lost with the power anyway is
    // set aside at the next start when it holds no tables.
    const QString part = Path(QStringLiteral("temp.mdb.part"));
    // A journal without its database would be rolled back into the new copy.
    if (RemoveIfPresent(TempPath() + QStringLiteral("-journal")) == 0 && RemoveIfPresent(part) == 0
        && CopySynced(MainPath(), part) == 0 && RenameOver(part, TempPath()) == 0)
        return true;
    RemoveIfPresent(part);
    return false;
}

bool CWorkingCopy::Save(sqlite3* openDatabase) const
{
    QString cause;
    const bool mainExists = QFile::exists(MainPath());
    if (!WriteNewFile(openDatabase, mainExists, cause) || !ReplaceMainFile(mainExists, cause)) {
        DiscardNewFile();
        ShowSaveFailed(cause);
        return false;
    }
    SyncPath(m_folder, true);
    return true;
}

bool CWorkingCopy::WriteNewFile(sqlite3* openDatabase, bool dropOld, QString& cause) const
{
    if (!openDatabase) {
        cause = QStringLiteral("Die Datenbank ist nicht geöffnet.");
        return false;
    }
    // What a save cut short left goes first: a journal would be rolled into
    // the new file.
    for (const QString& path : {NewPath() + QStringLiteral("-journal"), NewPath()}) {
        if (const int error = RemoveIfPresent(path)) {
            cause = SystemCause(error, m_folder);
            return false;
        }
    }
    // The state before the last save makes room first, while the main file
    // stays whole: its file becomes the new one and is written over, which
    // spares freeing its space and finding it again (on a nearly full disk
    // that decides whether the save can succeed). Without a main file
    // "old.mdb" is the last saved state and stays.
    if (dropOld && !RenameIfOwnFile(OldPath(), NewPath()))
        RemoveIfPresent(OldPath());
    return CopyCommitted(openDatabase, NewPath(), m_folder, cause);
}

bool CWorkingCopy::ReplaceMainFile(bool mainExists, QString& cause) const
{
    Kept kept = Kept::Failed;
    if (mainExists) {
        // An "old.mdb" that could not be removed makes keeping fail.
        int error = 0;
        kept = KeepAsOld(MainPath(), OldPath(), error);
        if (kept == Kept::Failed) {
            ShowMessage(QStringLiteral("Datei ") + MainPath() + QStringLiteral(" kann nicht umbenannt werden!"),
                        MsgIcon::Stop);
            cause = SystemCause(error, m_folder);
            return false;
        }
    }
    const int error = RenameOver(NewPath(), MainPath());
    if (!error)
        return true;
    cause = SystemCause(error, m_folder);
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
    if (RemoveIfPresent(TempPath()) == 0)
        return true;
    ShowMessage(QStringLiteral("Datei ") + TempPath() + QStringLiteral(" konnte nicht gelöscht werden!"),
                MsgIcon::Exclamation);
    return false;
}

void CWorkingCopy::DiscardWorkingCopy() const
{
    RemoveIfPresent(TempPath() + QStringLiteral("-journal"));
    RemoveIfPresent(TempPath());
}

void CWorkingCopy::DiscardNewFile() const
{
    RemoveIfPresent(NewPath() + QStringLiteral("-journal"));
    RemoveIfPresent(NewPath());
}

bool CWorkingCopy::PutInPlace(const QString& found) const
{
    if (RenameOver(found, MainPath()) != 0)
        return false;
    SyncPath(m_folder, true);
    return true;
}
