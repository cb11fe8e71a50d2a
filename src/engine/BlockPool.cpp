#include "engine/BlockPool.h"

#include <new>

namespace engine {

BlockPool::~BlockPool() {
    while (slabs_) {
        FreeBlock* next = slabs_->next;
        ::operator delete(slabs_);
        slabs_ = next;
    }
}

void* BlockPool::Allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > kLargest) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    if (FreeBlock* b = free_[c]) {
        free_[c] = b->next;
        return b;
    }
    const std::size_t bytes = (c + 1) * kStep;
    if (static_cast<std::size_t>(slabEnd_ - slabNext_) < bytes) {
        // What is left of the old slab is small; it stays unused.
        char* slab = static_cast<char*>(::operator new(kSlabBytes));
        slabs_ = new (slab) FreeBlock{slabs_};
        slabNext_ = slab + kStep;
        slabEnd_ = slab + kSlabBytes;
    }
    void* block = slabNext_;
    slabNext_ += bytes;
    return block;
}

void BlockPool::Free(void* block, std::size_t size) {
    if (!block) return;
    if (size == 0) size = 1;
    if (size > kLargest) {
        ::operator delete(block);
        return;
    }
    const std::size_t c = ClassOf(size);
    free_[c] = new (block) FreeBlock{free_[c]};
}

BlockPool& BlockPool::OfThisThread() {
    // Never destroyed: blocks of an ended thread may still be in use elsewhere.
    static constinit thread_local BlockPool* pool = nullptr;
    if (!pool) pool = new BlockPool;
    return *pool;
}

}  // namespace engine
