#pragma once

#include <cstddef>

namespace murivista {

// A tray program runs for days; glibc's allocator keeps memory it was given
// back in an arena per thread, so decoding a picture now and then would
// raise the resident size step by step.

// One allocator arena for all threads; to be called before any thread starts.
void LimitMemoryArenas();

// Asks the system to back a freshly allocated buffer of tens of megabytes
// (a whole decoded picture) with large pages before it is first written:
// one page fault for each 2 MB instead of each 4 KB, for a 5120 x 2880
// picture about 7 ms instead of 45. Smaller buffers are left as they are.
void AdviseLargePages(void* buffer, size_t bytes);

// A buffer of `bytes` in a mapping of its own, backed with large pages
// where the system gives them on request: a decoder's whole picture of a
// few megabytes is faulted in some twenty times faster than in 4 KB pages,
// and the mapping goes back to the system whole when freed. Null when no
// memory is left. Freed only by FreeLargeBuffer with the same size.
void* AllocateLargeBuffer(size_t bytes);
void FreeLargeBuffer(void* buffer, size_t bytes);

// Gives the memory freed since to the system once no picture has been
// worked on for a few seconds, so that a run of quick changes reuses what
// the last one freed instead of mapping it anew. From any thread; at once
// when there is no Qt application to wait in.
void ReturnFreedMemorySoon();

} // namespace murivista
