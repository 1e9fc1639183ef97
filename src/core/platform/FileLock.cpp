#include "core/platform/FileLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

FileLock::FileLock(QString path)
    : m_path(std::move(path))
{
}

FileLock::~FileLock()
{
    Unlock();
}

FileLock::Result FileLock::TryLock()
{
    m_error = 0;
    if (IsLocked())
        return Result::Locked;
    const QByteArray path = QFile::encodeName(m_path);
    // A holder that ends removes the file while it still holds it; whoever
    // locked the removed file tries again on the file now at the path.
    for (;;) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            m_error = errno;
            return Result::Failed;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) {
                ::close(fd);
                return Result::HeldElsewhere;
            }
            // A file system that cannot lock (some network shares) must not
            // keep the program from starting: the file then only marks use.
            m_fd = fd;
            return Result::Locked;
        }
        struct stat locked {};
        struct stat atPath {};
        if (::fstat(fd, &locked) == 0 && ::stat(path.constData(), &atPath) == 0 && locked.st_dev == atPath.st_dev
            && locked.st_ino == atPath.st_ino) {
            m_fd = fd;
            return Result::Locked;
        }
        ::close(fd);
    }
}

void FileLock::Unlock()
{
    if (!IsLocked())
        return;
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}
