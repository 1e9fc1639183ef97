#pragma once
// A disk that fills up, for a test: while the object lives, the copies of the
// database files may write or copy `room` bytes in all; every write beyond
// fails with ENOSPC, as on a full disk.

#include "core/platform/Disk.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <unistd.h>

class FullDisk : public Disk
{
public:
    explicit FullDisk(size_t room = 0) : m_room(room) { SetDisk(this); }
    ~FullDisk() override { SetDisk(nullptr); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ssize_t Write(int fd, const void* data, size_t size) override
    {
        const size_t left = m_room.load();
        if (left == 0) {
            errno = ENOSPC;
            return -1;
        }
        const ssize_t put = ::write(fd, data, std::min(size, left));
        if (put > 0)
            m_room -= static_cast<size_t>(put);
        return put;
    }

    ssize_t CopyRange(int in, off_t* inOffset, int out, off_t* outOffset, size_t size) override
    {
        const size_t left = m_room.load();
        if (left == 0) {
            errno = ENOSPC;
            return -1;
        }
        const ssize_t put = ::copy_file_range(in, inOffset, out, outOffset, std::min(size, left), 0);
        if (put > 0)
            m_room -= static_cast<size_t>(put);
        return put;
    }

private:
    std::atomic<size_t> m_room;
};
