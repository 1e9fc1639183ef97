#pragma once
// An exclusive lock on a file, held by this process until Unlock or its end.
// The system releases it when the process ends, however it ends, so a crash
// never leaves a lock that blocks the next start. The lock file is neither
// written nor synced: a lock has nothing that must survive a crash, and a
// sync would cost every start a wait for the disk. Where the file system
// cannot lock at all, the lock counts as taken.

#include <QString>

class FileLock
{
public:
    explicit FileLock(QString path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    enum class Result
    {
        Locked,        // this process holds the lock now
        HeldElsewhere, // another process (or another lock in this one) holds it
        Failed,        // the lock file cannot be made (folder missing, read-only)
    };
    Result TryLock();
    bool IsLocked() const { return m_fd >= 0; }
    // Why the last TryLock failed (errno value), 0 after any other result.
    int Error() const { return m_error; }
    // Removes the lock file and frees the lock.
    void Unlock();

private:
    QString m_path;
    int m_fd = -1;
    int m_error = 0;
};
