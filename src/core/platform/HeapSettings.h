#pragma once

// Keeps large freed blocks on the C library's heap for the program's life:
// blocks below 32 MiB come from the heap, and up to 64 MiB freed at its top
// stay there. Qt's PDF writer takes and frees two buffers of 10 MB for every
// page it compresses; with the library's defaults their memory went back to
// the system after a page and was faulted in again for the next, which cost
// a long report up to half its time. Called once, first thing in main; a
// no-op where the C library is not glibc.
void KeepLargeBlocksOnTheHeap();
