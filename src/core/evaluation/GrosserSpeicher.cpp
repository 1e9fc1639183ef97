#include "core/evaluation/GrosserSpeicher.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// Blocks from this size on come in huge pages: a block of a megabyte wastes
// at most what it uses.
constexpr std::size_t kGross = std::size_t{1} << 20;

#if defined(__linux__)
// The huge page of x86-64 and of ARM64 with 4 KiB pages.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t WholeHugePages(std::size_t bytes)
{
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

// A block of whole huge pages at a huge page's boundary: more is mapped
// than needed and the ends beyond the boundaries given back.
void* MapHugePages(std::size_t bytes)
{
    const std::size_t length = WholeHugePages(bytes);
    const std::size_t mapped = length + kHugePage;
    void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start)
        munmap(raw, aligned - start);
    const std::uintptr_t end = start + mapped;
    if (end > aligned + length)
        munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
    // Only a wish: where huge pages are off, the block gets ordinary pages.
    madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}
#endif

} // namespace

void* GrossenSpeicherHolen(std::size_t bytes)
{
#if defined(__linux__)
    if (bytes >= kGross)
        return MapHugePages(bytes);
#endif
    return ::operator new(bytes);
}

void GrossenSpeicherFreigeben(void* block, std::size_t bytes) noexcept
{
    if (!block)
        return;
#if defined(__linux__)
    if (bytes >= kGross) {
        munmap(block, WholeHugePages(bytes));
        return;
    }
#endif
    ::operator delete(block);
}
