#include "core/platform/KeptHeap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

int g_depth = 0;

#if defined(__GLIBC__)
// Blocks below this come from the heap while it is kept; the PDF writer's
// buffers are 10 MB.
constexpr int kKeptMmapThreshold = 32 * 1024 * 1024;
// Freed memory at the heap's top stays unless there is more than this.
constexpr int kKeptTrimThreshold = 512 * 1024 * 1024;
// The library's default thresholds.
constexpr int kDefaultThreshold = 128 * 1024;
#endif

} // namespace

KeptHeap::KeptHeap()
{
    if (g_depth++ > 0)
        return;
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kKeptMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kKeptTrimThreshold);
#endif
}

KeptHeap::~KeptHeap()
{
    if (--g_depth > 0)
        return;
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, kDefaultThreshold);
    mallopt(M_MMAP_THRESHOLD, kDefaultThreshold);
    malloc_trim(0);
#endif
}
