#pragma once

#include <cstddef>
#include <new>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KARDEL_HAS_ASAN 1
#endif
#endif
#ifndef KARDEL_HAS_ASAN
#define KARDEL_HAS_ASAN 0
#endif

namespace engine {

// Memory for screen objects and components. A rebuilt table or board frees thousands of them and at once
// asks for as many again; the general allocator sorts each freed block of this size through its bins,
// which cost more than the building itself. Blocks here are kept on a list per size, 16 bytes apart, and
// handed out again as they are; the memory is kept for the next build. Sizes above the largest class go
// to the general allocator.
class BlockPool {
  public:
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kLargest = 1024;
    static constexpr std::size_t kSlabBytes = 64 * 1024;

    BlockPool() = default;
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Allocate(std::size_t size);
    void Free(void* block, std::size_t size);

    // The pool of the calling thread. Its memory is never given back, so a block may be freed on another
    // thread than the one that took it: it joins that thread's list.
    static BlockPool& OfThisThread();

    // Whether objects and components take their memory from the pools. Not under AddressSanitizer: it
    // finds a use after free only in blocks of the general allocator, which it holds back from reuse.
#if defined(__SANITIZE_ADDRESS__) || KARDEL_HAS_ASAN
    static constexpr bool kUsed = false;
#else
    static constexpr bool kUsed = true;
#endif

  private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t kClasses = kLargest / kStep;
    static std::size_t ClassOf(std::size_t size) {
        return (size + kStep - 1) / kStep - 1;
    }

    FreeBlock* free_[kClasses] = {};
    FreeBlock* slabs_ = nullptr;  // each slab's first block links to the one taken before it
    char* slabNext_ = nullptr;
    char* slabEnd_ = nullptr;
};

// An allocator on the pools, for the small lists and reference blocks that every object has.
template <class T>
struct PoolAllocator {
    using value_type = T;
    static_assert(alignof(T) <= BlockPool::kStep);

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}

    T* allocate(std::size_t n) {
        if constexpr (BlockPool::kUsed) {
            return static_cast<T*>(BlockPool::OfThisThread().Allocate(n * sizeof(T)));
        } else {
            return static_cast<T*>(::operator new(n * sizeof(T)));
        }
    }
    void deallocate(T* p, std::size_t n) {
        if constexpr (BlockPool::kUsed) {
            BlockPool::OfThisThread().Free(p, n * sizeof(T));
        } else {
            ::operator delete(p);
        }
    }
    template <class U>
    friend bool operator==(const PoolAllocator&, const PoolAllocator<U>&) {
        return true;
    }
};

template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

}  // namespace engine
