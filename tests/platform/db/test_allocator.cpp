#include "platform/db/allocator.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Once settled, blocks of a few megabytes come from the heap, which keeps their pages for the
// next; larger ones are still mapped on their own (which shows the count sees mappings at all).
TEST(Allocator, SettledThresholdsKeepBlocksOfAFewMegabytesOnTheHeap) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "only glibc's thresholds are set";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator stands in for glibc's";
#else
    db::settleAllocator();
    struct Case {
        size_t bytes;
        bool mapped;
    };
    const Case cases[] = {{1 << 20, false}, {8 << 20, false}, {30 << 20, false}, {40 << 20, true}};
    for (const Case& c : cases) {
        const size_t before = mallinfo2().hblks;
        void* p = std::malloc(c.bytes);
        ASSERT_NE(p, nullptr);
        static_cast<volatile char*>(p)[c.bytes - 1] = 1;
        const size_t during = mallinfo2().hblks;
        std::free(p);
        EXPECT_EQ(during > before, c.mapped) << c.bytes << " bytes";
    }
#endif
}
