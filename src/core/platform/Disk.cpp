#include "core/platform/Disk.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// Read by the thread that makes the working copy while the window is built.
std::atomic<Disk*> g_disk{nullptr};

constexpr off_t kCopyChunk = off_t{1} << 20;
// What the system copies within itself before it is asked to start writing
// it to the disk.
constexpr off_t kWriteBackChunk = off_t{2} << 20;

// What copy_file_range answers where the file systems cannot copy between
// the two files themselves.
bool CannotCopyWithin(int error)
{
    return error == ENOSYS || error == EXDEV || error == EOPNOTSUPP || error == EINVAL;
}

// The copy through a buffer of at most one chunk, not zeroed: the reads fill
// it.
int CopyThroughBuffer(int in, int out, off_t size)
{
    const off_t bufferSize = std::clamp<off_t>(size, 1, kCopyChunk);
    const auto buffer = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(bufferSize));
    for (off_t offset = 0; offset < size;) {
        const ssize_t got = ::pread(in, buffer.get(), static_cast<size_t>(std::min(bufferSize, size - offset)), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got < 0 ? errno : EIO;
        if (const int error = WriteToDisk(out, buffer.get(), static_cast<size_t>(got)))
            return error;
        offset += got;
    }
    return 0;
}

} // namespace

void SetDisk(Disk* disk)
{
    g_disk = disk;
}

int WriteToDisk(int fd, const char* data, size_t size)
{
    Disk* disk = g_disk;
    for (size_t done = 0; done < size;) {
        const ssize_t put = disk ? disk->Write(fd, data + done, size - done) : ::write(fd, data + done, size - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += static_cast<size_t>(put);
    }
    return 0;
}

int CopyFileToDisk(int in, int out, off_t size)
{
    Disk* disk = g_disk;
    off_t inOffset = 0;
    off_t outOffset = 0;
    while (inOffset < size) {
        const off_t chunkStart = outOffset;
        const auto chunk = static_cast<size_t>(std::min(size - inOffset, kWriteBackChunk));
        const ssize_t copied = disk ? disk->CopyRange(in, &inOffset, out, &outOffset, chunk)
                                    : ::copy_file_range(in, &inOffset, out, &outOffset, chunk, 0);
        if (copied > 0) {
            // The disk starts writing each chunk while the next is copied,
            // so the sync that follows waits for the last ones only.
            ::sync_file_range(out, chunkStart, copied, SYNC_FILE_RANGE_WRITE);
            continue;
        }
        if (copied == 0)
            return EIO;
        if (errno == EINTR)
            continue;
        if (inOffset == 0 && CannotCopyWithin(errno))
            return CopyThroughBuffer(in, out, size);
        return errno;
    }
    return 0;
}
