#pragma once

// While a KeptHeap lives, the C library keeps freed memory on its heap and
// serves blocks of up to 32 MiB from it, instead of giving each large block
// back to the system when it is freed and faulting it in again when it is
// taken. Qt's PDF writer takes and frees two buffers of 10 MB for every
// page it compresses, so a long report otherwise pays for fresh pages on
// every page. When the last KeptHeap ends, the heap is trimmed and the
// library's default thresholds are set again (fixed from then on: the
// library stops adapting them once they are set). Used on the GUI thread
// only; a no-op where the C library is not glibc.
class KeptHeap
{
public:
    KeptHeap();
    ~KeptHeap();

    KeptHeap(const KeptHeap&) = delete;
    KeptHeap& operator=(const KeptHeap&) = delete;
};
