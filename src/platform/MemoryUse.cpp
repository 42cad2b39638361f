#include "platform/MemoryUse.h"

#include <cstdlib> // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace murivista {

void LimitMemoryArenas() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
    // Pictures get blocks of their own, given back the moment they are
    // freed; otherwise glibc raises this threshold to the largest block
    // freed so far and keeps later pictures in its heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace murivista
