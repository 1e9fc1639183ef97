#include "gui/app/CWorkingCopy.h"

#include "gui/app/FileIdentity.h"
#include "core/db/DatabaseFileCheck.h"
#include "core/platform/Clock.h"
#include "core/platform/Disk.h"
#include "core/platform/FailureCause.h"
#include "core/platform/MessageBox.h"

#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <fcntl.h>
#include <future>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A new file of the user's default mode; the descriptor, or -1 with errno.
int CreateNew(const QString& path)
{
    return ::open(Native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

constexpr size_t kCopyChunk = size_t{1} << 20;

int OpenToRead(const QString& path)
{
    return ::open(Native(path).constData(), O_RDONLY | O_CLOEXEC);
}

// Copies the open file `in` into the new file `to` and syncs it; 0 or the
// errno. `in` stays open.
int CopySynced(int in, const QString& to)
{
    struct stat source {};
    const int out = ::fstat(in, &source) == 0 ? CreateNew(to) : -1;
    if (out < 0)
        return errno;
    const int error = CopyFileToDisk(in, out, source.st_size);
    const int closed = SyncAndClose(out);
    return error ? error : closed;
}

// Copies `from` into the new file `to` and syncs it; 0 or the errno.
int CopySynced(const QString& from, const QString& to)
{
    const int in = OpenToRead(from);
    if (in < 0)
        return errno;
    const int error = CopySynced(in, to);
    ::close(in);
    return error;
}

// Replaces target atomically when it exists; 0 or the errno.
int RenameOver(const QString& from, const QString& to)
{
    return std::rename(Native(from).constData(), Native(to).constData()) == 0 ? 0 : errno;
}

// 0 when the file is gone (or never was), else the errno.
int RemoveIfPresent(const QString& path)
{
    return ::unlink(Native(path).constData()) == 0 || errno == ENOENT ? 0 : errno;
}

// The file of an open database, copied byte for byte through the engine's
// own handle of it into the new file `out`, which the caller syncs. Outside
// a transaction of its own the file holds the committed state: every commit
// is written and synced before it returns, and the engine's lock keeps
// others from writing it. A second descriptor of the file in this process
// would free that lock when it is closed, and the open working copy a save
// copies keeps its lock for the whole run. The new file is nobody else's
// until it is renamed into place, so it needs no journal; a crash before
// that leaves only a torn copy under a side name.
bool CopyThroughEngine(sqlite3* source, int out, const QString& folder, QString& cause)
{
    sqlite3_file* file = nullptr;
    int rc = sqlite3_file_control(source, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    sqlite3_int64 size = 0;
    if (rc == SQLITE_OK)
        rc = file && file->pMethods ? file->pMethods->xFileSize(file, &size) : SQLITE_MISUSE;
    if (rc != SQLITE_OK) {
        cause = EngineFailureCause(source, rc, folder);
        return false;
    }
    // At most one chunk, no larger than the file, and not zeroed: filling a
    // megabyte that the reads overwrite took longer than copying a new
    // database at the start.
    const sqlite3_int64 bufferSize = std::clamp<sqlite3_int64>(size, 1, static_cast<sqlite3_int64>(kCopyChunk));
    const auto buffer = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(bufferSize));
    int error = 0;
    for (sqlite3_int64 offset = 0; offset < size && rc == SQLITE_OK && !error;) {
        const int chunk = static_cast<int>(std::min(bufferSize, size - offset));
        rc = file->pMethods->xRead(file, buffer.get(), chunk, offset);
        if (rc == SQLITE_OK)
            error = WriteToDisk(out, buffer.get(), static_cast<size_t>(chunk));
        offset += chunk;
    }
    if (rc != SQLITE_OK)
        cause = EngineFailureCause(source, rc, folder);
    else if (error)
        cause = SystemFailureCause(error, folder);
    return rc == SQLITE_OK && !error;
}

// The check of a file that is to become the main file: a copy of the working
// copy, which came from a main file that passed the full check, so the
// engine's check of every page finds what the copy can have lost; empty
// when it passes, else why not.
QString CheckNewFile(const QString& path)
{
    DatabaseFileCheck check(path);
    if (check.PassesQuickCheck())
        return {};
    return check.Finding().isEmpty() ? QStringLiteral("?") : check.Finding();
}

void ShowSaveFailed(const QString& cause)
{
    ShowMessage(QStringLiteral("Die Datenbank konnte nicht gespeichert werden!\n") + cause, MsgIcon::Stop);
}

// The save went on past a damaged main file: names it, where its bytes are
// kept and the backup that stayed; the engine's words only after that.
QString DamagedMainKept(const QString& mainPath, const QString& kept, const QString& oldPath,
                        const QString& finding)
{
    QString text = QString::fromUtf8("Die Datenbankdatei %1 war beschädigt oder keine Korvanex-Datenbank.\n"
                                     "Sie wurde zur Rettung als %2 aufbewahrt")
                       .arg(mainPath, kept);
    if (QFile::exists(oldPath))
        text += QString::fromUtf8("; %1 bleibt unverändert").arg(oldPath);
    text += QStringLiteral(".\nDie Daten wurden in %1 gespeichert.").arg(mainPath);
    return WithEngineFinding(text, finding);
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

QString CWorkingCopy::DatedPath(const QString& stem, qint64 now) const
{
    const QString stamp =
        QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString target = Path(QStringLiteral("%1_%2.mdb").arg(stem, stamp));
    for (int n = 2; QFile::exists(target); ++n)
        target = Path(QStringLiteral("%1_%2_%3.mdb").arg(stem, stamp).arg(n));
    return target;
}

QString CWorkingCopy::OldPartPath() const
{
    return Path(QStringLiteral("old.mdb.part"));
}

QString CWorkingCopy::PreviousOldPath() const
{
    return Path(QStringLiteral("old.mdb.prev"));
}

CWorkingCopy::Copy CWorkingCopy::CreateFromMain(DatabaseFileCheck& heldMain, QString& cause) const
{
    if (QFile::exists(TempPath())) {
        cause = SystemFailureCause(EEXIST, m_folder);
        return Copy::Failed;
    }
    // A copy cut short by a crash must never pass for a working copy: it is
    // synced before it takes the name, and one lost with the power anyway is
    // set aside at the next start when it holds no tables.
    const QString part = Path(QStringLiteral("temp.mdb.part"));
    // A journal without its database would be rolled back into the new copy.
    int error = RemoveIfPresent(TempPath() + QStringLiteral("-journal"));
    if (!error)
        error = RemoveIfPresent(part);
    if (error) {
        cause = SystemFailureCause(error, m_folder);
        return Copy::Failed;
    }
    // The file the engine holds, through a descriptor of this copy's own,
    // so the system copies it within itself. Closing that descriptor frees
    // the engine's write lock on the file too (the system keeps a process's
    // locks on a file only while all its descriptors of it are open), so it
    // stays open until both the copy and the check are done.
    const int in = OpenToRead(QFile::decodeName(sqlite3_db_filename(heldMain.Handle(), "main")));
    if (in < 0) {
        cause = SystemFailureCause(errno, m_folder);
        return Copy::Failed;
    }
    // The check reads the whole file through the engine while the system
    // copies it; the copy waits for it only before it takes its name.
    auto whole = std::async(std::launch::async | std::launch::deferred,
                            [&heldMain] { return heldMain.PassesIntegrityCheck(); });
    error = CopySynced(in, part);
    const bool sound = whole.get();
    ::close(in);
    if (!sound || error) {
        RemoveIfPresent(part);
        if (!sound)
            return Copy::Damaged;
        cause = SystemFailureCause(error, m_folder);
        return Copy::Failed;
    }
    if (const int renamed = RenameOver(part, TempPath())) {
        cause = SystemFailureCause(renamed, m_folder);
        RemoveIfPresent(part);
        return Copy::Failed;
    }
    return Copy::Made;
}

bool CWorkingCopy::Save(sqlite3* openDatabase, FileIdentity& mainFile) const
{
    QString cause;
    QString notice;
    if (!WriteNewFile(openDatabase, cause) || !ReplaceMainFile(mainFile, cause, notice)) {
        DiscardNewFile();
        ShowSaveFailed(cause);
        return false;
    }
    SyncPath(m_folder, true);
    mainFile = FileIdentity::Of(MainPath());
    if (!notice.isEmpty())
        ShowMessage(notice, MsgIcon::Exclamation);
    return true;
}

bool CWorkingCopy::WriteNewFile(sqlite3* openDatabase, QString& cause) const
{
    if (!openDatabase) {
        cause = QStringLiteral("Die Datenbank ist nicht geöffnet.");
        return false;
    }
    if (!sqlite3_get_autocommit(openDatabase)) {
        cause = QStringLiteral("Eine Änderung an der Datenbank ist noch nicht abgeschlossen.");
        return false;
    }
    // What a save cut short left goes first: a journal would be rolled into
    // the new file. "old.mdb" is not touched before the new file is whole: a
    // save that fails, on a full disk say, leaves the backup as it was.
    for (const QString& path :
         {NewPath() + QStringLiteral("-journal"), NewPath(), OldPartPath(), PreviousOldPath()}) {
        if (const int error = RemoveIfPresent(path)) {
            cause = SystemFailureCause(error, m_folder);
            return false;
        }
    }
    const int out = CreateNew(NewPath());
    if (out < 0) {
        cause = SystemFailureCause(errno, m_folder);
        return false;
    }
    if (!CopyThroughEngine(openDatabase, out, m_folder, cause)) {
        ::close(out);
        return false;
    }
    // The new file is checked while the system writes it to the disk: a
    // damaged working copy must never become the main file or "old.mdb".
    auto finding = std::async(std::launch::async | std::launch::deferred, [this] { return CheckNewFile(NewPath()); });
    const int synced = SyncAndClose(out);
    const QString damage = finding.get();
    if (!damage.isEmpty()) {
        cause = WithEngineFinding(QString::fromUtf8("Die Arbeitskopie %1 ist beschädigt; %2 und %3 bleiben unverändert.")
                                      .arg(QFile::decodeName(sqlite3_db_filename(openDatabase, "main")), MainPath(),
                                           OldPath()),
                                  damage);
        return false;
    }
    if (synced) {
        cause = SystemFailureCause(synced, m_folder);
        return false;
    }
    return true;
}

bool CWorkingCopy::KeepMainAsOld(QString& cause) const
{
    // A second name of the main file (a copy where the file system has no
    // hard links) takes the place of "old.mdb" in one step, so the main file
    // stays where it is and "old.mdb" is whole at every instant.
    const QString part = OldPartPath();
    int error = 0;
    if (::link(Native(MainPath()).constData(), Native(part).constData()) != 0)
        error = CopySynced(MainPath(), part);
    // The backup it replaces keeps a name of its own, so the rename frees
    // nothing: freeing a large file takes a while on some disks, and
    // DropPreviousBackup does it beside the program's work.
    if (!error)
        ::link(Native(OldPath()).constData(), Native(PreviousOldPath()).constData());
    if (!error)
        error = RenameOver(part, OldPath());
    // Where "old.mdb" already was the main file (a save cut short between
    // these steps), the rename leaves both names.
    RemoveIfPresent(part);
    if (!error)
        return true;
    ShowMessage(QStringLiteral("Datei ") + MainPath() + QStringLiteral(" kann nicht umbenannt werden!"), MsgIcon::Stop);
    cause = SystemFailureCause(error, m_folder);
    return false;
}

bool CWorkingCopy::ReplaceMainFile(const FileIdentity& checkedMain, QString& cause, QString& notice) const
{
    // Without a main file "old.mdb" is the last saved state and stays.
    if (!QFile::exists(MainPath()))
        return PutNewInPlace(cause);
    if (FileIdentity::Of(MainPath()).IsSameAs(checkedMain))
        return KeepMainAsOld(cause) && PutNewInPlace(cause);
    // Changed since (another program, a copied file): checked as the start
    // checks it, and held while it is kept.
    DatabaseFileCheck main(MainPath());
    switch (main.Examine()) {
    case DatabaseFileCheck::State::InUse:
        cause = HeldByAnotherProgramLine(MainPath());
        return false;
    case DatabaseFileCheck::State::Unreadable:
        cause = WithEngineFinding(main.Cause(), main.Finding());
        return false;
    case DatabaseFileCheck::State::Sound:
        if (main.PassesIntegrityCheck())
            return KeepMainAsOld(cause) && PutNewInPlace(cause);
        break;
    case DatabaseFileCheck::State::Damaged:
        break;
    }
    return SetDamagedMainAside(main.Finding(), cause, notice);
}

bool CWorkingCopy::SetDamagedMainAside(const QString& finding, QString& cause, QString& notice) const
{
    // A second name of the main file (a copy where the file system has no
    // hard links), so the main file stays in place until the new file
    // takes it.
    const QString kept = DatedPath(QStringLiteral("Korvanex"), CurrentTime());
    int error = 0;
    if (::link(Native(MainPath()).constData(), Native(kept).constData()) != 0)
        error = CopySynced(MainPath(), kept);
    if (error) {
        if (error != EEXIST)
            RemoveIfPresent(kept);
        cause = SystemFailureCause(error, m_folder);
        return false;
    }
    if (!PutNewInPlace(cause)) {
        // The main file is where it was, and the second name goes again.
        RemoveIfPresent(kept);
        return false;
    }
    notice = DamagedMainKept(MainPath(), kept, OldPath(), finding);
    return true;
}

bool CWorkingCopy::PutNewInPlace(QString& cause) const
{
    if (const int error = RenameOver(NewPath(), MainPath())) {
        cause = SystemFailureCause(error, m_folder);
        return false;
    }
    return true;
}

QString CWorkingCopy::MoveAside(qint64 now) const
{
    const QString target = DatedPath(QStringLiteral("temp"), now);
    return QFile::rename(TempPath(), target) ? target : QString();
}

bool CWorkingCopy::RemoveWorkingCopy() const
{
    // The journal goes after its database, which is closed and whole: a
    // journal without a database harms nothing, the next copy removes it.
    if (RemoveIfPresent(TempPath()) == 0) {
        RemoveIfPresent(TempPath() + QStringLiteral("-journal"));
        return true;
    }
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
    RemoveIfPresent(OldPartPath());
    DropPreviousBackup();
}

void CWorkingCopy::DropPreviousBackup() const
{
    RemoveIfPresent(PreviousOldPath());
}

bool CWorkingCopy::PutInPlace(const QString& found, QString& cause) const
{
    if (const int error = RenameOver(found, MainPath())) {
        cause = SystemFailureCause(error, m_folder);
        return false;
    }
    SyncPath(m_folder, true);
    return true;
}
