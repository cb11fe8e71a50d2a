#pragma once

// Bytes held on the heap right now (heap_counter::liveBytes), for the memory a structure holds: the global
// allocation functions are replaced, so include this in exactly one source of a benchmark executable.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace heap_counter {
inline std::atomic<long long> liveBytes{0};
}  // namespace heap_counter

void* operator new(std::size_t size) {
    auto* p = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (!p) throw std::bad_alloc();
    *p = size;
    heap_counter::liveBytes += static_cast<long long>(size);
    return reinterpret_cast<char*>(p) + sizeof(std::max_align_t);
}
void operator delete(void* q) noexcept {
    if (!q) return;
    auto* p = reinterpret_cast<std::size_t*>(static_cast<char*>(q) - sizeof(std::max_align_t));
    heap_counter::liveBytes -= static_cast<long long>(*p);
    std::free(p);
}
void operator delete(void* q, std::size_t) noexcept {
    operator delete(q);
}
