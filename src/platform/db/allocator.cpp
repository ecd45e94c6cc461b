#include "platform/db/allocator.h"

// A C library header first: it is what defines __GLIBC__.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace db {

void settleAllocator() {
#if defined(__GLIBC__)
    // glibc's own ceiling for the adjusted mmap threshold on 64-bit, and twice it for the trim.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

} // namespace db
