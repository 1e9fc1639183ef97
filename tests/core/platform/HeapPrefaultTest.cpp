#include "core/platform/HeapSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMiB = 1024 * 1024;

long FaultsOfThisThread()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// The page faults of writing every page of a fresh allocation once.
long FaultsWriting(std::size_t bytes)
{
    auto* block = static_cast<volatile char*>(std::malloc(bytes));
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const long before = FaultsOfThisThread();
    for (std::size_t at = 0; at < bytes; at += page)
        block[at] = 1;
    const long faults = FaultsOfThisThread() - before;
    std::free(const_cast<char*>(block));
    return faults;
}

// Whether this kernel fills a range in on advice (Linux 5.14 and later).
bool KernelPopulates()
{
#if defined(MADV_POPULATE_WRITE)
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* probe = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (probe == MAP_FAILED)
        return false;
    const bool populates = madvise(probe, page, MADV_POPULATE_WRITE) == 0;
    munmap(probe, page);
    return populates;
#else
    return false;
#endif
}

// Whether a block of `bytes` comes from the heap's top, below its end, as
// with glibc's allocator; a sanitizer's allocator maps its blocks apart.
bool CutFromTheHeapTop(std::size_t bytes)
{
    void* block = std::malloc(bytes);
    const bool fromHeap = block && static_cast<char*>(block) + bytes <= static_cast<char*>(sbrk(0));
    std::free(block);
    return fromHeap;
}

} // namespace

TEST(HeapPrefault, WhatIsAllocatedNextFindsItsPagesFaultedIn)
{
#if !defined(__GLIBC__)
    GTEST_SKIP() << "the heap is faulted in beforehand with glibc only";
#endif
    if (!KernelPopulates())
        GTEST_SKIP() << "this kernel cannot fault in a range on advice";
    KeepLargeBlocksOnTheHeap();
    if (!CutFromTheHeapTop(8 * kMiB))
        GTEST_SKIP() << "the allocator does not cut blocks from the heap's top here";
    {
        const HeapPrefault heap(8 * kMiB);
    } // waits for the faulting
    const long withinPrefault = FaultsWriting(6 * kMiB);
    // Reaching 16 MiB beyond it: some 4,000 faults of 4 KiB pages.
    const long beyondPrefault = FaultsWriting(24 * kMiB);
    if (beyondPrefault < 1000)
        GTEST_SKIP() << "the heap's fresh pages do not fault one at a time here (" << beyondPrefault << ")";
    EXPECT_LT(withinPrefault, 100) << "beyond it: " << beyondPrefault;
}
