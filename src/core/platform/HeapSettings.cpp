#include "core/platform/HeapSettings.h"

// Any C library header tells whether it is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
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
