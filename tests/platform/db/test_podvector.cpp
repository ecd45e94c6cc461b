#include "platform/db/podvector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <new>
#include <numeric>
#include <vector>

using db::PodVector;

namespace {
PodVector<int> counting(size_t n) {
    PodVector<int> v;
    for (size_t i = 0; i < n; ++i)
        v.push_back(int(i));
    return v;
}

std::vector<int> asStd(const PodVector<int>& v) { return std::vector<int>(v.begin(), v.end()); }
} // namespace

// Inserting a range of the vector itself reads the values as they were, before and after
// the insertion point, with and without the vector growing, as std::vector does.
TEST(PodVector, InsertsARangeOfItself) {
    struct Case {
        size_t size, pos, from, count;
        bool full; // no spare room: the insert grows the block
    };
    const Case cases[] = {
        {10, 10, 0, 10, false}, {10, 10, 2, 5, true}, {10, 3, 0, 3, false}, {10, 3, 1, 5, true},
        {10, 3, 5, 4, false},   {10, 0, 6, 4, true},  {10, 5, 5, 5, false}, {64, 64, 0, 64, true},
        {64, 10, 8, 40, true},  {10, 3, 0, 1, false},
    };
    for (const Case& c : cases) {
        PodVector<int> v = counting(c.size);
        if (c.full)
            v.shrink_to_fit();
        else
            v.reserve(c.size + c.count);
        std::vector<int> want = asStd(v);
        const std::vector<int> src(want.begin() + long(c.from), want.begin() + long(c.from + c.count));
        want.insert(want.begin() + long(c.pos), src.begin(), src.end());
        v.insert(v.begin() + c.pos, v.begin() + c.from, v.begin() + c.from + c.count);
        EXPECT_EQ(asStd(v), want) << c.size << " " << c.pos << " " << c.from << " " << c.count << " " << c.full;
    }
}

// Empty vectors copy, move, swap, shrink and take empty ranges without touching memory;
// a copy is its own block.
TEST(PodVector, EmptyAndCopiedVectors) {
    PodVector<std::uint8_t> empty;
    PodVector<std::uint8_t> copy(empty);
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(copy.data(), nullptr);
    copy.insert(copy.end(), empty.begin(), empty.end());
    copy.shrink_to_fit();
    copy.resize(0);
    copy = empty;
    EXPECT_EQ(copy.size(), 0u);

    PodVector<int> a = counting(100);
    PodVector<int> b(a);
    b[0] = -1;
    EXPECT_EQ(a[0], 0);
    EXPECT_NE(a.data(), b.data());
    a = a;
    EXPECT_EQ(a.size(), 100u);
    PodVector<int> moved(std::move(b));
    EXPECT_EQ(moved.size(), 100u);
    EXPECT_EQ(moved[0], -1);
    moved.clear();
    moved.shrink_to_fit();
    EXPECT_EQ(moved.capacity(), 0u);
    moved.swap(a);
    EXPECT_EQ(moved.size(), 100u);
    EXPECT_TRUE(a.empty());
}

// A count too large for memory fails as an allocation and leaves the values as they were,
// instead of wrapping into a small block.
TEST(PodVector, ImpossibleSizesThrowAndKeepTheValues) {
    PodVector<std::int64_t> v;
    for (int i = 0; i < 10; ++i)
        v.push_back(i);
    const size_t huge = std::numeric_limits<size_t>::max() / 4;
    EXPECT_THROW(v.reserve(huge), std::bad_alloc);
    EXPECT_THROW(v.room(std::numeric_limits<size_t>::max() - 2), std::bad_alloc);
    ASSERT_EQ(v.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(v[size_t(i)], i);
}
