#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <algorithm>
#include <new>
#include <type_traits>
#include <utility>

namespace db {

// A growable array of plain values for the column buffers. Unlike std::vector it grows
// with realloc, which extends a block in place where the heap allows and moves a mapped
// one by remapping its pages instead of copying them, and it can hand out room that is
// written before it is counted, so a loader fills texts without clearing them first.
template <typename T>
class PodVector {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    PodVector() = default;
    PodVector(const PodVector& o) { assign(o.m_p, o.m_p + o.m_n); }
    PodVector(PodVector&& o) noexcept : m_p(o.m_p), m_n(o.m_n), m_cap(o.m_cap) {
        o.m_p = nullptr, o.m_n = o.m_cap = 0;
    }
    PodVector& operator=(const PodVector& o) {
        if (this != &o) assign(o.m_p, o.m_p + o.m_n);
        return *this;
    }
    PodVector& operator=(PodVector&& o) noexcept {
        swap(o);
        return *this;
    }
    ~PodVector() { std::free(m_p); }

    size_t size() const { return m_n; }
    size_t capacity() const { return m_cap; }
    bool empty() const { return m_n == 0; }
    T* data() { return m_p; }
    const T* data() const { return m_p; }
    T& operator[](size_t i) { return m_p[i]; }
    const T& operator[](size_t i) const { return m_p[i]; }
    T& back() { return m_p[m_n - 1]; }
    const T& back() const { return m_p[m_n - 1]; }
    T* begin() { return m_p; }
    T* end() { return m_p + m_n; }
    const T* begin() const { return m_p; }
    const T* end() const { return m_p + m_n; }

    void push_back(T v) {
        if (m_n == m_cap) grow(m_n + 1);
        m_p[m_n++] = v;
    }
    void pop_back() { --m_n; }
    void clear() { m_n = 0; }
    void reserve(size_t n) {
        if (n > m_cap) reallocate(n);
    }
    // Room for n more values past the end, not yet counted; the caller writes them and
    // then counts what it wrote with setSize.
    T* room(size_t n) {
        if (n > m_cap - m_n) {
            if (n > std::numeric_limits<size_t>::max() - m_n) throw std::bad_alloc();
            grow(m_n + n);
        }
        return m_p + m_n;
    }
    void setSize(size_t n) { m_n = n; }
    void resize(size_t n, T v = T()) {
        if (n > m_n) {
            T* p = room(n - m_n);
            for (size_t i = 0; i < n - m_n; ++i)
                p[i] = v;
        }
        m_n = n;
    }
    void insert(T* at, const T* first, const T* last) {
        const size_t pos = size_t(at - m_p), k = size_t(last - first);
        if (k == 0) return;
        // A range taken from this vector itself is read from where growing and the shift
        // below put it.
        const bool own = m_n > 0 && first >= m_p && first < m_p + m_n;
        const size_t from = own ? size_t(first - m_p) : 0;
        room(k);
        std::memmove(m_p + pos + k, m_p + pos, (m_n - pos) * sizeof(T));
        if (!own) {
            std::memcpy(m_p + pos, first, k * sizeof(T));
        } else {
            // The part before the insertion point stayed, the rest moved up by k.
            const size_t before = from < pos ? std::min(k, pos - from) : 0;
            std::memcpy(m_p + pos, m_p + from, before * sizeof(T));
            std::memcpy(m_p + pos + before, m_p + from + before + k, (k - before) * sizeof(T));
        }
        m_n += k;
    }
    void erase(T* at) {
        std::memmove(at, at + 1, size_t(end() - at - 1) * sizeof(T));
        --m_n;
    }
    void shrink_to_fit() {
        if (m_n == 0) {
            std::free(m_p);
            m_p = nullptr;
            m_cap = 0;
        } else if (m_cap > m_n) {
            reallocate(m_n);
        }
    }
    void swap(PodVector& o) noexcept {
        std::swap(m_p, o.m_p);
        std::swap(m_n, o.m_n);
        std::swap(m_cap, o.m_cap);
    }

private:
    void assign(const T* first, const T* last) {
        m_n = 0;
        reserve(size_t(last - first));
        if (last != first) std::memcpy(m_p, first, size_t(last - first) * sizeof(T));
        m_n = size_t(last - first);
    }
    // Out of the callers' loops: they pay only the test for room.
    [[gnu::noinline]] void grow(size_t need) {
        size_t cap = m_cap < 64 ? 64 : m_cap + m_cap / 2 + m_cap / 4;
        reallocate(cap < need ? need : cap);
    }
    void reallocate(size_t cap) {
        // A count whose size in bytes wraps would get a small block.
        if (cap > std::numeric_limits<size_t>::max() / sizeof(T)) throw std::bad_alloc();
        void* p = std::realloc(m_p, cap * sizeof(T));
        if (!p) throw std::bad_alloc();
        m_p = static_cast<T*>(p);
        m_cap = cap;
    }

    T* m_p = nullptr;
    size_t m_n = 0;
    size_t m_cap = 0;
};

} // namespace db
