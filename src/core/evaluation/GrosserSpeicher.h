#pragma once
// An allocator for long lists written from end to end, such as the rows of
// an evaluation: a block of a megabyte or more is taken from the system in
// whole huge pages of 2 MiB where the system offers them, so that its first
// writes cost one page fault per 2 MiB instead of one per 4 KiB page. On a
// virtual machine a fault costs several microseconds, and the faults of the
// rows of 100,000 points took longer than reading them. Smaller blocks, and
// systems without huge pages, get ordinary memory.

#include <cstddef>

// Raw memory of `bytes` bytes, aligned for any type; throws std::bad_alloc.
void* GrossenSpeicherHolen(std::size_t bytes);
// Gives back what GrossenSpeicherHolen gave for the same `bytes`.
void GrossenSpeicherFreigeben(void* block, std::size_t bytes) noexcept;

template <class T> class GrosserSpeicher
{
public:
    using value_type = T;

    GrosserSpeicher() = default;
    template <class U> GrosserSpeicher(const GrosserSpeicher<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(GrossenSpeicherHolen(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { GrossenSpeicherFreigeben(block, n * sizeof(T)); }

    // Any one frees what another gave.
    template <class U> bool operator==(const GrosserSpeicher<U>&) const noexcept { return true; }
};
