#include "core/platform/Disk.h"

#include <atomic>
#include <cerrno>
#include <unistd.h>

namespace {

// Read by the thread that makes the working copy while the window is built.
std::atomic<Disk*> g_disk{nullptr};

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
