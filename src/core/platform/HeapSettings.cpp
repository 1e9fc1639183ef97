#include "core/platform/HeapSettings.h"

// Any C library header tells whether it is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#endif

void KeepLargeBlocksOnTheHeap()
{
#if defined(__GLIBC__)
    // 32 MiB is also the highest value the library's own adaptive threshold
    // reaches; setting it stops the adaptation, which would hand the PDF
    // writer's buffers back at every page.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
namespace {

// A piece at a time: the kernel holds the address space's lock while it
// fills a range, and a mapping the main thread makes meanwhile (a thread's
// stack, a plugin) waits for it.
void PopulateWritable(std::uintptr_t from, std::uintptr_t to)
{
    constexpr std::uintptr_t kPiece = 256 * 1024;
    for (; from < to; from += kPiece) {
        // A kernel before 5.14 knows no such advice: nothing is faulted in.
        if (madvise(reinterpret_cast<void*>(from), std::min(kPiece, to - from), MADV_POPULATE_WRITE) != 0)
            return;
    }
}

} // namespace

HeapPrefault::HeapPrefault(std::size_t bytes)
{
    // Freed, the block is the heap's free top, where the next allocations of
    // this thread are cut from; the range stays the heap's, as the top kept
    // by KeepLargeBlocksOnTheHeap is not handed back.
    void* block = std::malloc(bytes);
    if (!block)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    std::free(block);
    // A block the library mapped apart is gone with its free; only one of
    // the heap itself, below its end, is faulted in.
    const auto heapEnd = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (start + page - 1) / page * page;
    const std::uintptr_t to = (start + bytes) / page * page;
    if (start + bytes > heapEnd || from >= to)
        return;
    // Where no thread can be had, nothing is faulted in beforehand.
    m_faulting = std::async(std::launch::async | std::launch::deferred, [from, to] { PopulateWritable(from, to); });
}
#else
HeapPrefault::HeapPrefault(std::size_t)
{
}
#endif
