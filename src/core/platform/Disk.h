#pragma once
// Writing bytes into an open file. The copies of the database files write
// through here, so a test can install a disk that fills up: no test can fill
// a real one. Without one installed, the system's write(2) does the work.

#include <cstddef>
#include <sys/types.h>

class Disk
{
public:
    virtual ~Disk() = default;
    // As write(2): the bytes written, or -1 with errno set.
    virtual ssize_t Write(int fd, const void* data, size_t size) = 0;
};

// Installs the disk WriteToDisk writes through; nullptr restores the system's.
// The disk is not owned and must outlive every write it takes.
void SetDisk(Disk* disk);

// Writes all of `data` to the open file; 0, or the errno of the write that
// failed.
int WriteToDisk(int fd, const char* data, size_t size);
