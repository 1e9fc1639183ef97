#pragma once
// Writing bytes into an open file, and copying one open file into another.
// The copies of the database files write through here, so a test can install
// a disk that fills up: no test can fill a real one. Without one installed,
// the system's write(2) and copy_file_range(2) do the work.

#include <cstddef>
#include <sys/types.h>

class Disk
{
public:
    virtual ~Disk() = default;
    // As write(2): the bytes written, or -1 with errno set.
    virtual ssize_t Write(int fd, const void* data, size_t size) = 0;
    // As copy_file_range(2) without flags: the bytes copied (the offsets
    // moved on by them), 0 at the end of `in`, or -1 with errno set.
    virtual ssize_t CopyRange(int in, off_t* inOffset, int out, off_t* outOffset, size_t size) = 0;
};

// Installs the disk WriteToDisk and CopyFileToDisk write through; nullptr
// restores the system's. The disk is not owned and must outlive every write
// it takes.
void SetDisk(Disk* disk);

// Writes all of `data` to the open file; 0, or the errno of the write that
// failed.
int WriteToDisk(int fd, const char* data, size_t size);

// Copies the first `size` bytes of the open file `in` to the start of the new,
// empty open file `out`. The system copies them within itself where the
// files' file system can, so they never pass through this process, and
// starts writing each copied part to the disk at once, so a sync that follows
// waits for the last parts only; else (a share, an older system) they are
// read and written here. 0, or the errno of the step that failed; EIO when
// `in` ends before `size` bytes.
int CopyFileToDisk(int in, int out, off_t size);
