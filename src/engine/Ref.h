#pragma once

#include <cstddef>
#include <memory>
#include <new>

#include "engine/BlockPool.h"

namespace engine {

// Base of everything that may be referred to from outside its owner. The control block outlives the
// object and reads as empty once the object is gone, so a stale reference can never reach freed memory.
// It is made when the first reference is taken: most components of a built subtree are never referred
// to, and a rebuild of a large table would otherwise pay an allocation for each. References are taken on
// the main thread, as every other use of the screen tree.
class Trackable {
  public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() {
        if (anchor_) *anchor_ = nullptr;
    }

    // Objects and components are built and removed by the thousand: see BlockPool.
    static void* operator new(std::size_t size) {
        if constexpr (BlockPool::kUsed) {
            return BlockPool::OfThisThread().Allocate(size);
        } else {
            return ::operator new(size);
        }
    }
    static void operator delete(void* p, std::size_t size) {
        if constexpr (BlockPool::kUsed) {
            BlockPool::OfThisThread().Free(p, size);
        } else {
            ::operator delete(p);
        }
    }
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* p, std::size_t, std::align_val_t align) { ::operator delete(p, align); }

    const std::shared_ptr<Trackable*>& anchor() const {
        if (!anchor_)
            anchor_ =
                std::allocate_shared<Trackable*>(PoolAllocator<Trackable*>{}, const_cast<Trackable*>(this));
        return anchor_;
    }

  private:
    mutable std::shared_ptr<Trackable*> anchor_;
};

// A weak reference to a screen object or component; empty once the target is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) anchor_ = static_cast<const Trackable*>(target)->anchor();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        if (!anchor_ || !*anchor_) return nullptr;
        return static_cast<T*>(*anchor_);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    void reset() { anchor_.reset(); }

  private:
    std::shared_ptr<Trackable*> anchor_;
};

}  // namespace engine
